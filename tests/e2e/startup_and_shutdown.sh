#!/usr/bin/env bash
# Start-up and shutdown of the real game: its window, its messages and exit
# statuses when files are missing, how it ends (Escape, SIGTERM, SIGINT), and
# that a picture lands on exactly the pixels it is drawn on.
#   tests/e2e/startup_and_shutdown.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The window is titled Vortle, is 800 x 600 and cannot be resized; OpenGL is
# reported on stderr; a complete working folder prints nothing on stdout; held
# Escape ends the game with status 0.
window_and_escape() {
  make_workdir "$CASE_DIR/run"
  start_game "$CASE_DIR/run"
  expect_eq "window title" "Vortle" "$(xdotool getwindowname "$WID")"
  local info
  info=$(xwininfo -id "$WID")
  expect_eq "window width" "$WIN_W" "$(awk '/^ *Width:/ {print $2}' <<<"$info")"
  expect_eq "window height" "$WIN_H" "$(awk '/^ *Height:/ {print $2}' <<<"$info")"
  # Without a window manager nothing resizes a window, so its size hints are
  # what says it cannot be resized: smallest and largest size are its size.
  local hints
  hints=$(xprop -id "$WID" WM_NORMAL_HINTS)
  grep -q "minimum size: 800 by 600" <<<"$hints" || fail "no minimum size of 800 x 600" "$hints"
  grep -q "maximum size: 800 by 600" <<<"$hints" || fail "no maximum size of 800 x 600" "$hints"
  grep -q '^OpenGL 2.0 or greater supported: Version=.\+' "$GAME_DIR/stderr" ||
    fail "no OpenGL line on stderr" "$(cat "$GAME_DIR/stderr")"
  quit_game
  expect_eq "stdout of a start with every file present" "" "$(cat "$GAME_DIR/stdout")"
}

# A data file that cannot be opened stops the game with its message on stdout
# (ending in a space, no line feed) and status 1.
missing_data_files() {
  local row file how message dir
  while IFS='|' read -r file how message; do
    dir=$CASE_DIR/$file-$how
    make_workdir "$dir"
    rm -f "$dir/$file"
    [ "$how" == folder ] && mkdir "$dir/$file"
    start_game "$dir" NOWINDOW=1
    wait_game_exit 20
    expect_eq "exit status with $file $how" 1 "$GAME_EXIT"
    expect_eq "stdout with $file $how" "$message" "$(cat "$dir/stdout"; printf x)"
  done <<'EOF'
high.txt|missing|Error opening high score file high.txt x
words.txt|missing|Error opening word file words.txt x
high.txt|folder|Error opening high score file high.txt x
EOF
  # (The x marks where the output ends: the message ends in a space, no line feed.)
}

# Sound effects that cannot be loaded are reported, one line each in load
# order, and the game runs on; the music is not worth a word.
missing_sounds() {
  local removed expected dir
  while IFS='|' read -r removed expected; do
    dir=$CASE_DIR/without-$(tr -c 'a-z' '_' <<<"$removed")
    make_workdir "$dir"
    (cd "$dir/sounds" && rm -f $removed)
    start_game "$dir"
    # Still alive and listening: Help opens on a click.
    click 560 278
    wait_until 5 "the help page after a click on Help" help_page_shown
    quit_game
    expect_eq "stdout without $removed" "$(printf "$expected")" "$(cat "$dir/stdout")"
  done <<'EOF'
background_music.mp3|
*.wav *.mp3|Could not load sound sounds/score_sound.wav\nCould not load sound sounds/explode.wav\nCould not load sound sounds/lost_points.wav\nCould not load sound sounds/option_select.wav\n
EOF
}

help_page_shown() {
  shot help
  region_matches "$SHOT" 460x480+30+20 "$GAME_DIR/images/help_instructions.tga" 460x480+10+0
}

# SIGTERM and SIGINT end the game: it installs nothing that would swallow them
# (its window's close request is ignored, so the signals are the way out for a
# terminal or a session manager).
signals_end_the_game() {
  local signal number mask
  for signal in TERM INT; do
    make_workdir "$CASE_DIR/$signal"
    start_game "$CASE_DIR/$signal"
    number=$(kill -l "$signal")
    # The harness hands the signal over at its default; if it arrived ignored
    # this case would prove nothing.
    mask=$(awk '/^SigIgn:/ {print $2}' "/proc/$GAME_PID/status")
    (((16#$mask >> (number - 1)) & 1)) && fail "SIG$signal reached the game already ignored (SigIgn $mask): harness fault"
    kill "-$signal" "$GAME_PID"
    wait_game_exit 30
    [ "$GAME_EXIT" == $((128 + number)) ] || [ "$GAME_EXIT" == 0 ] ||
      fail "after SIG$signal" "expected: ended by the signal (status $((128 + number))) or status 0" "seen:     status $GAME_EXIT"
  done
}

# A picture drawn at [x, x + w) covers exactly pixels x .. x + w - 1, the right
# way up: the logo (drawn at 520, 20, 260 x 55) replaced by a green picture
# with a red 10 x 10 square in its top-left corner.
picture_on_exact_pixels() {
  local dir=$CASE_DIR/run green="32 192 64" red="224 16 16"
  make_workdir "$dir"
  write_tga "$dir/images/logo.tga" -size 260x55 xc:'rgb(32,192,64)' \
    -fill 'rgb(224,16,16)' -draw 'rectangle 0,0 9,9'
  start_game "$dir"
  shot logo
  expect_eq "colours of the red corner (520..529, 20..29)" "$red" "$(colours "$SHOT" 10x10+520+20)"
  expect_eq "colours right of the corner (530..779, 20..74)" "$green" "$(colours "$SHOT" 250x55+530+20)"
  expect_eq "colours below the corner (520..529, 30..74)" "$green" "$(colours "$SHOT" 10x45+520+30)"
  local point seen
  for point in 519,20 780,20 520,19 520,75 779,75 519,74; do
    seen=$(pixels "$SHOT" "$point")
    [ "$seen" != "$green" ] && [ "$seen" != "$red" ] || fail "pixel $point is outside the logo but shows its colour ($seen)"
  done
  quit_game
}

run_case window_and_escape window_and_escape
run_case missing_data_files missing_data_files
run_case missing_sounds missing_sounds
run_case signals_end_the_game signals_end_the_game
run_case picture_on_exact_pixels picture_on_exact_pixels
e2e_finish
