#!/usr/bin/env bash
# A long game under AddressSanitizer, UBSan and LeakSanitizer, driven by random
# input: typing (words of the list, random keys, Backspace, Return), the special
# word, pauses, new games, clicks on Options, the word categories, the music
# switch, Help and About. The game's clock runs ten times faster, so three
# real minutes are thirty minutes of play. At the end Escape must end the game
# with status 0 and LeakSanitizer must find nothing; resident memory, sampled
# every second, must stay flat after the warm-up.
#   bench/soak.sh [REAL_SECONDS]        (default 180)
# Settings: VORTLE_SOAK_SEED (random seed, printed), VORTLE_SOAK_BUILD=plain to
# soak the normal build instead (memory without the sanitizers' bookkeeping).
# Not part of CI; the results go into docs/performance.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/lib.sh
. "$root/bench/lib.sh"

seconds=${1:-180}
SPEED=10
WARM_UP=30  # real seconds before memory is expected to stay flat
seed=${VORTLE_SOAK_SEED:-$RANDOM}
RANDOM=$seed
flavour=${VORTLE_SOAK_BUILD:-sanitizers}

case "$flavour" in
  sanitizers) build=$root/build-soak flags=(-DVORTLE_SANITIZE=ON) ;;
  plain) build=$root/build-soak-plain flags=(-DVORTLE_SANITIZE=OFF) ;;
  *) echo "VORTLE_SOAK_BUILD: sanitizers or plain" >&2; exit 2 ;;
esac
echo "== building $flavour ($build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTLE_BENCH=ON "${flags[@]}" \
  >/dev/null
cmake --build "$build" -j2 --target vortle vortle_swapshim >/dev/null

out=$build/soak
rm -rf "$out"
mkdir -p "$out"
trap bench_stop_xvfb EXIT
bench_start_xvfb "$out"
work=$out/work
"$root/scripts/prepare-workdir.sh" "$work"
# The first three words of each shipped category: few enough that the random
# typing often hits a falling word, so games score, end with new records,
# save high.txt and take initials.
awk '/^#/ { print; n = 0; next } n < 3 { print; n++ }' "$root/assets/words.txt" >"$work/words.txt"
mapfile -t words < <(grep -v '^#' "$work/words.txt" | tr 'A-Z' 'a-z' | grep -E '^[a-z0-9 ]+$')

# The clock speed-up and the frame timestamps are preloaded; AddressSanitizer
# is told not to insist on coming first. Its quarantine of freed memory is kept
# small so that it fills during the warm-up rather than looking like growth.
# Mesa's software driver is preloaded too, only so that it stays mapped until
# the leak check: SDL_Quit unloads it, and memory that the driver keeps through
# its own globals would then show as leaked from an unknown module, which no
# suppression can name.
mesa_driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
(cd "$work" && exec env SDL_AUDIODRIVER=dummy \
  LD_PRELOAD="$build/bench/swapshim.so $BENCH_FAKETIME_LIB $mesa_driver" FAKETIME="+0 x$SPEED" \
  VORTLE_SWAPSHIM_OUT="$out/frames.txt" \
  ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0:quarantine_size_mb=16 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  "$build/vortle" >"$out/stdout.txt" 2>"$out/stderr.txt") &
pid=$!
wid=$(wait_window '^Vortle$' "$pid") || {
  echo "the game did not open its window" >&2
  cat "$out/stderr.txt" >&2
  exit 1
}
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# Resident memory every second, as "seconds kB".
(
  started=$(date +%s)
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || break
    [ -n "$rss" ] && echo "$(($(date +%s) - started)) $rss" >>"$out/rss.txt"
    sleep 1
  done
) &
sampler=$!

declare -A did=()
count() { did[$1]=$((${did[$1]:-0} + 1)); }
click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
category_rows=(294 320 347 372 398 424 448)
keys=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 space BackSpace
  Return period minus equal slash)

echo "== playing for $seconds s (seed $seed, game clock x$SPEED)"
end=$(($(date +%s) + seconds))
hold_key Right 0.1
count new_game
while [ "$(date +%s)" -lt "$end" ]; do
  kill -0 "$pid" 2>/dev/null || break
  roll=$((RANDOM % 100))
  if [ $roll -lt 45 ]; then
    # Return first: whatever was typed before would spoil the match.
    word=${words[RANDOM % ${#words[@]}]}
    xdotool key Return
    xdotool type --delay 30 "$word"
    count typed_word
  elif [ $roll -lt 58 ]; then
    n=$((1 + RANDOM % 6))
    picked=()
    for ((i = 0; i < n; i++)); do picked+=("${keys[RANDOM % ${#keys[@]}]}"); done
    xdotool key --delay 30 "${picked[@]}"
    count random_keys
  elif [ $roll -lt 65 ]; then
    xdotool type --delay 30 vortle
    count special_word
  elif [ $roll -lt 70 ]; then
    hold_key Left 0.05
    count pause_key
  elif [ $roll -lt 72 ]; then
    hold_key Right 0.1
    count new_game
  elif [ $roll -lt 80 ]; then
    click_at 600 240
    sleep 0.1
    click_at 756 "${category_rows[RANDOM % 7]}"
    sleep 0.1
    click_at 600 240
    count category
  elif [ $roll -lt 87 ]; then
    click_at 600 240
    sleep 0.1
    click_at 756 498
    sleep 0.1
    click_at 600 240
    count music_switch
  elif [ $roll -lt 92 ]; then
    click_at 570 278
    sleep 0.3
    click_at 570 278
    count help
  elif [ $roll -lt 96 ]; then
    click_at 575 320
    sleep 0.3
    click_at 575 320
    count about
  else
    xdotool key --delay 30 a b c Return
    count initials_and_return
  fi
  sleep "0.$((RANDOM % 4))"
done

echo "== Escape"
alive=yes
kill -0 "$pid" 2>/dev/null || alive=no
[ "$alive" == yes ] && hold_key Escape 0.3
wait_exit "$pid" 60
status=$EXIT_STATUS
wait "$sampler" 2>/dev/null || true

# ------------------------------------------------------------------ report ----

echo "What it did (seed $seed):"
for action in "${!did[@]}"; do echo "  $action ${did[$action]}"; done | sort
frames=$(wc -l <"$out/frames.txt")
longest=$(awk 'NR > 1 { d = ($1 - p) / 1e6; if (d > m) m = d } { p = $1 } END { printf "%.1f", m }' \
  "$out/frames.txt")
median_frame=$(awk 'NR > 1 { print ($1 - p) / 1e6 } { p = $1 }' "$out/frames.txt" | median)
echo "What it measured:"
echo "  real time played: $seconds s = $((seconds * SPEED / 60)) min of game time"
echo "  frames presented: $frames (median $median_frame ms, longest $longest ms)"
echo "  exit status after Escape: $status (game alive until then: $alive)"
# Resident memory: the median of the first minute after the warm-up against the
# median of the last minute, and the highest sample.
rss_after_warm_up=$(awk -v w="$WARM_UP" '$1 >= w && $1 < w + 60 { print $2 }' "$out/rss.txt" | median)
last=$(tail -n 1 "$out/rss.txt" | cut -d' ' -f1)
rss_last_minute=$(awk -v l="$last" '$1 > l - 60 { print $2 }' "$out/rss.txt" | median)
rss_peak=$(awk '$2 > m { m = $2 } END { print m }' "$out/rss.txt")
growth=$(awk -v a="$rss_after_warm_up" -v b="$rss_last_minute" 'BEGIN { printf "%d", b - a }')
echo "  resident memory: ${rss_after_warm_up} kB after warm-up, ${rss_last_minute} kB in the last minute" \
  "(growth $growth kB), peak $rss_peak kB"
problems=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$out/stderr.txt" || true)
echo "  sanitizer reports: $problems"
echo "  high.txt at the end: $(tr '\n' '|' <"$work/high.txt")"
echo "  raw data: $out"

verdict=0
[ "$alive" == yes ] || { echo "FAIL: the game ended before Escape" >&2; verdict=1; }
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; verdict=1; }
[ "$problems" -eq 0 ] || {
  echo "FAIL: sanitizer reports in $out/stderr.txt:" >&2
  grep -E -A12 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$out/stderr.txt" | head -n 40 >&2
  verdict=1
}
# Flat: less than 2 MB more in the last minute than just after the warm-up.
[ "$growth" -lt 2048 ] || { echo "FAIL: resident memory grew by $growth kB" >&2; verdict=1; }
[ $verdict -eq 0 ] && echo "Soak passed."
exit $verdict
