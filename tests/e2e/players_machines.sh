#!/usr/bin/env bash
# The real game as players' machines run it: its buffer swap paced to a 60 Hz
# and a 30 Hz display (tests/e2e/pace_swap.c), typed with a fast typist's
# overlapping keys and paused with presses of several lengths; and stopped
# for eight seconds while a word falls, then resumed; and Escape tapped while
# the game is stopped.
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

# a_word_shows_in SHOT [GEOMETRY]: in the play area (or the part of it given)
# something is drawn over the clouds.
a_word_shows_in() {
  local where=${2:-$PLAY}
  crop "$1" "$where" "$CASE_DIR/seen-area.png"
  [ -s "$CASE_DIR/clouds-$where.png" ] ||
    reference "$GAME_DIR/images/cloud_background.tga" "$where" "$CASE_DIR/clouds-$where.png"
  [ "$(differing_pixels "$CASE_DIR/seen-area.png" "$CASE_DIR/clouds-$where.png")" != 0 ]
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
  # Words spawned while the presses above were being judged, as many as the
  # machine's speed allowed; a new game clears them.
  hold_key Right
  wait_until 30 "a word to spawn in the new game" score_bar_matches '^0 0 [1-9][0-9]* 0$'
  # Typed too late for a falling word, the text waits for the next one, which
  # it destroys as it appears; typed in the wrong order, it never scores.
  roll_type "$word"
  wait_until 15 "$word, typed with overlapping keys, to score ${#word}" \
    score_bar_matches "^${#word} 0 [0-9]+ 1$"
  quit_game
}

at_60_hz() { paced_play 60 TOE; }
at_30_hz() { paced_play 30 'SEA LION'; }

# Stopped with SIGSTOP for 8 s while a word falls: once resumed, the word is
# still in the play area and typing it scores. The words that fall before the
# stop read TOE, from "animals"; "places", chosen while the game is stopped,
# gives DOG from then on, so no later word can stand in for one lost in the
# stop. The game is looked at only while it is stopped, and let run a counted
# number of frames in between: a busy machine, on which one look takes longer
# than a word's whole fall, changes nothing the game does.
stopped_and_resumed() {
  local dir=$CASE_DIR/run try shown
  make_workdir "$dir"
  printf '#ANIMALS\nTOE\n#PLACES\nDOG\n#THINGS\nDOG\n#TRANSPORTATION\nDOG\n#MUSIC\nDOG\n#ANIME\nDOG\n' >"$dir/words.txt"
  calibrate_digits
  SWAPS=$CASE_DIR/swaps
  start_game "$dir" PACE=60 "VORTLE_PACE_COUNT_FILE=$SWAPS"
  choose_category "${ANIMALS_BOX[@]}"
  # The open Options panel covers the status picture: the word coming in is
  # what shows the game started.
  hold_key Right
  # Stopped every 60 frames (a second at 60 Hz) until a word shows high
  # in the play area, where only a falling word can be: then for 8 s. Each
  # short stop is a long frame too, which moves a word no further.
  for try in $(seq 200); do
    shown=$(swaps_shown)
    wait_until 30 "60 frames shown" swaps_beyond $((shown + 60))
    kill -STOP "$GAME_PID"
    shot stopped
    a_word_shows_in "$SHOT" "$HIGH_IN_PLAY" && break
    kill -CONT "$GAME_PID"
  done
  a_word_shows_in "$SHOT" "$HIGH_IN_PLAY" || fail "no word came in within $try looks ($SHOT)"
  local resume_at=$(($(date +%s%N) + 8000000000))
  # Both taken in the first frame after the stop, before any word spawns or
  # moves: the click, and the first two letters, which match nothing yet.
  click "${PLACES_BOX[@]}"
  type_word to
  while [ "$(date +%s%N)" -lt "$resume_at" ]; do sleep 0.05; done
  shown=$(swaps_shown)
  kill -CONT "$GAME_PID"
  # The frame under way at the stop ends first; the one after it is the long
  # frame. The last letter must come after that, or it would be typed before
  # the word moves.
  wait_until 10 "two frames after the stop" swaps_beyond $((shown + 2))
  xdotool key e
  wait_until 15 "a word that fell before the stop to score after it" score_bar_matches '^3 0 [0-9]+ 1$'
  quit_game
}

# Escape pressed and let go while the game is stopped (a machine stalling it
# for a moment) reaches it, press and release, in one frame: it still ends
# the game.
escape_tapped_while_stopped() {
  make_workdir "$CASE_DIR/run"
  start_game "$CASE_DIR/run"
  kill -STOP "$GAME_PID"
  hold_key Escape
  sleep 0.5
  kill -CONT "$GAME_PID"
  wait_game_exit 30
  expect_eq "exit status after Escape" 0 "$GAME_EXIT"
}

# The top of the play area, above where the get-ready overlay shows.
HIGH_IN_PLAY=460x180+30+20

# Buffer swaps the game has made, as the swap pacer counts them.
swaps_shown() {
  local count
  count=$(cat "$SWAPS" 2>/dev/null)
  echo $((10#${count:-0}))
}

swaps_beyond() {
  [ "$(swaps_shown)" -ge "$1" ]
}

OPTIONS_BUTTON=(600 238)
ANIMALS_BOX=(756 320)
PLACES_BOX=(756 347)

# choose_category X Y: opens Options and clicks the category's box, each click
# once the game has shown what the one before did (clicks that come within one
# frame count as one).
choose_category() {
  click "${OPTIONS_BUTTON[@]}"
  wait_until 10 "the Options panel to open" options_open
  shot options
  local before=$SHOT
  click "$1" "$2"
  wait_until 10 "the check mark to move" mark_moved_from "$before" "$1" "$2"
}

options_open() {
  shot options-open
  region_matches "$SHOT" 225x300+520+220 "$GAME_DIR/images/options_open.tga" 225x300+0+0
}

mark_moved_from() {
  shot mark
  ! same_region "$1" "$SHOT" "20x15+$(($2 - 10))+$(($3 - 6))"
}


run_case at_60_hz at_60_hz
run_case at_30_hz at_30_hz
run_case stopped_and_resumed stopped_and_resumed
run_case escape_tapped_while_stopped escape_tapped_while_stopped
e2e_finish
