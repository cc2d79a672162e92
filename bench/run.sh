#!/usr/bin/env bash
# Builds and runs every speed and memory measurement of the game, and prints
# the results as a table (also written to build-bench/results/summary.md, with
# the raw numbers beside it):
#   bench/run.sh
# Settings (environment):
#   VORTLE_BENCH_RUNS=15     start-up runs of each program
#   VORTLE_BENCH_ROUNDS=5    frame-time and memory runs of each program
#
# Everything runs under Xvfb with Mesa's software OpenGL (llvmpipe). The game
# and the floor (bench/floor.cpp) are measured in the same run, alternating, so
# that a busy machine slows both alike; every figure is a median.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/lib.sh
. "$root/bench/lib.sh"

RUNS=${VORTLE_BENCH_RUNS:-15}
ROUNDS=${VORTLE_BENCH_ROUNDS:-5}
build=$root/build-bench
results=$build/results
shim=$build/bench/swapshim.so
launch=$build/bench/vortle_launch
game=$build/vortle
floor=$build/bench/vortle_floor
# The same clock speed-up for every program whose frames are timed, so that
# the preloaded library costs all of them alike.
SPEED=40

for tool in Xvfb xdpyinfo xdotool import /usr/bin/time cmake; do
  command -v "$tool" >/dev/null || {
    echo "missing: $tool (run scripts/install-deps.sh)" >&2
    exit 2
  }
done
[ -e "$BENCH_FAKETIME_LIB" ] || {
  echo "missing: $BENCH_FAKETIME_LIB (package faketime)" >&2
  exit 2
}

echo "== building (build-bench, RelWithDebInfo as shipped)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTLE_BENCH=ON \
  -DVORTLE_TESTS=ON >/dev/null
cmake --build "$build" -j2 --target vortle vortle_floor vortle_swapshim vortle_launch \
  vortle_frame_bench vortle_gl_frame >/dev/null

rm -rf "$results"
mkdir -p "$results"
trap bench_stop_xvfb EXIT
bench_start_xvfb "$results"
export SDL_AUDIODRIVER=dummy

# Working folders: the shipped assets; and the same with a word list of
# 20-character words, for the busiest screen a game can reach.
work=$results/work
"$root/scripts/prepare-workdir.sh" "$work"
full=$results/full
"$root/scripts/prepare-workdir.sh" "$full"
: >"$full/words.txt"
for category in ANIMALS PLACES THINGS TRANSPORTATION MUSIC ANIME; do
  printf '#%s\nABCDEFGHIJKLMNOPQRST\nUVWXYZABCDEFGHIJKLMN\n' "$category" >>"$full/words.txt"
done

# --------------------------------------------------------------- start-up ----

# first_frame_ms DIR PROGRAM [ARGS...]: exec to the return of the first
# presented frame, in milliseconds; the shim ends the program right there.
first_frame_ms() {
  local dir=$1 stamps=$results/stamps.txt
  shift
  rm -f "$stamps"
  (cd "$dir" && LD_PRELOAD=$shim VORTLE_SWAPSHIM_OUT=$stamps VORTLE_SWAPSHIM_EXIT_AFTER=1 \
    timeout 60 "$launch" "$@" >>"$results/startup-output.txt" 2>&1) || true
  if [ -s "$stamps" ]; then
    awk 'NR == 1 { printf "%.2f\n", $1 / 1e6 }' "$stamps"
  else
    echo "no frame from $*" >&2
    return 1
  fi
}

echo "== start-up: exec to first presented frame, $RUNS runs each, alternating"
for i in $(seq "$RUNS"); do
  first_frame_ms "$work" "$floor" >>"$results/startup-floor.txt"
  first_frame_ms "$work" "$game" >>"$results/startup-game.txt"
done
startup_floor=$(median <"$results/startup-floor.txt")
startup_game=$(median <"$results/startup-game.txt")
echo "   floor $startup_floor ms, game $startup_game ms"

# The same game in a folder whose history.csv holds the 10,000 games a history
# keeps at most, against the folder without one: start-up never reads it.
history=$results/history
"$root/scripts/prepare-workdir.sh" "$history"
{
  echo ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,word_list,missed_keys,missed_words
  for i in $(seq 10000); do
    echo "2027-01-02T09:15:03+01:00,180.5,$((i % 300)),20,4,130,$((20 + i % 40)).0,$((70 + i % 30)).0,normal,default,words.txt,E:3 R:2 Space:1,POLAR BEAR|CAT|SEA LION"
  done
} >"$history/history.csv"
echo "== start-up with a full history and with none, $RUNS runs each, alternating"
for i in $(seq "$RUNS"); do
  first_frame_ms "$work" "$game" >>"$results/startup-no-history.txt"
  first_frame_ms "$history" "$game" >>"$results/startup-full-history.txt"
done
startup_no_history=$(median <"$results/startup-no-history.txt")
startup_full_history=$(median <"$results/startup-full-history.txt")
echo "   no history $startup_no_history ms, 10,000 games $startup_full_history ms"

# The same folder started in French and in English: a language's pictures
# with words are read in place of the English ones, never beside them.
echo "== start-up in French and in English, $RUNS runs each, alternating"
for i in $(seq "$RUNS"); do
  first_frame_ms "$work" "$game" --lang en >>"$results/startup-english.txt"
  first_frame_ms "$work" "$game" --lang fr >>"$results/startup-french.txt"
done
startup_english=$(median <"$results/startup-english.txt")
startup_french=$(median <"$results/startup-french.txt")
echo "   English $startup_english ms, French $startup_french ms"

# ------------------------------------------------------- frames, real game ----

# frame_median_ms STAMPS: the median frame interval over the 3 s that end
# 0.5 s before the last frame (the one that saw Escape).
frame_median_ms() {
  awk '{ t[NR] = $1 } END {
         last = t[NR]
         for (i = 2; i <= NR; i++)
           if (t[i] >= last - 3.5e9 && t[i] <= last - 0.5e9) print (t[i] - t[i - 1]) / 1e6
       }' "$1" | median
}

# run_timed DIR STAMPS SCRIPT: the game in DIR with its clock $SPEED times
# faster, every frame timestamped; SCRIPT (a function) drives it, then 3.5 s
# of frames are left to measure and Escape ends it.
run_timed() {
  local dir=$1 stamps=$2 drive=$3 pid wid
  (cd "$dir" && exec env LD_PRELOAD="$shim $BENCH_FAKETIME_LIB" FAKETIME="+0 x$SPEED" \
    VORTLE_SWAPSHIM_OUT="$stamps" "$game" >>"$results/frames-output.txt" 2>&1) &
  pid=$!
  wid=$(wait_window '^Vortle$' "$pid") || {
    echo "the game did not open its window" >&2
    return 1
  }
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.5
  "$drive" "$wid"
  sleep 3.5
  hold_key Escape
  wait_exit "$pid" 20
}

start_screen() { :; }

# Right starts a game; at $SPEED times the clock, 24 words of 20 characters
# fall and pile up in about 3 s and the game ends on the 24th; then a full
# input line of 32 characters and the Options panel.
full_load() {
  local wid=$1
  hold_key Right 0.1
  sleep 6
  xdotool key --delay 60 a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5
  xdotool mousemove --window "$wid" 600 240 click 1
  sleep 0.5
  import -window "$wid" "$results/full-load.png"
}

echo "== frame time of the game binary: start screen vs busiest reachable screen, $ROUNDS rounds"
for i in $(seq "$ROUNDS"); do
  run_timed "$work" "$results/stamps-start-$i.txt" start_screen
  frame_median_ms "$results/stamps-start-$i.txt" >>"$results/frame-start.txt"
  run_timed "$full" "$results/stamps-full-$i.txt" full_load
  frame_median_ms "$results/stamps-full-$i.txt" >>"$results/frame-full.txt"
done
frame_start=$(median <"$results/frame-start.txt")
frame_full=$(median <"$results/frame-full.txt")
echo "   start screen $frame_start ms, busiest screen $frame_full ms (see results/full-load.png)"

# ------------------------------------------- frames, full load in-process ----

echo "== frame time through the OpenGL backend: start screen vs full load (24 words, 24 explosions)"
# Forty short rounds of each scene, alternating (one line each in gl-frame.txt).
(cd "$work" && "$build/bench/vortle_gl_frame" 2>/dev/null) >"$results/gl-frame.txt"
gl_line=$(grep '^median frame' "$results/gl-frame.txt")
echo "   $gl_line"
gl_start=$(sed -E 's/.*start screen ([0-9.]+) ms.*/\1/' <<<"$gl_line")
gl_full=$(sed -E 's/.*full load ([0-9.]+) ms.*/\1/' <<<"$gl_line")

# ------------------------------------------------------- the game's own work ----

echo "== the game's own work per frame (Google Benchmark, drawing recorded)"
"$build/bench/vortle_frame_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$results/frame-bench.json" --benchmark_out_format=json 2>/dev/null |
  grep -E '^BM_' | sed 's/^/   /'
# bench_value NAME FIELD: a field of the median aggregate of one benchmark.
bench_value() {
  awk -v name="$1_median" -v field="\"$2\"" '
    index($0, "\"name\": \"" name "\"") { found = 1 }
    found && index($0, field ":") { sub(/.*: /, ""); sub(/,$/, ""); print $0 + 0; exit }' \
    "$results/frame-bench.json"
}
# CPU time: what the frame costs the game's thread, whatever else the machine
# is doing; wall time beside it.
own_start_ns=$(bench_value BM_StartScreenFrame cpu_time)
own_full_ns=$(bench_value BM_FullLoadFrame cpu_time)
own_full_wall_ns=$(bench_value BM_FullLoadFrame real_time)
own_allocs=$(bench_value BM_FullLoadFrame allocs/frame)
own_start_allocs=$(bench_value BM_StartScreenFrame allocs/frame)
own_us=$(awk -v ns="$own_full_ns" 'BEGIN { printf "%.1f", ns / 1000 }')

# ------------------------------------------------------------------ memory ----

# peak_rss_kb DIR DRIVE PROGRAM: the program's peak resident memory (KiB) while
# DRIVE plays it for a while; Escape ends it.
peak_rss_kb() {
  local dir=$1 drive=$2 program=$3 out=$results/rss.txt pid wid
  rm -f "$out"
  (cd "$dir" && exec env LD_PRELOAD="$BENCH_FAKETIME_LIB" FAKETIME="+0 x10" \
    /usr/bin/time -f '%M' -o "$out" "$program" >>"$results/memory-output.txt" 2>&1) &
  pid=$!
  wid=$(wait_window "$4" "$pid") || return 1
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  "$drive" "$wid"
  hold_key Escape
  wait_exit "$pid" 20
  tail -n 1 "$out"
}

idle() { sleep 12; }

# A whole game of the shipped words at ten times the clock: words fall and
# pile, typing, the special word, the Options panel with a category and the
# music switch, about 120 s of game time.
play_a_game() {
  local wid=$1 round
  hold_key Right 0.1
  for round in 1 2 3 4; do
    xdotool key --delay 50 c a t Return d o g Return
    xdotool key --delay 50 v o r t l e
    sleep 0.5
    xdotool mousemove --window "$wid" 600 240 click 1
    sleep 0.2
    xdotool mousemove --window "$wid" 756 320 click 1
    sleep 0.2
    xdotool mousemove --window "$wid" 756 498 click 1
    sleep 0.2
    xdotool mousemove --window "$wid" 600 240 click 1
    sleep 1.5
  done
}

echo "== peak resident memory, $ROUNDS runs each, alternating"
for i in $(seq "$ROUNDS"); do
  peak_rss_kb "$work" idle "$floor" '^Vortle floor$' >>"$results/rss-floor.txt"
  peak_rss_kb "$work" play_a_game "$game" '^Vortle$' >>"$results/rss-game.txt"
done
rss_floor=$(median <"$results/rss-floor.txt")
rss_game=$(median <"$results/rss-game.txt")
echo "   floor $rss_floor KiB, game $rss_game KiB"

# ----------------------------------------------------------------- summary ----

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v <= goal) ? "met" : "missed" }'; }
startup_ratio=$(ratio "$startup_game" "$startup_floor")
frame_ratio=$(ratio "$frame_full" "$frame_start")
# The median of the rounds' own ratios: each round's two scenes ran back to back.
gl_ratio=$(sed -E 's/.*ratio ([0-9.]+).*/\1/' <<<"$gl_line")
rss_extra_kb=$((rss_game - rss_floor))

{
  echo "| Measure | Figure | Goal | |"
  echo "|---|---|---|---|"
  echo "| Start-up, exec to first presented frame | game $startup_game ms, floor $startup_floor ms: ${startup_ratio}x | 1.3x | $(verdict "$startup_ratio" 1.3) |"
  echo "| Start-up with a full history.csv (10,000 games) against none | $startup_full_history ms vs $startup_no_history ms | within noise | |"
  echo "| Start-up in French (--lang fr) against English | $startup_french ms vs $startup_english ms | within noise | |"
  echo "| Game's own work per frame, full load | $own_us us of CPU ($(awk -v ns="$own_full_wall_ns" 'BEGIN { printf "%.1f", ns / 1000 }') us wall) | 50 us | $(verdict "$own_us" 50) |"
  echo "| Heap allocations per steady frame | full load $own_allocs, start screen $own_start_allocs | 0 | $(verdict "$own_allocs" 0) |"
  echo "| Whole frame, game binary, busiest reachable screen vs start screen | $frame_full ms vs $frame_start ms: ${frame_ratio}x | 1.5x | $(verdict "$frame_ratio" 1.5) |"
  echo "| Whole frame, full load vs start screen (OpenGL backend in-process) | $gl_full ms vs $gl_start ms: ${gl_ratio}x | 1.5x | $(verdict "$gl_ratio" 1.5) |"
  echo "| Peak resident memory | game $(mb "$rss_game") MiB, floor $(mb "$rss_floor") MiB: +$(mb "$rss_extra_kb") MiB | +12 MiB | $(verdict "$rss_extra_kb" $((12 * 1024))) |"
  echo
  echo "Own work at the start screen: $(awk -v ns="$own_start_ns" 'BEGIN { printf "%.2f", ns / 1000 }') us a frame."
  echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
} | tee "$results/summary.md"
