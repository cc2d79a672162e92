#!/usr/bin/env bash
# The pace with the real game: an unknown pace refused before any window, and
# the gentle pace's badge and fall read off the screen.
#   tests/e2e/pace.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

BADGE_INSIDE=240x14+530+503
# The top of the play area, under its frame and above where the get-ready
# card shows until the first word comes.
FALL_AREA=440x170+40+22

refused_pace() {
  local status=0
  (cd "$CASE_DIR" && env -u DISPLAY "$VORTLE" --pace fast >out 2>err) || status=$?
  expect_eq "status of vortle --pace fast" 2 "$status"
  expect_eq "lines on stderr" 1 "$(wc -l <"$CASE_DIR/err")"
  grep -q "^vortle: --pace takes gentle, normal, rising or adaptive, not 'fast'; usage: vortle " \
    "$CASE_DIR/err" || fail "no usage line naming the pace" "$(cat "$CASE_DIR/err")"
  expect_eq "stdout" "" "$(cat "$CASE_DIR/out")"
}

# word_top SHOT: the row under the lowest in the fall area where the
# screenshot differs from the clouds (a word's bottom edge, which the frame
# above never hides), or nothing when no word is there.
word_top() {
  crop "$1" "$FALL_AREA" "$CASE_DIR/fall.png"
  [ -s "$CASE_DIR/clouds.png" ] ||
    reference "$GAME_DIR/images/cloud_background.tga" "$FALL_AREA" "$CASE_DIR/clouds.png"
  convert "$CASE_DIR/fall.png" "$CASE_DIR/clouds.png" -compose difference -composite \
    -threshold 2% -format '%@' info: | awk -F'[x+]' '$2 > 0 {print $4 + $2}'
}

a_word_shows() {
  shot falling
  [ -n "$(word_top "$SHOT")" ]
}

gentle_badge_and_fall() {
  local dir=$CASE_DIR/game first second
  make_workdir "$dir"
  write_words "$dir" TOE
  GAME_ARGS=(--pace gentle)
  start_game "$dir"
  GAME_ARGS=()
  shot start
  # Inside its rounded frame: the corners let the column show through.
  expect_region "$SHOT" "$BADGE_INSIDE" "$dir/images/pace_gentle.tga" 240x14+10+2 "the gentle badge"
  xdotool key Left
  wait_until 30 "a word to fall" a_word_shows
  first=$(word_top "$SHOT")
  sleep 3
  shot later
  second=$(word_top "$SHOT")
  note "the word's bottom went from $first to $second in 3 s"
  # 12 px a second: about 36 px; the normal pace would have gone 300.
  [ "$((second - first))" -ge 20 ] && [ "$((second - first))" -le 60 ] ||
    fail "a gentle word fell $((second - first)) px in 3 s"
  quit_game
}

run_case refused_pace refused_pace
run_case gentle_badge_and_fall gentle_badge_and_fall
e2e_finish
