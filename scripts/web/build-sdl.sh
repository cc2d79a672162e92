#!/usr/bin/env bash
# Builds SDL2 and SDL2_mixer for emscripten from Debian's source packages,
# once, into a cache outside the clone keyed by their versions. Prints the
# install prefix on stdout; everything else goes to stderr.
#   scripts/web/build-sdl.sh
# VORTLE_SDL_CONFIGURE_COLD=1 configures SDL2 without the committed initial
# cache (13 minutes here) and writes a fresh one beside it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sdl_version=2.26.5
mixer_version=2.6.2
# Raised whenever the libraries' build options below change, so that a cache
# built with the old ones is not taken for this one.
recipe=2
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/vortle/web
key="sdl2-${sdl_version}_mixer-${mixer_version}-r${recipe}"
work="$cache_root/$key"
prefix="$work/prefix"
# The unpacked sources serve every recipe of these versions.
sources="$cache_root/sdl2-${sdl_version}_mixer-${mixer_version}-sources"
initial_cache="$here/sdl2-initial-cache.cmake"
export NODE_PATH=/usr/share/nodejs
jobs=${VORTLE_JOBS:-2}

log() { echo "build-sdl: $*" >&2; }

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$work"

# Debian's source packages through a private apt folder: the system's own
# sources stay as they are, and the same archive and keyring are used.
fetch_sources() {
  local apt="$sources/apt" uri
  [ -d "$sources/libsdl2-$sdl_version+dfsg" ] && [ -d "$sources/libsdl2-mixer-$mixer_version+dfsg" ] && return 0
  uri=$(debian_archive_uri)
  mkdir -p "$apt/sources" "$apt/lists/partial" "$sources"
  cat >"$apt/sources/debian-src.sources" <<SRC
Types: deb-src
URIs: $uri
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  local opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources"
              -o Dir::State::Lists="$apt/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
  log "fetching the source packages libsdl2 and libsdl2-mixer"
  apt-get "${opts[@]}" -qq update
  (cd "$sources" && apt-get "${opts[@]}" -qq source --download-only libsdl2 libsdl2-mixer)
  local dsc
  for dsc in "$sources"/*.dsc; do
    (cd "$sources" && dpkg-source --no-check -x "$(basename "$dsc")" >/dev/null)
  done
  # Bookworm is stable: a different upstream version there would be news.
  [ -d "$sources/libsdl2-$sdl_version+dfsg" ] && [ -d "$sources/libsdl2-mixer-$mixer_version+dfsg" ] || {
    log "Debian's sources are not SDL2 $sdl_version and SDL2_mixer $mixer_version: $(ls "$sources")"
    exit 1
  }
}

# The archive the system already installs Debian's packages from.
debian_archive_uri() {
  local uri
  uri=$(awk '/^URIs:/{u=$2} /^Suites:/ && / bookworm( |$)/{print u; exit}' \
          /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [ -n "$uri" ] || uri=$(awk '$1=="deb" && $3=="bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
  [ -n "$uri" ] || { log "no Debian bookworm archive in the system's apt sources"; exit 1; }
  echo "$uri"
}

# Only what the game uses: video (WebGL), events, keyboard, mouse, timers and
# audio. Threads are off because the page runs on the browser's one thread.
# SDL's own character conversion instead of the C library's iconv: the only
# conversions made (SDL2_mixer's MP3 tags) are between Unicode forms and
# Latin-1, which SDL's handles, and iconv's tables for Asian character sets
# were 140 KB of the page's WebAssembly.
sdl_options=(
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF
  -DSDL_SYSTEM_ICONV=OFF
)

# Each library is marked done once installed, so that an interrupted run
# picks up where it stopped.
build_sdl2() {
  local src="$sources/libsdl2-$sdl_version+dfsg" build="$work/build-sdl2" started
  [ -f "$prefix/.sdl2-installed" ] && return 0
  rm -rf "$build"
  started=$(date +%s)
  if [ "${VORTLE_SDL_CONFIGURE_COLD:-0}" = 1 ] || [ ! -f "$initial_cache" ]; then
    log "configuring SDL2 from nothing (about 13 minutes on two cores)"
    emcmake cmake -S "$src" -B "$build" "${sdl_options[@]}" >"$work/sdl2-configure.log" 2>&1
    write_initial_cache "$build/CMakeCache.txt" "$here/sdl2-initial-cache.new.cmake"
  else
    log "configuring SDL2 from the initial cache"
    emcmake cmake -C "$initial_cache" -S "$src" -B "$build" "${sdl_options[@]}" >"$work/sdl2-configure.log" 2>&1
  fi
  log "SDL2 configured in $(( $(date +%s) - started )) s; building"
  cmake --build "$build" -j"$jobs" >"$work/sdl2-build.log" 2>&1
  cmake --install "$build" >/dev/null
  touch "$prefix/.sdl2-installed"
}

# Every check result of a configure run, as the initial cache a later run
# starts from: each compile-and-link check otherwise costs a run of emcc.
write_initial_cache() {
  local from=$1 to=$2
  {
    echo "# The results of SDL2 $sdl_version's configure checks under emscripten, so that"
    echo "# configure takes seconds rather than minutes. Written by scripts/web/build-sdl.sh"
    echo "# with VORTLE_SDL_CONFIGURE_COLD=1."
    grep -E '^[A-Za-z0-9_]+:INTERNAL=' "$from" \
      | grep -vE '^(CMAKE_|_|FIND_PACKAGE_|__)' \
      | grep -vE '^[A-Za-z0-9_]*(_DIR|_PATH|_FILE|ADVANCED|MODIFIED)[A-Za-z0-9_]*:' \
      | sed -E 's/^([A-Za-z0-9_]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
  } >"$to"
  log "wrote $to"
}

# WAV and MP3 (the bundled dr_mp3) only: the game plays nothing else.
build_mixer() {
  local src="$sources/libsdl2-mixer-$mixer_version+dfsg" build="$work/build-mixer"
  [ -f "$prefix/.mixer-installed" ] && return 0
  rm -rf "$build"
  log "configuring and building SDL2_mixer"
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
      -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
      -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
      -DSDL2MIXER_OGG=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF >"$work/mixer-configure.log" 2>&1
  cmake --build "$build" -j"$jobs" >"$work/mixer-build.log" 2>&1
  cmake --install "$build" >/dev/null
  touch "$prefix/.mixer-installed"
}

# The licence files the page ships with, kept beside the libraries.
keep_licences() {
  local mixer="$sources/libsdl2-mixer-$mixer_version+dfsg" drmp3
  mkdir -p "$prefix/licenses"
  cp "$sources/libsdl2-$sdl_version+dfsg/LICENSE.txt" "$prefix/licenses/SDL2-LICENSE.txt"
  cp "$mixer/LICENSE.txt" "$prefix/licenses/SDL2_mixer-LICENSE.txt"
  # dr_mp3's terms, and those of minimp3 it is built on, close its header.
  drmp3="$mixer/src/codecs/dr_libs/dr_mp3.h"
  sed -n '/^This software is available as a choice of the following licenses/,$p' "$drmp3" \
    >"$prefix/licenses/dr_mp3-LICENSE.txt"
  [ -s "$prefix/licenses/dr_mp3-LICENSE.txt" ] || { log "no licence text found in $drmp3"; exit 1; }
}

fetch_sources
build_sdl2
build_mixer
keep_licences
touch "$prefix/.complete"
echo "$prefix"
