#!/usr/bin/env bash
# Time to the first frame on screen, the Linux game beside the Windows game
# under wine64, in one run on one Xvfb:
#   bench/windows_startup.sh path/to/linux/vortle path/to/windows-x64.zip [RUNS]
# Both are timed the same way, from the start of the program to the first
# screenshot of its window that is not black (polled every 20 ms, so each
# figure is up to that much late). Wine is timed cold (the first start in a
# new prefix, wine's own set-up of the prefix made beforehand, and after
# wineserver has been stopped) and warm (its server left running). Prints a
# Markdown table of medians for docs/performance.md.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
linux=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
zip=$2
runs=${3:-7}
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
# shellcheck source=tests/windows/wine.sh
. "$root/tests/windows/wine.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vortle-windows-startup.XXXXXX")
finish() {
  wine_stop
  bench_stop_xvfb
  rm -rf "$tmp"
}
trap finish EXIT
bench_start_xvfb "$tmp" || exit 1
unzip -q "$zip" -d "$tmp/unpacked"
exe=$(ls "$tmp"/unpacked/*/vortle.exe)
folder=$(dirname "$exe")
"$root/scripts/prepare-workdir.sh" "$tmp/linux"
wine_prefix "$tmp/prefix" || exit 1

# first_frame_ms DIR PROGRAM...: milliseconds from the start to the first
# frame on screen; the program is then ended.
first_frame_ms() {
  local dir=$1 started pid wid ms=""
  shift
  started=$(date +%s%N)
  (cd "$dir" && exec env SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1) &
  pid=$!
  for _ in $(seq 3000); do
    wid=$(xdotool search --onlyvisible --name '^Vortle$' 2>/dev/null | head -n 1)
    if [ -n "$wid" ] &&
      [ "$(import -window "$wid" -crop 20x20+0+0 +repage -depth 8 -unique-colors rgb:- 2>/dev/null | od -An -tu1 | tr -d ' \n')" != 000 ]; then
      ms=$((($(date +%s%N) - started) / 1000000))
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  # The window of a killed program may linger a moment.
  for _ in $(seq 100); do
    [ -z "$(xdotool search --name '^Vortle$' 2>/dev/null)" ] && break
    sleep 0.05
  done
  [ -n "$ms" ] && echo "$ms"
}

for i in $(seq "$runs"); do
  first_frame_ms "$tmp/linux" "$linux" >>"$tmp/linux.txt"
  wineserver -k 2>/dev/null
  timeout 30 wineserver --wait 2>/dev/null
  first_frame_ms "$folder" "$WINELOADER" "$exe" >>"$tmp/wine-cold.txt"
  first_frame_ms "$folder" "$WINELOADER" "$exe" >>"$tmp/wine-warm.txt"
done
echo "| Program | First frame, median of $runs (ms) | All runs (ms) |"
echo "|---|---|---|"
for kind in linux wine-cold wine-warm; do
  echo "| $kind | $(median <"$tmp/$kind.txt") | $(sort -n "$tmp/$kind.txt" | tr '\n' ' ') |"
done
