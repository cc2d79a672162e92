#!/usr/bin/env bash
# Cross-builds Vortle for 64-bit Windows and packs it:
#   scripts/build-windows.sh [deps]
# writes build-windows/dist/vortle-VERSION-windows-x64.zip (a portable folder)
# and build-windows/dist/vortle-VERSION-setup.exe (a per-user installer).
#
# SDL2, SDL2_mixer and GLEW come from Debian's own source packages of the
# versions the Linux game is built against, cross-built once into a cache
# outside the clone (VORTLE_CACHE, by default ~/.cache/vortle) keyed by their
# versions, so a later build only builds the game. GoogleTest, for the unit
# tests run under wine, is built there too from Debian's copy of its source.
# With "deps", only the cache is filled.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-windows"
jobs=${VORTLE_JOBS:-$(nproc)}

SDL2_VERSION=2.26.5
SDL2_MIXER_VERSION=2.6.2
GLEW_VERSION=2.2.0
# Raised whenever a dependency's build options change, so that a cache built
# with the old ones is not taken for this one.
RECIPE=1

cache=${VORTLE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vortle}
key="sdl2-$SDL2_VERSION-mixer-$SDL2_MIXER_VERSION-glew-$GLEW_VERSION-r$RECIPE"
prefix="$cache/windows-x64/$key"
work="$cache/windows-x64/work"

# ----------------------------------------------------------- the sources ----

# A private apt folder with source entries made from the machine's own
# archive entries: the system's apt configuration is never touched.
apt_private() {
  local dir="$cache/apt-src" f
  mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/archives/partial"
  : >"$dir/sources.list.d/debian-src.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^deb \(\[[^]]*\] \)\?\(\S*debian\S*\) \(bookworm\S*\) \(.*\)$/deb-src \1\2 \3 \4/p' "$f" \
      >>"$dir/sources.list.d/debian-src.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types: .*/Types: deb-src/' "$f" >"$dir/sources.list.d/$(basename "$f")"
  done
  APT_OPTS=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$dir/sources.list.d"
    -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache::Archives=$dir/archives"
    -o APT::Sandbox::User=root -o Debug::NoLocking=1)
  [ -n "$(ls "$dir/lists" 2>/dev/null | grep -i source)" ] && return 0
  local attempt
  for attempt in 1 2 3; do
    apt-get "${APT_OPTS[@]}" update -qq && return 0
    sleep 10
  done
  return 1
}

# fetch_source PACKAGE VERSION DIR: Debian's source of PACKAGE, unpacked
# with Debian's patches applied, into DIR.
fetch_source() {
  local package=$1 version=$2 dir=$3
  [ -d "$dir" ] && return 0
  apt_private
  local download="$work/download-$package"
  rm -rf "$download"
  mkdir -p "$download"
  (cd "$download" && apt-get "${APT_OPTS[@]}" source --download-only -qq "$package" >/dev/null)
  local dsc
  dsc=$(ls "$download"/*.dsc | head -n 1)
  # The Linux game is built against this version; another one is not the same game.
  case "$(basename "$dsc")" in
    "${package}_$version"[+-]*) ;;
    *) echo "expected $package $version, the archive has $(basename "$dsc")" >&2; return 1 ;;
  esac
  rm -rf "$dir.part"
  (cd "$download" && dpkg-source --no-check -x "$dsc" "$dir.part" >/dev/null)
  mv "$dir.part" "$dir"
}

# ------------------------------------------------------ the dependencies ----

toolchain="$root/cmake/mingw-w64-x86_64.cmake"
cross_cmake=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)

# built NAME: true once NAME is in the prefix.
built() { [ -e "$prefix/.built-$1" ]; }
mark_built() { touch "$prefix/.built-$1"; }

# Only the static library, and only the parts of SDL the game uses: its
# window, OpenGL context, events, keyboard, timer and sound. Joysticks, haptics,
# sensors and SDL's 2-D renderer are never touched, and leaving them out
# shortens the slowest step of a cold build by minutes.
build_sdl2() {
  built sdl2 && return 0
  local src="$work/libsdl2-$SDL2_VERSION"
  fetch_source libsdl2 "$SDL2_VERSION" "$src"
  # The results of configure's compile checks, recorded once (they take minutes).
  local checks=()
  [ -f "$root/cmake/windows/sdl2-$SDL2_VERSION-checks.cmake" ] &&
    checks=(-C "$root/cmake/windows/sdl2-$SDL2_VERSION-checks.cmake")
  cmake "${checks[@]}" -S "$src" -B "$work/build-sdl2" "${cross_cmake[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_RENDER=OFF \
    -DSDL_POWER=OFF -DSDL_VULKAN=OFF -DSDL_RENDER_D3D=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
    -DSDL_STATIC_PIC=OFF >"$work/sdl2-configure.log"
  cmake --build "$work/build-sdl2" -j"$jobs" >"$work/sdl2-build.log"
  cmake --install "$work/build-sdl2" >/dev/null
  install_licence "$src/LICENSE.txt" SDL2.txt
  mark_built sdl2
}

# WAV and MP3 (through the dr_mp3 decoder that Debian's source keeps), the
# two kinds of sound the game plays; no other codec library is needed.
build_sdl2_mixer() {
  built sdl2-mixer && return 0
  local src="$work/libsdl2-mixer-$SDL2_MIXER_VERSION"
  fetch_source libsdl2-mixer "$SDL2_MIXER_VERSION" "$src"
  cmake -S "$src" -B "$work/build-sdl2-mixer" "${cross_cmake[@]}" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF >"$work/sdl2-mixer-configure.log"
  cmake --build "$work/build-sdl2-mixer" -j"$jobs" >"$work/sdl2-mixer-build.log"
  cmake --install "$work/build-sdl2-mixer" >/dev/null
  install_licence "$src/LICENSE.txt" SDL2_mixer.txt
  # The MP3 decoder's own terms, from the top of its header.
  sed -n '1,/\*\//p' "$src/src/codecs/dr_libs/dr_mp3.h" >"$prefix/licences/dr_mp3.txt"
  awk '/^This software is available as a choice/,0' "$src/src/codecs/dr_libs/dr_mp3.h" |
    sed -n '1,/^\*\//p' >>"$prefix/licences/dr_mp3.txt"
  mark_built sdl2-mixer
}

build_glew() {
  built glew && return 0
  local src="$work/glew-$GLEW_VERSION"
  fetch_source glew "$GLEW_VERSION" "$src"
  cmake -S "$src/build/cmake" -B "$work/build-glew" "${cross_cmake[@]}" \
    -DBUILD_UTILS=OFF >"$work/glew-configure.log"
  cmake --build "$work/build-glew" -j"$jobs" >"$work/glew-build.log"
  cmake --install "$work/build-glew" >/dev/null
  install_licence "$src/LICENSE.txt" GLEW.txt
  mark_built glew
}

# GoogleTest for the unit tests under wine: Debian's copy of its source,
# keyed by that package's version.
build_gtest() {
  # Read once installed: on a fresh machine the package comes in with main's first step.
  local gtest_version
  gtest_version=$(dpkg-query -W -f='${Version}' googletest)
  built "gtest-$gtest_version" && return 0
  cmake -S /usr/src/googletest -B "$work/build-gtest" "${cross_cmake[@]}" \
    -DINSTALL_GTEST=ON -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >"$work/gtest-configure.log"
  cmake --build "$work/build-gtest" -j"$jobs" >"$work/gtest-build.log"
  cmake --install "$work/build-gtest" >/dev/null
  mark_built "gtest-$gtest_version"
}

install_licence() {
  mkdir -p "$prefix/licences"
  cp "$1" "$prefix/licences/$2"
}

# ------------------------------------------------------------- the game ----

build_game() {
  cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTLE_TESTS=ON -DVORTLE_WINDOWS_LICENCES="$prefix/licences" >/dev/null
  cmake --build "$out" -j"$jobs"
}

main() {
  "$root/scripts/install-deps.sh" windows
  mkdir -p "$prefix" "$work"
  local started
  for step in sdl2 sdl2_mixer glew gtest; do
    started=$(date +%s)
    if ! "build_$step"; then
      echo "building $step for Windows failed; logs in $work" >&2
      exit 1
    fi
    echo "dependency $step ready ($(($(date +%s) - started)) s)"
  done
  [ "${1:-}" == deps ] && return 0
  build_game
  "$root/scripts/pack-windows.sh" "$out"
}

main "$@"
