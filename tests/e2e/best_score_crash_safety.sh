#!/usr/bin/env bash
# The best-score file is never seen, nor left, empty or half-written: not by a
# reader racing the game's saves, not after the game is killed mid-save.
#   tests/e2e/best_score_crash_safety.sh path/to/vortle
# E2E_KILL_RUNS sets how many games are killed (default 20).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

KILL_RUNS=${E2E_KILL_RUNS:-20}
# Three different letters in alphabetical order, without A (so never CAT):
# keys released within one frame are taken in code order, and a key released
# twice within one frame types nothing, so only such initials come out as
# typed however slow a frame is.
random_initials() {
  printf '%s\n' B C D E F G H I J K L M N O P Q R S T U V W X Y Z | shuf -n 3 | sort | tr -d '\n'
}

file_is() {
  [ "$(cat "$1" 2>/dev/null; printf x)" == "$2x" ]
}

file_changed_from() {
  [ -e "$1" ] && ! file_is "$1" "$2"
}

# valid_record TEXT BEFORE SCORE: TEXT is a whole high.txt: the one from
# before the game, or the new score alone, or the new score with initials.
valid_record() {
  case "$1" in
    "$2" | "$3"$'\n' | "$3"$'\n'[A-Z] | "$3"$'\n'[A-Z][A-Z] | "$3"$'\n'[A-Z][A-Z][A-Z]) return 0 ;;
  esac
  return 1
}

# reader FILE BEFORE SCORE OUT: reads FILE as fast as bash can until OUT.stop
# appears; writes the number of reads to OUT.count and every read that was not
# a whole record to OUT.bad.
reader() {
  local file=$1 before=$2 score=$3 out=$4 text reads=0
  : >"$out.bad"
  while [ ! -e "$out.stop" ]; do
    text=
    { IFS= read -r -d '' text <"$file"; } 2>/dev/null
    valid_record "$text" "$before" "$score" || printf '%q\n' "$text" >>"$out.bad"
    reads=$((reads + 1))
  done
  echo "$reads" >"$out.count"
}

# While the game saves its new best score, at game over and at each entry of
# initials, a reader looping over high.txt only ever finds a whole record.
reader_sees_whole_records() {
  local dir=$CASE_DIR/run out=$CASE_DIR/reader initials round
  make_workdir "$dir"
  write_words "$dir" CAT
  start_game "$dir" SPEED=10
  # Typed ahead: the first CAT is destroyed as it appears, for a score of 3.
  # Started with a tap of Left, which starts it once: a held Right starts a
  # new game in every frame it is down, and a busy machine stretching the
  # hold past the first CAT (3 to 5 s of game time at ten times speed) would
  # wipe its score with the next frame's new game.
  type_word cat
  xdotool key Left
  reader "$dir/high.txt" $'0\n' 3 "$out" &
  local reader_pid=$!
  HELPER_PIDS+=("$reader_pid")
  # The reader takes what CPU the game leaves: a game starved of frames at
  # ten times its speed would count no seconds and spawn no words.
  renice -n 19 -p "$reader_pid" >/dev/null
  wait_until 60 "the game-over save of the new best score" file_changed_from "$dir/high.txt" $'0\n'
  remember_empty_input_line
  for round in $(seq 20); do
    initials=$(random_initials)
    type_word "$initials"
    wait_until 5 "$initials on the input line" three_letters_typed
    xdotool key Return
    wait_until 5 "high.txt to hold 3 and $initials" file_is "$dir/high.txt" $'3\n'"$initials"
  done
  touch "$out.stop"
  wait "$reader_pid"
  note "$(cat "$out.count") reads of high.txt over 21 saves"
  [ -s "$out.bad" ] && fail "the reader saw high.txt incomplete:" "$(sort "$out.bad" | uniq -c | head)"
  [ "$(cat "$out.count")" -gt 1000 ] || fail "the reader read high.txt only $(cat "$out.count") times"
  quit_game
}

# Killed with SIGKILL at a random moment around its saves (just before the game
# ends, at the game-over save, while initials are being entered and saved),
# the game leaves high.txt whole every time. The record starts at -1, so a game
# that scores nothing still beats it.
killed_while_saving() {
  local run dir typer end_after="" started kill_at outcome
  local -A outcomes=()
  for run in $(seq "$KILL_RUNS"); do
    dir=$CASE_DIR/run-$run
    make_workdir "$dir"
    # Words too wide to miss each other: they stack and end the game sooner.
    write_words "$dir" ABCDEFGHIJKLMNOPQRS
    printf -- '-1\n' >"$dir/high.txt"
    start_game "$dir" SPEED=20
    hold_key Right
    started=$(date +%s%N)
    # Once the game is over, initials are entered and saved as fast as we can.
    (
      poll_until 60 file_changed_from "$dir/high.txt" $'-1\n' || exit 0
      while :; do
        # shellcheck disable=SC2046 # one key name per letter
        xdotool key --delay 20 $(random_initials | tr 'A-Z' 'a-z' | sed 's/./& /g') Return 2>/dev/null
      done
    ) &
    typer=$!
    HELPER_PIDS+=("$typer")
    if [ -z "$end_after" ]; then
      # The first run learns how long a game lasts: until its first save.
      wait_until 60 "the game-over save" file_changed_from "$dir/high.txt" $'-1\n'
      end_after=$((($(date +%s%N) - started) / 1000000))
      note "a game lasts about $end_after ms; kills fall from 500 ms before its end to 1500 ms after"
      sleep "0.$((RANDOM % 1000))"
    else
      kill_at=$((started / 1000000 + end_after - 500 + RANDOM % 2000))
      while [ "$(($(date +%s%N) / 1000000))" -lt "$kill_at" ]; do sleep 0.01; done
    fi
    kill -KILL "$GAME_PID"
    # A kill lands only once a flush to disk under way has finished, which
    # on a machine busy writing takes seconds.
    wait_game_exit 30
    kill "$typer" 2>/dev/null
    wait "$typer" 2>/dev/null
    local text
    text=$(cat "$dir/high.txt" 2>/dev/null; printf x)
    text=${text%x}
    valid_record "$text" $'-1\n' 0 || fail "run $run: killed, the game left high.txt as $(printf '%q' "$text")"
    case "$text" in
      $'-1\n') outcome="before the first save" ;;
      $'0\n') outcome="after the game-over save" ;;
      *) outcome="after initials were saved" ;;
    esac
    outcomes[$outcome]=$((${outcomes[$outcome]:-0} + 1))
  done
  for outcome in "${!outcomes[@]}"; do note "${outcomes[$outcome]} kills $outcome"; done
}

run_case reader_sees_whole_records reader_sees_whole_records
run_case killed_while_saving killed_while_saving
e2e_finish
