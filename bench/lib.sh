#!/usr/bin/env bash
# Shared by bench/run.sh and bench/soak.sh: an X server of our own, the game's
# window, held keys, medians.

BENCH_FAKETIME_LIB=${FAKETIME_LIB:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1}

# shellcheck source=scripts/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

# bench_start_xvfb LOGDIR: our own X server (scripts/xvfb.sh).
bench_start_xvfb() {
  if ! xvfb_start "$1"; then
    echo "could not start Xvfb" >&2
    return 1
  fi
  BENCH_XVFB_PID=$XVFB_PID
}

bench_stop_xvfb() {
  if [ -n "${BENCH_XVFB_PID:-}" ]; then
    kill "$BENCH_XVFB_PID" 2>/dev/null
    wait "$BENCH_XVFB_PID" 2>/dev/null
    BENCH_XVFB_PID=
  fi
}

# wait_window TITLE_REGEX PID: prints the window id once the window exists;
# fails when PID ends first or after 30 s.
wait_window() {
  local title=$1 pid=$2 i wid
  for i in $(seq 600); do
    wid=$(xdotool search --name "$title" 2>/dev/null | head -n 1)
    if [ -n "$wid" ]; then
      echo "$wid"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# hold_key KEY [SECONDS]: held down long enough for several frames to see it
# even at a few frames a second; a plain tap can start and end inside one frame.
hold_key() {
  xdotool keydown "$1"
  sleep "${2:-0.3}"
  xdotool keyup "$1"
}

# wait_exit PID SECONDS: waits for a child to end; its status in $EXIT_STATUS.
# A child still running after SECONDS is killed (status 137).
wait_exit() {
  local pid=$1 seconds=$2 i
  for i in $(seq $((seconds * 20))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null
  fi
  EXIT_STATUS=0
  wait "$pid" || EXIT_STATUS=$?
}

# median: of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "nan"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# ratio A B: A / B with two decimals.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "nan"; else printf "%.2f\n", a / b }'
}
