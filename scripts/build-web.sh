#!/usr/bin/env bash
# Builds the game as a web page and writes the whole site into
# build-web/site/: index.html, the game (vortle.js, .wasm, .data with the
# pictures and sounds, vortle-data.js that loads them), words.txt beside it,
# teacher.html (a list checked and carried in a link) with its checker,
# the licences, and what makes it an app that plays offline (its manifest, its
# icons and service-worker.js). Any static web server can serve the folder as
# it is.
#   scripts/build-web.sh
# VORTLE_WEB_BUILD names another build folder (the site is then in its site/).
# Installs what is missing (apt, with sudo when not root). SDL2 and
# SDL2_mixer are built for the web once and kept in
# ${XDG_CACHE_HOME:-~/.cache}/vortle/web/ (scripts/web/build-sdl.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VORTLE_WEB_BUILD:-$root/build-web}"
site="$build/site"
# emscripten's compiler is run by the machine's node, which does not look in
# Debian's own folder of node modules.
export NODE_PATH=/usr/share/nodejs

build_game() {
  local prefix=$1
  # pkg-config would otherwise find the machine's own SDL2 for the desktop.
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
    emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTLE_TESTS=OFF \
      -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2_mixer_DIR="$prefix/lib/cmake/SDL2_mixer" >/dev/null
  cmake --build "$build" -j"${VORTLE_JOBS:-2}"
}

# The licences of everything the page ships, beside it.
write_licences() {
  local prefix=$1 dir="$site/licenses" f
  mkdir -p "$dir"
  [ -f "$root/LICENSE" ] && cp "$root/LICENSE" "$dir/vortle-LICENSE.txt"
  [ -f "$root/assets/LICENSE" ] && cp "$root/assets/LICENSE" "$dir/assets-LICENSE.txt"
  cp "$prefix"/licenses/*.txt "$dir/"
  # emscripten's runtime: its JavaScript, musl, libc++, libc++abi and the
  # rest of what it links, as Debian records their terms.
  cp /usr/share/doc/emscripten/copyright "$dir/emscripten-copyright.txt"
  cp /usr/share/emscripten/system/lib/libc/musl/COPYRIGHT "$dir/musl-COPYRIGHT.txt"
  {
    echo '<!doctype html><html lang="en"><head><meta charset="utf-8">'
    echo '<meta name="viewport" content="width=device-width, initial-scale=1">'
    echo '<link rel="icon" href="../icons/vortle-192.png" type="image/png" sizes="192x192">'
    echo '<title>Vortle: licences</title></head><body><main>'
    echo '<h1>Licences</h1><p>The game and everything the page is built with, under their own terms:</p><ul>'
    for f in "$dir"/*.txt; do
      f=$(basename "$f")
      echo "<li><a href=\"$f\">$(licence_title "$f")</a></li>"
    done
    echo '</ul><p><a href="../index.html">Back to the game</a></p></main></body></html>'
  } >"$dir/index.html"
}

licence_title() {
  case "$1" in
    vortle-LICENSE.txt) echo "Vortle: the game's code (MIT)" ;;
    assets-LICENSE.txt) echo "Vortle: its pictures, sounds and words (CC BY 4.0)" ;;
    SDL2-LICENSE.txt) echo "SDL2 (zlib)" ;;
    SDL2_mixer-LICENSE.txt) echo "SDL2_mixer (zlib)" ;;
    dr_mp3-LICENSE.txt) echo "dr_mp3 and minimp3, inside SDL2_mixer (public domain or MIT-0; CC0)" ;;
    emscripten-copyright.txt) echo "emscripten's runtime: its JavaScript, musl, libc++, libc++abi, compiler-rt (MIT, NCSA, Apache 2.0 with LLVM exception and others, as Debian records them)" ;;
    musl-COPYRIGHT.txt) echo "musl, the C library (MIT)" ;;
    *) echo "$1" ;;
  esac
}

write_site() {
  local prefix=$1
  rm -rf "$site"
  mkdir -p "$site"
  cp "$root/web/index.html" "$root/web/texts.js" "$build/vortle.js" "$build/vortle.wasm" \
    "$build/vortle.data" "$build/vortle-data.js" "$build"/vortle-??.data "$build"/vortle-data-??.js \
    "$site/"
  cp "$root/assets/words.txt" "$site/words.txt"
  # The teacher's page, which makes links that carry a list, with its checker.
  cp "$root/web/teacher.html" "$root/web/teacher.css" "$root/web/teacher.js" \
    "$build/vortle-check.js" "$build/vortle-check.wasm" "$site/"
  write_licences "$prefix"
  write_app
  # Next to last: it names every other file of the site.
  write_worker
  compress_site
}

# Beside each file worth it, its gzip copy (and its brotli one, where the
# tool is installed), for a server to send in place of the file to a browser
# that takes them (scripts/play-web.sh's does; README: "Compressed files").
# The service worker keeps and serves the files by their own names: the
# browser has them uncompressed by then. The word lists beside the page have
# none: a teacher replaces a list on the server, and a copy left beside it
# would be sent in its place.
compress_site() {
  local f
  while IFS= read -r -d '' f; do
    gzip -9 -n -k -f "$f"
    if command -v brotli >/dev/null; then brotli -q 11 -k -f "$f"; fi
  done < <(find "$site" -type f -size +1k \( -name '*.js' -o -name '*.wasm' -o -name '*.data' \
    -o -name '*.html' -o -name '*.css' -o -path "$site/licenses/*.txt" -o -name '*.webmanifest' \) -print0)
}

# The manifest and icons that let a browser install the page as an app.
write_app() {
  cp "$root/web/manifest.webmanifest" "$site/"
  mkdir -p "$site/icons"
  cp "$root/assets/web/vortle-192.png" "$root/assets/web/vortle-512.png" "$site/icons/"
}

# The service worker, with the list of the site's files it keeps and the
# build's id: a hash of those files' names and contents and of the worker's
# own code, so the same site gives the same worker, byte for byte, and any
# change a new one, which is what makes a browser take up a new build.
write_worker() {
  local files id list
  files=$(cd "$site" && find . -type f ! -name service-worker.js ! -name '*.gz' ! -name '*.br' | sed 's|^\./||' | LC_ALL=C sort)
  if printf '%s\n' "$files" | grep -q '[^A-Za-z0-9._/-]'; then
    echo "a file name the service worker's list cannot hold: $(printf '%s\n' "$files" | grep '[^A-Za-z0-9._/-]')" >&2
    exit 1
  fi
  id=$(cd "$site" && { printf '%s\n' "$files" | xargs -d '\n' sha256sum; sha256sum <"$root/web/service-worker.js"; } |
    sha256sum | cut -c1-16)
  list=$(printf "\\n  '%s'," $files)
  awk -v q="'" -v id="$id" -v list="${list%,}\\n" '
    $0 == "var build = " q "unbuilt" q ";" { print "var build = " q id q ";"; builds++; next }
    $0 == "var siteFiles = [];" { print "var siteFiles = [" list "];"; lists++; next }
    { print }
    END { exit !(builds == 1 && lists == 1) }' "$root/web/service-worker.js" >"$site/service-worker.js" ||
    { echo "web/service-worker.js has no build id or file list to fill in" >&2; exit 1; }
}

"$root/scripts/install-deps.sh" web
prefix=$("$root/scripts/web/build-sdl.sh")
build_game "$prefix"
write_site "$prefix"
echo "The site is in $site"
