#!/usr/bin/env bash
# Installs what building, running and testing Vortle need on Debian 12.
#   scripts/install-deps.sh [all|build|web|browser|windows|assets]
# all (the default) is everything the tests need; build is only what building
# and playing the game needs (scripts/play.sh); web and windows are what
# scripts/build-web.sh and scripts/build-windows.sh need; browser is the
# driven browser the web page's tests and benchmark run it in; assets is what
# tools/generate_assets.py draws the pictures and sounds with.
# Installs only what is missing, so it is quick on a machine that has it all.
set -euo pipefail

build_packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-mixer-dev libglew-dev libgl-dev
)

# A real browser, driven from Python, and npm for axe-core, the accessibility
# checker the page's tests run in it (tests/web/axe, from its lockfile).
browser_packages=(chromium chromium-driver python3-selenium)

test_packages=(
  # tests, benchmarks, fuzzing; GNU time measures peak memory in bench/run.sh
  googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind time
  # end-to-end: a screen without a display, Mesa's software OpenGL, input and screenshots
  xvfb xauth x11-utils xdotool imagemagick libgl1-mesa-dri
  # keyboard layouts of other countries on the test screen (setxkbmap)
  x11-xkb-utils
  # a window manager on the test screen, which carries out fullscreen
  openbox
  # faster game clock, audio analysis
  faketime sox
  # a large real word list for the word-list tests
  wamerican
  # the web page's tests (scripts/build-web.sh installs what building the
  # page needs)
  "${browser_packages[@]}"
  # the Debian package: dpkg-shlibdeps and file for its dependencies, Debian's
  # checks of the package, its menu entry and metainfo, man for its manual page
  dpkg-dev file lintian desktop-file-utils appstream man-db
  # the Windows build played under wine64 (scripts/build-windows.sh installs
  # what building it needs), and its zip unpacked
  wine wine64 unzip
)

# The web page's compiler, and brotli for the site's compressed copies; their
# recommended packages are not needed.
web_packages=(emscripten cmake make dpkg-dev brotli)

# The Windows game's cross-compiler, its installer maker, GoogleTest's source
# for the unit tests played under wine.
windows_packages=(
  cmake make pkg-config dpkg-dev
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  nsis googletest
)

# The asset generator: pictures, fonts and the music's encoder.
assets_packages=(python3-pil python3-numpy fonts-dejavu-core lame)

apt_options=()
case "${1:-all}" in
  all) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  build) packages=("${build_packages[@]}") ;;
  web) packages=("${web_packages[@]}") apt_options=(--no-install-recommends) ;;
  browser) packages=("${browser_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  assets) packages=("${assets_packages[@]}") ;;
  *) echo "usage: install-deps.sh [all|build|web|browser|windows|assets]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${apt_options[@]}" \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

case "${1:-all}" in
  all | browser)
    axe="$(cd "$(dirname "$0")/.." && pwd)/tests/web/axe"
    if [ ! -f "$axe/node_modules/axe-core/axe.min.js" ]; then
      # A node that comes with its own npm has it already; Debian's does not.
      if ! command -v npm >/dev/null; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 npm
      fi
      npm ci --prefix "$axe" --omit-lockfile-registry-resolved --no-audit --no-fund --loglevel=error
    fi
    ;;
esac
