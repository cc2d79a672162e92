#!/usr/bin/env bash
# Frames drawn through the real OpenGL backend with the real driver under
# Xvfb: planned (hidden parts left out, words flattened) against every quad
# drawn whole, scene by scene, pixel for pixel.
#   tests/e2e/planned_drawing.sh path/to/vortle_planned_drawing_check
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
check=${1:?usage: planned_drawing.sh path/to/vortle_planned_drawing_check}
# shellcheck source=scripts/xvfb.sh
. "$root/scripts/xvfb.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/vortle-drawing.XXXXXX")
cleanup() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
"$root/scripts/prepare-workdir.sh" "$work/game"
xvfb_start "$work" || {
  echo "could not start Xvfb" >&2
  exit 1
}
# As in tests/e2e/lib.sh: under AddressSanitizer the software driver stays
# mapped until exit, so that LeakSanitizer can name what it holds.
# The driver then comes before the sanitizer's runtime, which it allows.
env=(SDL_AUDIODRIVER=dummy)
if ldd "$check" 2>/dev/null | grep -q libasan; then
  env+=("LD_PRELOAD=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)"
    "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
cd "$work/game" && env "${env[@]}" timeout 120 "$check"
