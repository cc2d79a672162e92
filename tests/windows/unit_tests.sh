#!/usr/bin/env bash
# The unit tests cross-built for Windows, run under wine64:
#   tests/windows/unit_tests.sh path/to/vortle_tests.exe [gtest options]
# The tests that need Linux users, mounts or address-space limits are not
# built for Windows (tests/CMakeLists.txt says which and why).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:?usage: unit_tests.sh path/to/vortle_tests.exe}
[ -f "$exe" ] && exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
shift
# shellcheck source=tests/windows/wine.sh
. "$here/wine.sh"
[ -f "$exe" ] || { echo "no $exe: run scripts/build-windows.sh" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vortle-windows-unit.XXXXXX")
finish() {
  wine_stop
  rm -rf "$tmp"
}
trap finish EXIT
wine_prefix "$tmp/prefix" || { echo "could not make a wine prefix in $tmp/prefix" >&2; exit 2; }

# As the native tests run: no sound device but SDL's dummy one, no display.
cd "$tmp" && SDL_AUDIODRIVER=dummy DISPLAY= "$WINELOADER" "$exe" --gtest_brief=1 "$@"
