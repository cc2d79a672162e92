#!/usr/bin/env bash
# Broken and hostile files with the real game, where the OpenGL path and the
# frame loop matter: no images folder, every picture broken the same way, a
# 100 MB word list (one line, or many), a binary word list. Each game starts,
# plays a word or two at ten times the speed and ends with status 0 on Escape.
# (The messages and the word categories are checked in the unit tests,
# tests/data/BadInputTest.cpp.)
#   tests/e2e/bad_inputs.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

LOGO=240x40+530+25

# The WORDS count's first three tiles.
WORDS_GEOMETRY=$((3 * TILE_W))x$TILE_H+$WORDS_X+$WORDS_Y

# play_a_little: a new game; a word falls at ten times the speed and the
# special word blows it up; the Options panel opens and shuts. Then Escape.
play_a_little() {
  hold_key Right
  sleep 1
  type_word vortle
  click 600 240
  sleep 0.3
  click 600 240
  sleep 0.3
  quit_game
}

# Without images/ every picture is reported, once per load, and drawn as plain
# white; the game plays on.
no_images_folder() {
  make_workdir "$CASE_DIR/run"
  rm -rf "$CASE_DIR/run/images"
  start_game "$CASE_DIR/run" SPEED=10
  shot start
  expect_eq "colours where the logo belongs" "255 255 255" "$(colours "$SHOT" "$LOGO")"
  play_a_little
  local unreadable
  unreadable=$(grep -c '^File: images/.*\.tga -- Could not open for reading\.$' "$GAME_DIR/stderr")
  [ "$unreadable" -ge 85 ] || fail "only $unreadable pictures reported as unreadable"
}

# tga TYPE WIDTH HEIGHT: an 18-byte header of a 32-bit picture, no pixels.
tga() {
  printf "\\x00\\x00\\x$(printf %02x "$1")\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
  printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))"
  printf "\\x$(printf %02x $(($3 & 255)))\\x$(printf %02x $(($3 >> 8)))\\x20\\x08"
}

# Every picture replaced by the same broken file; the message each load
# prints, if any; the game starts, plays and ends cleanly with them.
broken_pictures() {
  local name message dir picture
  while IFS='|' read -r name message; do
    dir=$CASE_DIR/$name
    make_workdir "$dir"
    for picture in "$dir"/images/*.tga; do
      case "$name" in
        cut_at_2) tga 2 4 4 | head -c 2 >"$picture" ;;
        cut_at_13) tga 2 4 4 | head -c 13 >"$picture" ;;
        no_pixels) tga 2 4 4 >"$picture" ;;
        zero_by_zero) tga 2 0 0 >"$picture" ;;
        largest) tga 2 65535 65535 >"$picture" ;;
        run_length) tga 10 4 4 >"$picture" ;;
        grey) tga 3 4 4 >"$picture" ;;
      esac
    done
    start_game "$dir" SPEED=10
    play_a_little
    if [ -n "$message" ]; then
      local lines
      lines=$(grep -c -- "-- $message\$" "$GAME_DIR/stderr")
      [ "$lines" -ge 85 ] || fail "$name: only $lines pictures reported with: $message"
    elif grep -q '^File: ' "$GAME_DIR/stderr"; then
      fail "$name: a picture was reported" "$(grep '^File: ' "$GAME_DIR/stderr" | head -n 3)"
    fi
  done <<'EOF'
cut_at_2|Unsupported TGA type: 0
cut_at_13|
no_pixels|
zero_by_zero|
largest|Image too large: over 16384 pixels on a side.
run_length|Unsupported TGA type: 10
grey|
EOF
}

# A word list of 100 MB: one line (a word of a hundred million letters, far
# wider than the window) or a million ordinary lines. The game reads it all,
# a word falls, and frames keep coming: Escape still ends it at once.
huge_word_list() {
  local shape dir
  for shape in one_line many_lines; do
    dir=$CASE_DIR/$shape
    make_workdir "$dir"
    case "$shape" in
      one_line) head -c 104857600 /dev/zero | tr '\0' W >"$dir/words.txt" ;;
      many_lines) yes ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVW |
        head -c 104857600 >"$dir/words.txt" ;;
    esac
    start_game "$dir" SPEED=4
    shot before-play
    local before=$SHOT
    hold_key Right
    wait_until 15 "$shape: a word spawned" a_word_spawned "$before"
    play_a_little
    expect_eq "$shape: stdout" "" "$(cat "$GAME_DIR/stdout")"
  done
}

# A word has spawned: the WORDS count on the score bar is no longer the 0 of
# BEFORE (a screenshot from before play). Read from the count rather than by
# catching a word on its way down: on a busy machine a screenshot comes every
# few seconds, and at a fast clock every word can fall through the play area
# and land between two of them.
a_word_spawned() {
  shot counted
  ! region_matches "$SHOT" "$WORDS_GEOMETRY" "$1" "$WORDS_GEOMETRY"
}

# Bytes of no text at all (the game's own program) as the word list.
binary_word_list() {
  make_workdir "$CASE_DIR/run"
  head -c 65536 "$VORTLE" >"$CASE_DIR/run/words.txt"
  start_game "$CASE_DIR/run" SPEED=10
  hold_key Right
  sleep 1.5
  play_a_little
}

run_case no_images_folder no_images_folder
run_case broken_pictures broken_pictures
run_case huge_word_list huge_word_list
run_case binary_word_list binary_word_list
e2e_finish
