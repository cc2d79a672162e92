#!/usr/bin/env bash
# The keyboard under the play picture with the real game: F2 shows it and
# the window grows; each layout puts its caps where its keys are; the next
# key is lit as words fall and are typed, Shift and dead keys with it. The
# X server's layout is switched with setxkbmap, and the game reads it.
#   tests/e2e/on_screen_keyboard.sh path/to/vortle [SCREENSHOT_DIR]
# With SCREENSHOT_DIR, the shown keyboard of each layout is kept there as
# keyboard-LAYOUT.png (the README's pictures).
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
command -v setxkbmap >/dev/null || {
  echo "missing tool: setxkbmap (run scripts/install-deps.sh)" >&2
  exit 2
}
KEEP_DIR=${2:-}
# Room for the taller window at --scale 2 without a window manager to shrink it.
E2E_SCREEN=2048x1600
e2e_init "$1"
[ -z "$KEEP_DIR" ] || { mkdir -p "$KEEP_DIR" && KEEP_DIR=$(cd "$KEEP_DIR" && pwd); }

# The keyboard's geometry, as src/ui/OnScreenKeyboard draws it: caps of
# 32 x 30 every 34 pixels along a row and 32 down, from (20, 610); each
# row's first key after its Tab, Caps Lock or Shift room, in quarter keys.
ROW_START_QUARTERS=(0 6 7 5)
cap_x() { echo $((20 + ROW_START_QUARTERS[$1] * 34 / 4 + $2 * 34)); }
cap_y() { echo $((610 + $1 * 32)); }

use_layout() {
  setxkbmap -display "$DISPLAY" -layout "$1" || fail "setxkbmap could not switch to $1"
}

press_f2() {
  xdotool key F2
}

window_is() {
  WAIT_SEEN=$(window_size)
  [ "$WAIT_SEEN" == "$1" ]
}

# cap_shows SHOT ROW COLUMN TILE CAP [FUZZ%]: the key's cap is images/CAP.tga
# with images/TILE.tga over its upper left, as the game draws a letter key.
cap_shows() {
  local shot=$1 x y expected=$CASE_DIR/cap-$4-on-$5.png fuzz=${6:-3}
  x=$(cap_x "$2" "$3")
  y=$(cap_y "$2")
  [ -s "$expected" ] || blended_reference "$GAME_DIR/images/$5.tga" 23x25+1+2 \
    "$GAME_DIR/images/$4.tga" "$expected"
  region_matches "$shot" "23x25+$((x + 1))+$((y + 2))" "$expected" 23x25+0+0 "$fuzz"
}

# lit SHOT X Y: the cap whose corner is at (X, Y) is the lit one: near-black
# inside its gold frame, right of where its tile goes.
lit() {
  local rgb
  # pixels keeps each screenshot's raw bytes; a shot taken again under the
  # same name is read afresh.
  rm -f "${1%.png}.rgb"
  rgb=($(pixels "$1" "$(($2 + 27)),$(($3 + 5))"))
  [ $((rgb[0] + rgb[1] + rgb[2])) -lt 120 ]
}

key_lit() { shot lit; lit "$SHOT" "$(cap_x "$1" "$2")" "$(cap_y "$1")"; }

# The right Shift: from the end of row 3 (eleven keys after 5 quarters).
right_shift_lit() { shot shift; lit "$SHOT" $((20 + 49 * 34 / 4)) "$(cap_y 3)"; }
left_shift_lit() { shot shift; lit "$SHOT" 20 "$(cap_y 3)"; }

# keyboard_of LAYOUT A_ROW A_COLUMN Q_ROW Q_COLUMN: on that layout F2 shows
# the keyboard under the unchanged play picture, with A and Q in their places.
keyboard_of() {
  local layout=$1 dir=$CASE_DIR/$1
  make_workdir "$dir"
  write_words "$dir" TOE
  use_layout "$layout"
  start_game "$dir"
  expect_eq "the window before F2" 800x600 "$(window_size)"
  shot before
  local before=$SHOT
  press_f2
  wait_until 10 "the window to grow to 800 x 780" window_is 800x780
  sleep 0.5
  shot shown
  same_region "$before" "$SHOT" 800x600+0+0 || fail "the play picture changed with the keyboard ($SHOT)"
  cap_shows "$SHOT" "$2" "$3" a key_little || fail "A is not at row $2, column $3 on $layout ($SHOT)"
  cap_shows "$SHOT" "$4" "$5" q key_little || fail "Q is not at row $4, column $5 on $layout ($SHOT)"
  [ -z "$KEEP_DIR" ] || convert "$SHOT" -strip "$KEEP_DIR/keyboard-${layout/gb/uk}.png"
  press_f2
  wait_until 10 "the window to shrink back to 800 x 600" window_is 800x600
  quit_game
}

f2_shows_each_layout() {
  keyboard_of us 2 0 1 0
  keyboard_of fr 1 0 2 0
}

# The other layouts' pictures, for the README only.
other_layouts_for_the_readme() {
  keyboard_of gb 2 0 1 0
  keyboard_of de 2 0 1 0
  keyboard_of es 2 0 1 0
}

# play_with_keyboard DIR WORD: a game of WORD started with the keyboard shown.
play_with_keyboard() {
  make_workdir "$1"
  write_words "$1" "$2"
  start_game "$1" SPEED=2
  press_f2
  wait_until 10 "the window to grow" window_is 800x780
  hold_key Right
}

# With TOE falling T is lit; after T, O; a wrong letter lights Backspace.
the_next_key_is_lit() {
  use_layout us
  play_with_keyboard "$CASE_DIR/run" TOE
  wait_until 20 "T to be lit" key_lit 1 4
  xdotool type t
  wait_until 10 "O to be lit after T" key_lit 1 8
  key_lit 1 4 && fail "T is still lit ($SHOT)"
  xdotool type x
  wait_until 10 "Backspace to be lit after a wrong letter" eval 'shot bs; lit "$SHOT" $((20 + 52 * 34 / 4)) 610'
  quit_game
}

# ! needs Shift on a US keyboard: the 1 key and the right Shift, the key
# being on the left hand. On AZERTY 1 needs Shift too.
a_symbol_lights_shift() {
  use_layout us
  play_with_keyboard "$CASE_DIR/us" 'A!'
  wait_until 20 "A to be lit" key_lit 2 0
  xdotool type a
  wait_until 10 "the 1 key to be lit for !" key_lit 0 1
  right_shift_lit || fail "the right Shift is not lit for ! ($SHOT)"
  left_shift_lit && fail "the left Shift is lit for ! ($SHOT)"
  quit_game
  use_layout fr
  play_with_keyboard "$CASE_DIR/fr" 'A1'
  wait_until 20 "A to be lit" key_lit 1 0
  xdotool type a
  wait_until 10 "the & key to be lit for 1" key_lit 0 1
  right_shift_lit || fail "the right Shift is not lit for 1 on AZERTY ($SHOT)"
  quit_game
}

# On AZERTY é has its own key; ê is the ^ dead key, and E once it is down.
accents_on_azerty() {
  use_layout fr
  play_with_keyboard "$CASE_DIR/run" 'ÉÊ'
  wait_until 20 "the é key to be lit" key_lit 0 2
  xdotool type é
  wait_until 10 "the ^ dead key to be lit for Ê" key_lit 1 10
  xdotool key dead_circumflex
  wait_until 10 "E to be lit after the dead key" key_lit 1 2
  key_lit 1 10 && fail "the dead key is still lit ($SHOT)"
  quit_game
}

# --scale 2: the window grows to twice the taller picture, each game pixel
# still a sharp 2 x 2 square.
scaled_window_grows() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" TOE
  use_layout us
  GAME_ARGS=(--scale 2)
  start_game "$dir"
  GAME_ARGS=()
  expect_eq "the window at --scale 2" 1600x1200 "$(window_size)"
  press_f2
  wait_until 10 "the window to grow to 1600 x 1560" window_is 1600x1560
  sleep 0.5
  half_shot scaled
  cap_shows "$SHOT" 2 0 a key_little || fail "A is not in its place at --scale 2 ($BIG_SHOT)"
  quit_game
}

# Fullscreen keeps the display: the 4:3 picture fills its width, the taller
# one its height, with black bars beside it.
fullscreen_fits_the_taller_picture() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" TOE
  use_layout us
  start_window_manager
  GAME_ARGS=(--fullscreen)
  FIRST_FRAME_REGION=20x20+1000+800
  start_game "$dir"
  GAME_ARGS=()
  wait_until 10 "the window manager to make the window fullscreen" window_is 2048x1600
  shot before
  [ "$(colours "$SHOT" 150x1000+20+300)" != "0 0 0" ] || fail "the 4:3 picture does not fill the width ($SHOT)"
  press_f2
  # 1600 high and 1600 x 800 / 780 = 1641 wide, from x 203.
  wait_until 10 "bars beside the taller picture" eval 'shot after; [ "$(colours "$SHOT" 150x1000+20+300)" == "0 0 0" ]'
  expect_eq "the fullscreen window" 2048x1600 "$(window_size)"
  convert "$SHOT" -crop 1641x1600+203+0 +repage -filter point -resize 800x780! -depth 8 "$CASE_DIR/fitted.png"
  cap_shows "$CASE_DIR/fitted.png" 1 4 t key_index 12 ||
    fail "the keyboard is not fitted into the display ($SHOT)"
  quit_game
}

run_case f2_shows_each_layout f2_shows_each_layout
run_case scaled_window_grows scaled_window_grows
run_case fullscreen_fits_the_taller_picture fullscreen_fits_the_taller_picture
[ -z "$KEEP_DIR" ] || run_case other_layouts_for_the_readme other_layouts_for_the_readme
run_case the_next_key_is_lit the_next_key_is_lit
run_case a_symbol_lights_shift a_symbol_lights_shift
run_case accents_on_azerty accents_on_azerty
e2e_finish
