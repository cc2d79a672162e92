#!/usr/bin/env bash
# A whole game of the real game, sped up ten times: two words typed, the pile
# (or the screen full of 24 words, whichever comes first) ends the game, the game-over picture shows, the new best score is saved,
# initials are entered with Return and kept for the next run.
#   tests/e2e/game_over_and_best_score.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

INITIALS=69x25+700+114

game_over_shown() {
  shot game-over
  game_over_shown_in "$SHOT"
}

file_is() {
  WAIT_SEEN=$(od -c "$1" | head -n 3)
  [ "$(cat "$1"; printf x)" == "$2x" ]
}

# score_and_record_match FILE REGEX: score_bar_matches, with the record FILE
# read just before each screenshot. The record is saved only once the game is
# over, and the game stays over: a screenshot still showing play after a
# changed file was read means the file changed during play. (On a slow machine
# the game may be over by the time the score is read; such a reading proves
# nothing either way, and the save itself is checked at game over.)
score_and_record_match() {
  local record matched=0
  record=$(od -c "$1" | head -n 3)
  score_bar_matches "$2" || matched=1
  if [ "$record" != "$(printf '0\n' | od -c)" ] && status_is "$SHOT" playing; then
    fail "high.txt changed before the game was over ($SHOT)" "$record"
  fi
  return "$matched"
}

# The initials ABC as the score bar draws them, from a run that read them.
calibrate_initials() {
  local dir=$CASE_DIR/initials-run
  make_workdir "$dir"
  printf '0\nABC' >"$dir/high.txt"
  start_game "$dir"
  shot initials-abc
  crop "$SHOT" "$INITIALS" "$CASE_DIR/initials-abc.png"
  quit_game
}

initials_show_abc() {
  crop "$1" "$INITIALS" "$CASE_DIR/initials-seen.png"
  [ "$(differing_pixels "$CASE_DIR/initials-seen.png" "$CASE_DIR/initials-abc.png")" == 0 ]
}

whole_game() {
  local dir=$CASE_DIR/run
  calibrate_digits
  calibrate_initials
  make_workdir "$dir"
  write_words "$dir" CAT
  start_game "$dir" SPEED=10

  # Typed ahead, each CAT is destroyed as soon as it appears. The game is
  # started with a tap of Left, which starts it once: a held Right starts a
  # new game in every frame it is down, and at ten times speed the first CAT
  # comes 3 to 5 s of game time into play, so a busy machine stretching a
  # 0.3 s hold of Right lets that CAT be typed and scored, then wiped with
  # the score by the next frame's new game, leaving nothing typed for the
  # next CAT. A tap, never held long enough for autorepeat, is read in the
  # frame it went down however short it was.
  type_word cat
  xdotool key Left
  wait_until 10 "the first word typed ahead to score" score_and_record_match "$dir/high.txt" '^3 0 [0-9]+ 1$'
  type_word cat
  wait_until 10 "the second word typed ahead to score" score_and_record_match "$dir/high.txt" '^6 0 [0-9]+ 2$'
  initials_show_abc "$SHOT" && fail "the initials row shows ABC before any were entered ($SHOT)"

  wait_until 60 "the game-over picture (the pile grows until the game ends)" game_over_shown
  wait_until 5 "high.txt to hold the new best score 6 without initials" file_is "$dir/high.txt" $'6\n'
  score_bar_matches '^6 6 2[0-9] 2$' || fail "score bar at game over (score best words typed)" \
    "expected: 6 6 2x 2" "seen:     $WAIT_SEEN"
  local before_initials=$SHOT

  remember_empty_input_line
  type_word abc
  wait_until 5 "ABC on the input line" three_letters_typed
  xdotool key Return
  wait_until 5 "high.txt to hold the score and the initials ABC" file_is "$dir/high.txt" $'6\nABC'
  shot initials-entered
  initials_show_abc "$SHOT" || fail "the score bar does not show the initials ABC ($SHOT)"
  game_over_shown_in "$SHOT" || fail "the game-over picture went away after Return ($SHOT)"
  # The end-of-game instructions are laid over the new-best-score overlay.
  same_region "$before_initials" "$SHOT" 400x200+60+200 &&
    fail "the overlay did not change when the initials were entered ($before_initials, $SHOT)"

  hold_key Right
  wait_until 5 "a new game keeping the best score" score_bar_matches '^0 6 [01] 0$'
  quit_game
  file_is "$dir/high.txt" $'6\nABC' || fail "a new game changed high.txt" "$WAIT_SEEN"
  # The lock file stays for the next save; no temporary file is left.
  expect_eq "files beside high.txt after the saves" "high.txt high.txt.lock" "$(cd "$dir" && echo high*)"

  # The next run starts with the saved record.
  start_game "$dir"
  score_bar_matches '^0 6 0 0$' || fail "score bar of the next run" "expected: 0 6 0 0" "seen:     $WAIT_SEEN"
  initials_show_abc "$SHOT" || fail "the next run does not show the initials ABC ($SHOT)"
  quit_game
}

# A game that ends no better than the record leaves high.txt alone.
no_record_no_save() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" CAT
  printf '5\nXY' >"$dir/high.txt"
  touch -d '2001-01-01' "$dir/high.txt"
  start_game "$dir" SPEED=10
  hold_key Right
  wait_until 60 "the game-over picture" game_over_shown
  # The record would be saved in the game-over frame; give it a moment more.
  sleep 0.5
  file_is "$dir/high.txt" $'5\nXY' || fail "high.txt changed after a game that scored 0" "$WAIT_SEEN"
  expect_eq "high.txt modification time" 2001-01-01 "$(date -r "$dir/high.txt" +%F)"
  quit_game
}

# A new best score that cannot be saved (high.txt has become a folder since
# start-up) ends the game with the message and status 1.
unsaveable_record() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" CAT
  printf -- '-1\n' >"$dir/high.txt"
  start_game "$dir" SPEED=10
  rm "$dir/high.txt"
  mkdir "$dir/high.txt"
  hold_key Right
  wait_game_exit 60
  expect_eq "exit status when the record cannot be saved" 1 "$GAME_EXIT"
  expect_eq "stdout" "Error opening high score file high.txt x" "$(cat "$dir/stdout"; printf x)"
}

run_case whole_game whole_game
run_case no_record_no_save no_record_no_save
run_case unsaveable_record unsaveable_record
e2e_finish
