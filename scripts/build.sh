#!/usr/bin/env bash
# Configures and builds one flavour of the project.
#   scripts/build.sh [release|asan|game]   (default release; build dirs build/ and build-asan/)
# game is the release build of the game alone, without the tests or what they
# need installed; release builds the tests there again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
case "$flavour" in
  release) dir="$root/build"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTLE_TESTS=ON) ;;
  game) dir="$root/build"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTLE_TESTS=OFF) ;;
  asan) dir="$root/build-asan"; flags=(-DCMAKE_BUILD_TYPE=Debug -DVORTLE_SANITIZE=ON) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" "${flags[@]}" >/dev/null
if [ "$flavour" = game ]; then
  cmake --build "$dir" -j"$(nproc)" --target vortle
else
  cmake --build "$dir" -j"$(nproc)"
fi
