#!/usr/bin/env bash
# What typing shows, with real keys: the letters typed so far lit on the
# falling word, a wrong letter marked in the input line from the one that made
# the text wrong, and both put right by Backspace and cleared by Return. Each
# look is taken with the game paused, so that the word cannot land meanwhile
# (E2E_KEEP=1 keeps the screenshots).
#   tests/e2e/typed_letters.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

PLAY=460x480+30+20
# The lit mark's gold frame and the wrong mark's white box, exactly as the
# pictures hold them: once the get-ready card has gone no other picture of the
# play area or the typing area has either colour.
LIT_GOLD="rgb(255,201,76)"
WRONG_BOX="rgb(242,245,252)"

# count_colour SHOT GEOMETRY COLOUR: how many pixels of the region are COLOUR.
count_colour() {
  convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

# letter_cell N: the input line's Nth letter tile (from 0).
letter_cell() {
  echo "23x25+$((25 + 23 * $1))+540"
}

# pause_and_look NAME: Left pauses; the screenshot shows what the last frame drew.
pause_and_look() {
  press_left_until "$1" paused
}

press_left_until() {
  local try
  for try in 1 2 3 4; do
    xdotool keydown Left
    sleep 0.1
    xdotool keyup Left
    shot "$1"
    status_is "$SHOT" "$2" && return 0
  done
  expect_status "$SHOT" "$2"
}

# The get-ready card (framed in the same gold) has gone and a word is there.
a_word_falls() {
  shot waiting
  [ "$(count_colour "$SHOT" "$PLAY" "$LIT_GOLD")" -eq 0 ] &&
    ! region_matches "$SHOT" 460x200+30+25 "$GAME_DIR/images/cloud_background.tga" 460x200+30+25
}

lit_and_wrong_letters() {
  local dir=$CASE_DIR/game lit
  make_workdir "$dir"
  write_words "$dir" SKATEBOARD
  start_game "$dir"
  press_left_until started playing
  wait_until 15 "the first word to fall" a_word_falls
  shot unlit
  expect_eq "gold pixels before typing" 0 "$(count_colour "$SHOT" "$PLAY" "$LIT_GOLD")"

  type_word skat
  sleep 0.2
  pause_and_look lit
  lit=$(count_colour "$SHOT" "$PLAY" "$LIT_GOLD")
  # Each lit letter's frame is 2 pixels wide around a 21 x 23 cell: 160
  # pixels, of which the letter's rim and shadow cover some.
  [ "$lit" -ge $((4 * 80)) ] && [ "$lit" -le $((4 * 160)) ] ||
    fail "four lit letters on SKATEBOARD, $lit gold pixels ($SHOT)"
  expect_eq "wrong marks in the line" 0 "$(count_colour "$SHOT" 400x25+25+540 "$WRONG_BOX")"

  press_left_until typing playing
  type_word w
  sleep 0.2
  pause_and_look wrong
  expect_eq "gold pixels with SKATW typed" 0 "$(count_colour "$SHOT" "$PLAY" "$LIT_GOLD")"
  local cell
  for cell in 0 1 2 3; do
    expect_eq "wrong marks on letter $cell" 0 "$(count_colour "$SHOT" "$(letter_cell $cell)" "$WRONG_BOX")"
  done
  [ "$(count_colour "$SHOT" "$(letter_cell 4)" "$WRONG_BOX")" -ge 60 ] ||
    fail "the W, fifth letter of SKATW, is not boxed as wrong ($SHOT)"

  press_left_until typing-again playing
  xdotool key BackSpace
  type_word e
  sleep 0.2
  pause_and_look right-again
  expect_eq "wrong marks after Backspace" 0 "$(count_colour "$SHOT" 400x25+25+540 "$WRONG_BOX")"
  local four=$lit
  lit=$(count_colour "$SHOT" "$PLAY" "$LIT_GOLD")
  [ "$lit" -gt "$four" ] && [ "$lit" -le $((5 * 160)) ] ||
    fail "five lit letters after SKATE, $lit gold pixels against $four for SKAT ($SHOT)"

  press_left_until clearing playing
  type_word x
  xdotool key Return
  sleep 0.2
  pause_and_look cleared
  expect_eq "gold pixels after Return" 0 "$(count_colour "$SHOT" "$PLAY" "$LIT_GOLD")"
  expect_eq "wrong marks after Return" 0 "$(count_colour "$SHOT" 400x25+25+540 "$WRONG_BOX")"
  quit_game
}

run_case lit_and_wrong_letters lit_and_wrong_letters
e2e_finish
