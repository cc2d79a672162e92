#!/usr/bin/env bash
# Two copies of the real game on one record: the second reaches high.txt
# through a symbolic link, both read the same best at start-up, and neither
# may lower a record the other saved meanwhile.
#   tests/e2e/shared_record.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# Each copy gets an X server of its own, so that neither window covers the
# other and each has the keyboard to itself.
DISPLAY_A=$DISPLAY
FIRST_XVFB_PID=$XVFB_PID
xvfb_start "$E2E_TMP" || {
  echo "could not start a second Xvfb" >&2
  exit 2
}
DISPLAY_B=$DISPLAY
SECOND_XVFB_PID=$XVFB_PID
XVFB_PID=$FIRST_XVFB_PID
export DISPLAY=$DISPLAY_A
trap 'status=$?; kill "$SECOND_XVFB_PID" 2>/dev/null; (exit $status); e2e_cleanup' EXIT

INITIALS=69x25+700+114

# keep_copy NAME / use_copy NAME: the helpers of lib.sh drive one game at a
# time through these globals; each copy keeps its own.
keep_copy() {
  printf -v "COPY_$1" '%s ' "$DISPLAY" "$WID" "$GAME_PID" "$GAME_META" "$GAME_DIR"
}
use_copy() {
  local saved="COPY_$1"
  read -r DISPLAY WID GAME_PID GAME_META GAME_DIR <<<"${!saved}"
  export DISPLAY
  wait_until 10 "the keyboard focus on copy $1" focus_on_game
}

# start_copy NAME DIR: a copy sped up ten times, on its own X server. Paced
# to a 60 Hz display: one copy waits while the other plays, and unpaced both
# would draw as fast as they can, each taking a whole core.
start_copy() {
  local display="DISPLAY_$1"
  export DISPLAY=${!display}
  start_game "$2" SPEED=10 PACE=60
  keep_copy "$1"
}

file_is() {
  WAIT_SEEN=$(od -c "$1" | head -n 3)
  [ "$(cat "$1"; printf x)" == "$2x" ]
}

game_over_shown() {
  shot game-over
  game_over_shown_in "$SHOT"
}

# overlay_pixels SHOT: how many pixels of the new-best overlay's place show
# the overlay exactly. Words are drawn over it, so a pile covers part of it:
# a game that shows it has thousands, one that does not next to none.
OVERLAY=400x200+60+200
overlay_pixels() {
  local seen=$CASE_DIR/overlay-seen.png expected=$CASE_DIR/overlay-expected.png
  crop "$1" "$OVERLAY" "$seen"
  reference "$E2E_ROOT/assets/images/new_high_score.tga" 400x200+0+0 "$expected"
  echo $((400 * 200 - $(differing_pixels "$seen" "$expected")))
}

# play_copy NAME WORD: the copy's game starts and its one word is typed while
# the first ones fall, for a point a letter; the rest pile up until the game
# is over. Now and then the first keys sent to a copy that sat idle while the
# other played never reached it: a word the bar shows unscored is cleared
# with Return and typed again.
play_copy() {
  local try scored="^${#2} [0-9]+ [0-9]+ 1\$"
  use_copy "$1"
  hold_key Right
  type_word "$2"
  for try in 1 2 3; do
    poll_until 8 score_bar_matches "$scored" && break
    # Typed again only when the bar says for sure that nothing was scored.
    if score_bar_matches '^0 [0-9]+ [0-9]+ 0$'; then
      xdotool key Return
      type_word "$2"
    fi
  done
  wait_until 90 "copy $1's game-over picture" game_over_shown
  score_bar_matches "$scored" || fail "copy $1 should have scored its word ${2^^} once" "$WAIT_SEEN"
}

# enter_initials NAME LETTERS: typed and entered with Return.
enter_initials() {
  use_copy "$1"
  remember_empty_input_line
  type_word "$2"
  wait_until 5 "$2 on copy $1's input line" three_letters_typed
  xdotool key Return
}

# Both copies start on a best of 2; A scores 5 and saves 5 AAA; B then scores
# 3, above what it read but below A's record: no overlay, no initials, and
# its bar shows A's record.
lower_second_copy() {
  local a=$CASE_DIR/a b=$CASE_DIR/b
  calibrate_digits
  make_workdir "$a"
  make_workdir "$b"
  write_words "$a" TIGER
  write_words "$b" CAT
  printf '2\n' >"$a/high.txt"
  rm -f "$b/high.txt"
  ln -s "$a/high.txt" "$b/high.txt"
  start_copy A "$a"
  start_copy B "$b"
  wait_until 10 "copy B's score bar at start" score_bar_matches '^0 2 0 0$'
  play_copy A tiger
  wait_until 5 "high.txt to hold A's 5" file_is "$a/high.txt" $'5\n'
  shot a-new-best
  local shown
  shown=$(overlay_pixels "$SHOT")
  [ "$shown" -gt 8000 ] || fail "copy A's new-best overlay is not seen ($shown pixels of it, $SHOT)"
  enter_initials A aaa
  wait_until 5 "high.txt to hold 5 AAA" file_is "$a/high.txt" $'5\nAAA'

  play_copy B cat
  # The save would come in the game-over frame; give it a moment more.
  sleep 0.5
  file_is "$a/high.txt" $'5\nAAA' || fail "copy B replaced A's higher record" "$WAIT_SEEN"
  [ -L "$b/high.txt" ] || fail "B's link to the record is no longer a link"
  shown=$(overlay_pixels "$SHOT")
  [ "$shown" -lt 400 ] || fail "copy B shows the new-best overlay below A's record ($shown pixels of it, $SHOT)"
  score_bar_matches '^3 5 [0-9]+ 1$' || fail "copy B's bar should show A's record 5" "$WAIT_SEEN"
  crop "$SHOT" "$INITIALS" "$CASE_DIR/initials-seen.png"
  use_copy A
  shot a-record
  crop "$SHOT" "$INITIALS" "$CASE_DIR/initials-aaa.png"
  [ "$(differing_pixels "$CASE_DIR/initials-seen.png" "$CASE_DIR/initials-aaa.png")" == 0 ] ||
    fail "copy B's bar does not show A's initials AAA"
  use_copy B
  type_word bbb
  xdotool key Return
  sleep 0.5
  file_is "$a/high.txt" $'5\nAAA' || fail "initials typed in copy B reached high.txt" "$WAIT_SEEN"
  quit_game
  use_copy A
  quit_game
}

# The reverse: A scores 3 and saves 3 AAA; B then scores 5, which beats it
# and becomes the record, initials and all.
higher_second_copy() {
  local a=$CASE_DIR/a b=$CASE_DIR/b
  calibrate_digits
  make_workdir "$a"
  make_workdir "$b"
  write_words "$a" CAT
  write_words "$b" TIGER
  printf '2\n' >"$a/high.txt"
  rm -f "$b/high.txt"
  ln -s "$a/high.txt" "$b/high.txt"
  start_copy A "$a"
  start_copy B "$b"
  play_copy A cat
  enter_initials A aaa
  wait_until 5 "high.txt to hold 3 AAA" file_is "$a/high.txt" $'3\nAAA'
  play_copy B tiger
  wait_until 5 "high.txt to hold B's 5" file_is "$a/high.txt" $'5\n'
  enter_initials B bbb
  wait_until 5 "high.txt to hold 5 BBB" file_is "$a/high.txt" $'5\nBBB'
  [ -L "$b/high.txt" ] || fail "B's link to the record is no longer a link"
  quit_game
  use_copy A
  quit_game
}

run_case lower_second_copy lower_second_copy
run_case higher_second_copy higher_second_copy
e2e_finish
