#!/usr/bin/env bash
# The web page's start-up, download size and frame rate in headless
# chromium, beside a bare SDL2 page built the same way (bench/web/quad.c),
# and a player's second visit, from the site kept by its service worker,
# against the first:
#   bench/web/run.sh [RUNS] [visits|start]   (default 7 start-ups of each; with
#                                             visits, only the first and second
#                                             visits; with start, only the
#                                             start-ups and the sizes)
# Builds the site first (scripts/build-web.sh; VORTLE_WEB_BUILD names its
# folder, as there) and installs the browser.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-7}
build="${VORTLE_WEB_BUILD:-$root/build-web}"
export NODE_PATH=/usr/share/nodejs
"$root/scripts/build-web.sh" >&2
"$root/scripts/install-deps.sh" browser >&2
prefix=$("$root/scripts/web/build-sdl.sh")
floor=$build/floor
mkdir -p "$floor"
# The game's link settings, less its files and its page's script.
emcc -O2 "$root/bench/web/quad.c" -o "$floor/floor.js" -I"$prefix/include/SDL2" "$prefix/lib/libSDL2.a" \
  -sLEGACY_GL_EMULATION=1 -sGL_UNSAFE_OPTS=0 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 \
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$root/web/library-functions.json"
cp "$root/bench/web/floor.html" "$floor/"
/usr/bin/python3 "$root/bench/web/page_bench.py" "$build/site" "$floor" "$runs" ${2:+"$2"}
