#!/usr/bin/env bash
# Playing the real game: Left starts, words spawn and fall, a typed word
# explodes and scores, Left pauses and resumes, Right starts a new game.
# Every category of the word list holds only CAT, so whatever falls is CAT.
#   tests/e2e/play.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The play area inside the borders, less the two markers at its top corners.
PLAY=460x480+30+20
OVERLAY=400x200+60+200
HELP_BUTTON=(570 278)

# overlay_shown SHOT NAME: images/NAME.tga over the clouds at (60, 200).
overlay_shown() {
  local expected=$CASE_DIR/overlay-$2.png
  [ -s "$expected" ] || blended_reference "$GAME_DIR/images/cloud_background.tga" "$OVERLAY" \
    "$GAME_DIR/images/$2.tga" "$expected"
  region_matches "$1" "$OVERLAY" "$expected" 400x200+0+0 2
}

# The play area moves between two screenshots taken a moment apart.
play_area_moves() {
  shot moving-a
  local a=$SHOT
  sleep 0.2
  shot moving-b
  ! same_region "$a" "$SHOT" "$PLAY"
}

word_falling_after_get_ready() {
  shot waiting
  ! overlay_shown "$SHOT" get_ready && play_area_moves
}

# At normal speed: the start screen, Left to play, a word falls; typing it
# blows it up and scores its three letters, and the explosion plays out; with
# the next word falling, Left pauses (nothing moves, the paused picture shows)
# and resumes.
normal_game() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" CAT
  calibrate_digits
  start_game "$dir"

  shot start
  expect_status "$SHOT" startImg
  overlay_shown "$SHOT" begin || fail "no begin overlay on the start screen ($SHOT)"
  expect_eq "score bar at start (score best words typed)" "0 0 0 0" "$(score_bar "$SHOT")"

  press_left_until started playing
  overlay_shown "$SHOT" get_ready || fail "no get-ready overlay after Left ($SHOT)"

  wait_until 15 "the first word to fall (get-ready overlay gone, play area moving)" word_falling_after_get_ready
  type_word cat
  # Help hides the words but not the explosions, and words may come and go
  # meanwhile: over the help page, only the explosion shows.
  click "${HELP_BUTTON[@]}"
  # Words are counted as they spawn: the next may have come meanwhile.
  # Typed too late for this word, the text waits for the next, which it
  # destroys as it appears.
  wait_until 12 "the score bar to count the typed word (score 3, typed 1)" score_bar_matches '^3 0 [0-9]+ 1$'
  ! help_page_alone "$SHOT" || fail "no explosion where the word was typed ($SHOT)"
  wait_until 5 "the explosion to finish, leaving the help page alone" help_page_alone_now
  click "${HELP_BUTTON[@]}"

  wait_until 10 "the next word to fall" play_area_moves
  press_left_until paused-a paused
  local paused_a=$SHOT
  sleep 0.5
  shot paused-b
  same_region "$paused_a" "$SHOT" "$PLAY" || fail "the play area changed while paused ($paused_a, $SHOT)"
  press_left_until resumed playing
  # The word seen falling may have landed before the pause on a slow machine;
  # then the next one, due within five seconds of play, is what moves.
  wait_until 10 "words moving again after Left resumed" play_area_moves
  quit_game
}

help_page_alone() {
  region_matches "$1" "$PLAY" "$GAME_DIR/images/help_instructions.tga" 460x480+10+0
}

help_page_alone_now() {
  shot after
  help_page_alone "$SHOT"
}

# Sped up four times, started with Right: a word typed ahead is destroyed as
# soon as it appears; words spawn, fall and pile up; Right starts a new game,
# which clears the pile and the counts and shows the get-ready overlay.
right_starts_new_games() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" CAT
  calibrate_digits
  start_game "$dir" SPEED=4
  type_word cat
  hold_key Right
  shot started
  expect_status "$SHOT" playing
  wait_until 10 "the word typed ahead to score on its first appearance" score_bar_matches '^3 0 [0-9]+ 1$'
  wait_until 20 "five words spawned" five_words_spawned
  # A word on the floor: the bottom of the play area is no longer clouds.
  ! region_matches "$SHOT" 460x25+30+475 "$dir/images/cloud_background.tga" 460x25+30+475 ||
    fail "words were spawned but none lies on the floor ($SHOT)"

  # Held, Right starts a new game in every frame: whatever the frames' pace,
  # each shows the pile gone and the counts started again from nothing (or
  # a word spawned in that very frame, counted and at the top). On a slow
  # machine the pile may have ended the game first, making 3 the best score.
  xdotool keydown Right
  poll_until 10 new_game_shown
  local shown=$?
  xdotool keyup Right
  [ "$shown" == 0 ] || fail "the pile and the counts after Right ($SHOT)" \
    "expected: the floor clear, score bar 0 0 0 0 or 0 3 0 0 (or a first new word counted)" "seen:     $WAIT_SEEN"
  expect_status "$SHOT" playing
  if [[ "$(score_bar "$SHOT")" =~ ^0\ [03]\ 0\ 0$ ]]; then
    overlay_shown "$SHOT" get_ready || fail "no get-ready overlay after Right ($SHOT)"
  fi
  quit_game
}

new_game_shown() {
  shot restarted
  WAIT_SEEN="score bar $(score_bar "$SHOT")"
  region_matches "$SHOT" 460x25+30+475 "$GAME_DIR/images/cloud_background.tga" 460x25+30+475 ||
    WAIT_SEEN+=", a word on the floor"
  [[ "$WAIT_SEEN" =~ ^score\ bar\ 0\ [03]\ [01]\ 0$ ]]
}

five_words_spawned() {
  shot pile
  WAIT_SEEN=$(score_bar "$SHOT")
  local words=${WAIT_SEEN#* * }
  words=${words%% *}
  [ -n "$words" ] && [ "$words" != "?" ] && [ "$words" -ge 5 ]
}

run_case normal_game normal_game
run_case right_starts_new_games right_starts_new_games
e2e_finish
