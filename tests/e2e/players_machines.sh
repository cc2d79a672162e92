#!/usr/bin/env bash
# The real game as players' machines run it: its buffer swap paced to a 60 Hz
# and a 30 Hz display (tests/e2e/pace_swap.c), typed with a fast typist's
# overlapping keys and paused with presses of several lengths; and stopped
# for eight seconds while a word falls, then resumed.
#   VORTLE_PACE_LIB=path/to/libvortle_pace_swap.so tests/e2e/players_machines.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The play area inside the borders, less the two markers at its top corners.
PLAY=460x480+30+20

# roll_type WORD: each key goes down before the one before it comes up, and
# the releases come 8 ms apart, in order: two or more of them fall in one
# frame at 60 Hz and below.
roll_type() {
  local word=${1,,} args keys=() i c
  for ((i = 0; i < ${#word}; i++)); do
    c=${word:i:1}
    [ "$c" == " " ] && c=space
    keys+=("$c")
  done
  args=(keydown --delay 0 "${keys[0]}")
  for ((i = 1; i < ${#keys[@]}; i++)); do
    args+=(sleep 0.004 keydown --delay 0 "${keys[i]}" sleep 0.004 keyup --delay 0 "${keys[i - 1]}")
  done
  args+=(sleep 0.004 keyup --delay 0 "${keys[${#keys[@]} - 1]}")
  xdotool "${args[@]}"
}

# press_left_for SECONDS: one press of Left held that long, then time up for
# the game to show what it did.
press_left_for() {
  xdotool keydown Left
  sleep "$1"
  xdotool keyup Left
  sleep 0.3
}

word_count_is_one() {
  score_bar_matches '^0 0 1 0$'
}

a_word_shows() {
  shot word
  ! region_matches "$SHOT" "$PLAY" "$GAME_DIR/images/cloud_background.tga" "$PLAY"
}

# paced_play HZ WORD: at HZ, each Left press held 0.10 to 0.25 s toggles the
# pause exactly once; then WORD, typed with overlapping keys, destroys the
# falling WORD and scores its letters.
paced_play() {
  local hz=$1 word=$2 dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" "$word"
  calibrate_digits
  start_game "$dir" PACE="$hz"
  local expected=playing hold
  for hold in 0.10 0.25 0.15 0.20 0.12; do
    press_left_for "$hold"
    shot "after-$hold"
    status_is "$SHOT" "$expected" ||
      fail "a Left press held $hold s at $hz Hz" "expected: images/$expected.tga" \
        "seen:     $(which_status "$SHOT")"
    [ "$expected" == playing ] && expected=paused || expected=playing
  done
  expect_status "$SHOT" playing
  wait_until 15 "the first word to spawn" word_count_is_one
  roll_type "$word"
  wait_until 5 "$word, typed with overlapping keys, to score ${#word}" \
    score_bar_matches "^${#word} 0 1 1$"
  quit_game
}

at_60_hz() { paced_play 60 TOE; }
at_30_hz() { paced_play 30 'SEA LION'; }

# Stopped with SIGSTOP for 8 s while the first word falls: once resumed, the
# word is still in the play area and typing it scores.
stopped_and_resumed() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" TOE
  calibrate_digits
  start_game "$dir" PACE=60
  hold_key Right
  shot started
  expect_status "$SHOT" playing
  wait_until 15 "the first word to spawn" word_count_is_one
  kill -STOP "$GAME_PID"
  sleep 8
  kill -CONT "$GAME_PID"
  sleep 0.5
  a_word_shows || fail "no word in the play area after the stop ($SHOT)"
  type_word toe
  wait_until 5 "the word to score after the stop" score_bar_matches '^3 0 1 1$'
  quit_game
}

run_case at_60_hz at_60_hz
run_case at_30_hz at_30_hz
run_case stopped_and_resumed stopped_and_resumed
e2e_finish
