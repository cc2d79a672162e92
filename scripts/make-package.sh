#!/usr/bin/env bash
# Builds the Debian package from a configured, built tree into a folder and
# prints the package's path:
#   scripts/make-package.sh [BUILD_DIR [OUT_DIR]]   (defaults build/ and BUILD_DIR)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$build}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/vortle_*.deb
# The manual page and changelog are made by the build; bring them up to date.
cmake --build "$build" --target vortle vortle_packaging_docs >/dev/null
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log" >&2
  exit 1
}
deb=$(ls "$out"/vortle_*.deb)
echo "$deb"
