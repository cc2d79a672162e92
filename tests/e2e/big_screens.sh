#!/usr/bin/env bash
# Big screens: the real game at --scale 2, in --fullscreen and at --scale auto
# on a 3840 x 2160 screen (and others of their own). The picture is the
# 800 x 600 one scaled up, and clicks land where things are drawn.
#   tests/e2e/big_screens.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=3840x2160
e2e_init "$@"

# expect_fixed_window WxH WHAT: the game's window is WxH and cannot be resized
# (its largest size is its size).
expect_fixed_window() {
  expect_eq "size of $2" "$1" "$(window_size)"
  local hints
  hints=$(xprop -id "$WID" WM_NORMAL_HINTS)
  grep -q "maximum size: ${1/x/ by }" <<<"$hints" || fail "$2 can be resized" "$hints"
}

# Game pixels of the buttons' hot spots and of one category's check box.
OPTIONS_BUTTON=(600 238)
HELP_BUTTON=(570 278)
ABOUT_BUTTON=(575 320)
ANIMALS_BOX=(756 320)
ANIMALS_MARK=20x15+746+314

# -------------------------------------------------------------- helpers ----

# at_scale N X Y: game pixel (X, Y) as the window pixel at the middle of its
# N x N square.
at_scale() {
  echo "$(($2 * $1 + $1 / 2)) $(($3 * $1 + $1 / 2))"
}

# The panels' pictures where the game draws them, in a shot of game pixels.
options_open_in() { region_matches "$1" 225x300+520+220 "$GAME_DIR/images/options_open.tga" 225x300+0+0; }
options_closed_in() { region_matches "$1" 260x40+520+220 "$GAME_DIR/images/options.tga" 260x40+0+0; }
help_open_in() { region_matches "$1" 260x40+520+260 "$GAME_DIR/images/help_open.tga" 260x40+0+0; }
help_closed_in() { region_matches "$1" 260x40+520+260 "$GAME_DIR/images/help.tga" 260x40+0+0; }
about_open_in() { region_matches "$1" 260x220+520+300 "$GAME_DIR/images/about_open.tga" 260x220+0+0; }
about_closed_in() { region_matches "$1" 260x40+520+300 "$GAME_DIR/images/about.tga" 260x40+0+0; }

# animals_marked SHOT: the round box's dot shows in the Animals box.
animals_marked() {
  local marked=$CASE_DIR/animals-marked.png
  [ -s "$marked" ] || blended_reference "$GAME_DIR/images/options_open.tga" 20x15+226+94 \
    "$GAME_DIR/images/radio_dot.tga" "$marked"
  region_matches "$1" "$ANIMALS_MARK" "$marked" 20x15+0+0 2
}

# A fresh screenshot (scaled down by half when $SCALE is 2) shows it.
SCALE=1
scene_shows() {
  if [ "$SCALE" == 2 ]; then half_shot "$1"; else shot "$1"; fi
  "$2" "$SHOT"
}

# press N X Y: a click on game pixel (X, Y) of a window at scale N.
press() {
  # shellcheck disable=SC2046
  click $(at_scale "$1" "$2" "$3")
}

# Status picture of the game in a shot of game pixels.
press_left_until_playing() {
  local try
  for try in 1 2 3 4; do
    xdotool keydown Left
    sleep 0.1
    xdotool keyup Left
    scene_shows "started-$try" true
    status_is "$SHOT" playing && return 0
  done
  fail "Left did not start the game ($SHOT)"
}

# The play area moves between two screenshots a moment apart.
play_area_moves() {
  scene_shows moving-a true
  local a=$SHOT
  sleep 0.2
  scene_shows moving-b true
  ! same_region "$a" "$SHOT" 460x480+30+20
}

# pixels_differing A B: differing_pixels, for two pictures that must be the
# same size (compare's complaint about sizes would read as 0).
pixels_differing() {
  local a b
  a=$(identify -format %wx%h "$1")
  b=$(identify -format %wx%h "$2")
  [ "$a" == "$b" ] || fail "pictures of different sizes compared: $1 ($a), $2 ($b)"
  differing_pixels "$1" "$2"
}

# --------------------------------------------------------------- cases ----

# The same walk through the panels at scale 1 and at scale 2: the start
# screen, Options opened by its button, Animals chosen, Help and About. At
# scale 2 every click is on the doubled place, the buttons' edges included,
# and each screen scaled down by half is the scale-1 screen.
#
# The presses just off a button prove it is missed: a missed press leaves the
# next press on the button to open its panel; had it hit, the next press would
# close it again.
panels_at() {
  local n=$1 dir=$CASE_DIR/run-$1
  SCALE=$n
  make_workdir "$dir"
  GAME_ARGS=()
  [ "$n" == 1 ] || GAME_ARGS=(--scale "$n")
  start_game "$dir"
  GAME_ARGS=()
  expect_fixed_window "$((800 * n))x$((600 * n))" "the window at scale $n"

  scene_shows "start-$n" true
  # Options: first window pixel left of its hot spot, then its top-left one.
  click $((527 * n - 1)) $((226 * n))
  click $((527 * n)) $((226 * n))
  wait_until 10 "Options to open at scale $n" scene_shows "options-$n" options_open_in
  press "$n" "${ANIMALS_BOX[@]}"
  wait_until 10 "Animals to be chosen at scale $n" scene_shows "animals-$n" animals_marked
  # Closed by its bottom-right pixel; the pixel beyond misses.
  click $((676 * n - 1)) $((252 * n - 1))
  click $((676 * n)) $((252 * n))
  # Help: the pixel above-left of its hot spot misses, its top-left corner
  # opens it (which Help does only once Options is closed).
  click $((530 * n - 1)) $((269 * n - 1))
  click $((530 * n)) $((269 * n))
  wait_until 10 "Help to open at scale $n" scene_shows "help-$n" help_open_in
  # Closed by its bottom-right pixel; the pixel beyond misses.
  click $((614 * n - 1)) $((289 * n - 1))
  click $((614 * n)) $((289 * n))
  press "$n" "${ABOUT_BUTTON[@]}"
  wait_until 10 "About to open at scale $n" scene_shows "about-$n" about_open_in
  press "$n" "${ABOUT_BUTTON[@]}"
  wait_until 10 "About to close at scale $n" scene_shows "closed-$n" about_closed_in
  options_closed_in "$SHOT" && help_closed_in "$SHOT" ||
    fail "a panel is still open at scale $n ($SHOT)"
  quit_game
}

scale_2_panels_and_picture() {
  panels_at 1
  panels_at 2
  local scene n report=""
  for scene in start options animals help about closed; do
    n=$(pixels_differing "$CASE_DIR/$scene-1.png" "$CASE_DIR/$scene-2.png")
    report+="$scene: $n; "
    [ "$n" == 0 ] || fail "the $scene screen at scale 2, scaled down by half, differs from scale 1 in $n pixels" \
      "scale 1: $CASE_DIR/$scene-1.png, scale 2 halved: $CASE_DIR/$scene-2.png"
  done
  note "pixels differing from scale 1 after halving: $report"
  # The screens do differ from each other, so a comparison can fail.
  n=$(pixels_differing "$CASE_DIR/start-1.png" "$CASE_DIR/options-2.png")
  [ "$n" -gt 1000 ] || fail "the start screen and the Options screen look alike ($n pixels differ)"
  # Sharp: a whole factor makes every game pixel a 2 x 2 square of one colour,
  # so sampling one pixel of each square gives the scale-1 screen as well.
  convert "$CASE_DIR/about-2-big.png" -sample 50% -depth 8 "$CASE_DIR/about-2-sampled.png"
  n=$(pixels_differing "$CASE_DIR/about-1.png" "$CASE_DIR/about-2-sampled.png")
  [ "$n" == 0 ] || fail "the About screen at scale 2 is not made of 2 x 2 squares of the scale-1 pixels ($n differ)"
}

# A game at scale 2 plays as at scale 1: Left starts it, a word falls, typing
# it scores its three letters, Escape ends the game with status 0.
scale_2_typing() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" CAT
  calibrate_digits
  SCALE=2
  GAME_ARGS=(--scale 2)
  start_game "$dir"
  GAME_ARGS=()
  scene_shows start true
  expect_status "$SHOT" startImg
  expect_eq "score bar at start (score best words typed)" "0 0 0 0" "$(score_bar "$SHOT")"
  press_left_until_playing
  wait_until 15 "the first word to fall" play_area_moves
  type_word cat
  wait_until 12 "the score bar to count the typed word (score 3, typed 1)" half_score_bar_matches '^3 0 [0-9]+ 1$'
  quit_game
}

half_score_bar_matches() {
  half_shot score-bar
  WAIT_SEEN=$(score_bar "$SHOT")
  [[ "$WAIT_SEEN" =~ $1 ]]
}

# Fullscreen with a window manager on the 3840 x 2160 screen: the picture is
# 2880 x 2160 (factor 3.6), centred between black bars of 480 pixels; it is
# the scale-1 picture scaled up. A press on a bar is no click; a press on the
# Options button, mapped through the same fit, opens Options.
fullscreen_letterboxed() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  start_window_manager
  # The scale-1 screens to compare with, in the same window manager.
  start_game "$dir"
  shot start-1
  local start1=$SHOT
  click "${OPTIONS_BUTTON[@]}"
  SCALE=1
  wait_until 10 "Options to open at scale 1" scene_shows options-1 options_open_in
  local options1=$SHOT
  quit_game

  GAME_ARGS=(--fullscreen)
  FIRST_FRAME_REGION=20x20+1900+1000
  start_game "$dir"
  GAME_ARGS=()
  wait_until 10 "the window manager to make the window fullscreen" window_is 3840x2160
  shot fullscreen
  local full=$SHOT
  local bar
  for bar in 480x2160+0+0 480x2160+3360+0; do
    [ "$(colours "$full" "$bar")" == "0 0 0" ] || fail "the bar $bar is not all black ($full)"
  done
  # The picture reaches the bars: its border is in its first and last columns
  # and rows.
  local edge
  for edge in 1x2160+480+0 1x2160+3359+0 2880x1+480+0 2880x1+480+2159; do
    [[ "$(colours "$full" "$edge")" != *"0 0 0"* ]] ||
      fail "the picture's edge $edge has black in it: not where the picture should be ($full)"
  done
  expect_fitted "$full" "$start1" start

  # The bar level with the Options button, then the button through the fit:
  # Options opens (a bar press taken as a click on the button would make the
  # second press close it again).
  click 240 859
  click $((480 + 600 * 36 / 10 + 1)) $((238 * 36 / 10 + 1))
  wait_until 10 "Options to open in fullscreen" fullscreen_options_open
  expect_fitted "$SHOT" "$options1" options
  quit_game
}

window_is() {
  WAIT_SEEN=$(window_size)
  [ "$WAIT_SEEN" == "$1" ]
}

fullscreen_options_open() {
  shot fullscreen-options
  convert "$SHOT" -crop 2880x2160+480+0 +repage -filter point -resize 800x600! -depth 8 "$CASE_DIR/fullscreen-options-small.png"
  options_open_in "$CASE_DIR/fullscreen-options-small.png"
}

# expect_fitted SHOT SCALE1_SHOT NAME: the fullscreen picture is the scale-1
# screen stretched by 3.6 with nearest-pixel sampling: each window pixel shows
# the game pixel under its centre. Pictures the game itself stretches may pick
# a neighbouring texel at a texel's edge, so a few pixels may differ.
expect_fitted() {
  local expected=$CASE_DIR/$3-expected.png n total=$((3840 * 2160))
  convert "$2" -filter point -resize 2880x2160! -background black -gravity center -extent 3840x2160 \
    -depth 8 "$expected"
  n=$(pixels_differing "$1" "$expected")
  note "fullscreen $3: $n of $total pixels differ from the scale-1 screen stretched by 3.6"
  [ "$n" -le $((total / 1000)) ] ||
    fail "the fullscreen $3 screen is not the scale-1 screen centred and stretched: $n pixels differ" \
      "seen: $1, expected: $expected"
}

# auto_scale_on SIZE WITH_WM EXPECTED_WINDOW: --scale auto on a screen of its
# own of SIZE, with openbox or without, opens a window of EXPECTED_WINDOW.
auto_scale_on() {
  local size=$1 wm=$2 expected=$3 dir=$CASE_DIR/run-$1-$2 display=$DISPLAY
  xvfb_start "$CASE_DIR" "$size" || fail "could not start Xvfb with a $size screen"
  HELPER_PIDS+=("$XVFB_PID")
  [ "$wm" == openbox ] && start_window_manager
  make_workdir "$dir"
  GAME_ARGS=(--scale auto)
  start_game "$dir"
  GAME_ARGS=()
  expect_fixed_window "$expected" "--scale auto's window on a $size screen ($wm)"
  note "$size ($wm): $(grep '^Scale' "$GAME_DIR/stderr")"
  quit_game
  export DISPLAY=$display
}

# --scale auto picks the largest whole factor whose window fits the screen:
# 1 on 1920 x 1080 (1600 x 1200 is too tall), 3 on 3840 x 2160. A window
# manager's frame counts: 1600 x 1200 fits a bare 1600 x 1220 screen but not
# with openbox's frame, 21 pixels tall.
auto_scale() {
  auto_scale_on 1920x1080 bare 800x600
  auto_scale_on 3840x2160 bare 2400x1800
  auto_scale_on 3840x2160 openbox 2400x1800
  auto_scale_on 1600x1220 bare 1600x1200
  auto_scale_on 1600x1220 openbox 800x600
}

# Window options the game cannot use stop it with one usage line and status
# 2, before SDL starts: with no display at all, opening a window would fail
# with status 1 instead.
refused_window_options() {
  local args status
  for args in "--scale 5" "--scale" "--scale=1.5" "--scale 2 --fullscreen" "--fullscreen --fullscreen"; do
    status=0
    # shellcheck disable=SC2086
    (cd "$CASE_DIR" && env -u DISPLAY "$VORTLE" $args >out 2>err) || status=$?
    expect_eq "status of vortle $args" 2 "$status"
    expect_eq "lines on stderr of vortle $args" 1 "$(wc -l <"$CASE_DIR/err")"
    grep -q '^vortle: .*; usage: vortle \[--scale N|auto | --fullscreen' "$CASE_DIR/err" ||
      fail "no usage line for vortle $args" "$(cat "$CASE_DIR/err")"
    expect_eq "stdout of vortle $args" "" "$(cat "$CASE_DIR/out")"
  done
}

run_case refused_window_options refused_window_options
run_case scale_2_panels_and_picture scale_2_panels_and_picture
run_case scale_2_typing scale_2_typing
run_case fullscreen_letterboxed fullscreen_letterboxed
run_case auto_scale auto_scale
e2e_finish
