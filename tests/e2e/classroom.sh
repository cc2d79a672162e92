#!/usr/bin/env bash
# What a class needs of the real game: another window taking the keyboard
# pauses a game in play and says so, and only Left plays on; a game ended by
# the screen holding 24 words says why; a --seed challenge shows its name in
# the pace's strip, beside a pace badge or on its own.
#   tests/e2e/classroom.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

STATUS_INSIDE=240x140+530+350     # the status card, inside its frame
AWAY_INSIDE=360x150+80+225        # the overlay card over the play area, inside its rim
STRIP=260x18+520+501

# Another client's window, given the keyboard: the game's window loses it.
take_the_keyboard() {
  xmessage -name vortle-other -geometry 200x60+600+10 "the teacher needs you" &
  HELPER_PIDS+=($!)
  # An Xt client does not name its process on its window: found by its name.
  poll_until 10 other_window_shown || fail "no window of the other client"
  OTHER=$(xdotool search --onlyvisible --classname '^vortle-other$' | head -n 1)
  wait_until 10 "the other window to take the keyboard" other_has_the_keyboard
}

other_window_shown() {
  xdotool search --onlyvisible --classname '^vortle-other$' >/dev/null
}

other_has_the_keyboard() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" == "$OTHER" ] && return 0
  xdotool windowfocus --sync "$OTHER" 2>/dev/null
  [ "$(xdotool getwindowfocus 2>/dev/null)" == "$OTHER" ]
}

shows_away_card() {
  shot away
  region_matches "$SHOT" "$AWAY_INSIDE" "$GAME_DIR/images/paused_away.tga" 360x150+20+25
}

shows_status() {
  shot status
  region_matches "$SHOT" "$STATUS_INSIDE" "$GAME_DIR/images/$1.tga" 240x140+10+10
}

keyboard_taken_pauses() {
  local dir=$CASE_DIR/game before after
  make_workdir "$dir"
  write_words "$dir" TOE
  start_game "$dir"
  xdotool key Left
  wait_until 10 "the game in play" shows_status playing
  sleep 2
  take_the_keyboard
  wait_until 10 "the card saying the game paused while the child was away" shows_away_card
  wait_until 5 "the paused status card" shows_status paused
  # The words wait: nothing moves in the play area while it is away.
  shot before
  before=$SHOT
  sleep 2
  shot after
  after=$SHOT
  same_region "$before" "$after" 480x480+20+20 || fail "the play area changed while paused"

  # Coming back to the window plays nothing on, nor does a click in the
  # play area (wine makes its window active again only on a click), nor a
  # typed word.
  wait_until 10 "the keyboard back on the game's window" focus_on_game
  click 250 250
  type_word toe
  sleep 1
  shows_away_card || fail "the game went on without Left"
  hold_key Left
  wait_until 10 "Left to play on" shows_status playing
  shows_away_card && fail "the away card is still shown after Left"
  quit_game
}

# One-letter words landing side by side on the floor, 21 to a row: the pile
# stays far below the markers, and the 24th to land ends the game.
screen_full_says_why() {
  local dir=$CASE_DIR/game
  make_workdir "$dir"
  write_words "$dir" X
  start_game "$dir" SPEED=12
  xdotool key Left
  wait_until 60 "the game to end with 24 words on the screen" shows_status endGame_full
  # The usual card is not the one shown.
  shows_status endGame && fail "the pile's game-over card shows for a full screen"
  quit_game
}

# The strip's card with the name's tiles over it: where the name is, the
# screen differs from the bare card; the label (or the pace's name) is the
# card's own.
seed_shows_its_name() {
  local dir=$CASE_DIR/game
  make_workdir "$dir"
  write_words "$dir" TOE
  GAME_ARGS=(--seed "5B Monday")
  start_game "$dir"
  GAME_ARGS=()
  shot alone
  expect_region "$SHOT" 60x10+530+505 "$dir/images/challenge_wide.tga" 60x10+10+4 "the challenge's label"
  region_matches "$SHOT" 80x10+600+505 "$dir/images/challenge_wide.tga" 80x10+80+4 &&
    fail "no name on the challenge's card"
  quit_game

  GAME_ARGS=(--seed "5B Monday" --pace gentle)
  start_game "$dir"
  GAME_ARGS=()
  shot beside
  expect_region "$SHOT" 110x10+530+505 "$dir/images/pace_gentle.tga" 110x10+10+4 "the pace's name"
  expect_region "$SHOT" 14x10+652+505 "$dir/images/challenge_narrow.tga" 14x10+2+4 "the challenge's flag"
  region_matches "$SHOT" 80x10+668+505 "$dir/images/challenge_narrow.tga" 80x10+18+4 &&
    fail "no name beside the pace badge"
  quit_game
}

run_case keyboard_taken_pauses keyboard_taken_pauses
run_case screen_full_says_why screen_full_says_why
run_case seed_shows_its_name seed_shows_its_name
e2e_finish
