#!/usr/bin/env bash
# A typist of 100 words a minute at the normal pace, with real keys: a key
# every 0.12 s within each word, each word typed as it comes. The game's words
# come every five seconds, so the speed over the whole play time is far
# lower; the typing speed, timed by the keys within each word, must show at
# least 90, in history.csv and on the progress page.
#   tests/e2e/typing_speed.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

WORD=SKATEBOARD
KEY_DELAY_MS=120  # 60 s / (100 words x 5 characters)
GOLD="rgb(255,201,76)"  # the get-ready card's frame
PAGE_X=20
PAGE_Y=20

count_colour() {
  convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

# A word at the top of the play area, the get-ready card gone, nothing typed.
word_to_type() {
  shot playing
  [ "$(count_colour "$SHOT" 460x480+30+20 "$GOLD")" -eq 0 ] &&
    ! region_matches "$SHOT" 460x150+30+25 "$GAME_DIR/images/cloud_background.tga" 460x150+30+25 &&
    region_matches "$SHOT" 400x25+25+540 "$CASE_DIR/empty-line.png" 400x25+0+0
}

# small_number_shown SHOT TEXT LEFT WIDTH Y: TEXT in the page's small digits,
# centred in the column from LEFT, WIDTH wide, at row Y (page pixels), as the
# page's own digit pictures over the page.
small_number_shown() {
  local shot=$1 text=$2 left=$3 width=$4 y=$5 i c w total=0 x
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    [ "$c" = . ] && total=$((total + 8)) || total=$((total + 14))
  done
  x=$((left + (width - total) / 2))
  local out=$CASE_DIR/number.png
  convert "$GAME_DIR/images/progress.tga" -auto-orient -crop "${total}x20+$x+$y" +repage "$out"
  local at=0 picture
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    if [ "$c" = . ]; then picture=progress_digit_dot w=8; else picture=progress_digit_$c w=14; fi
    convert "$out" \( "$GAME_DIR/images/$picture.tga" -auto-orient \) -geometry "+$at+0" \
      -compose over -composite -alpha off -depth 8 "$out"
    at=$((at + w))
  done
  region_matches "$shot" "${total}x20+$((PAGE_X + x))+$((PAGE_Y + y))" "$out" "${total}x20+0+0" 2
}

a_hundred_words_a_minute() {
  local dir=$CASE_DIR/game words=0 line fields typing shown
  calibrate_digits
  make_workdir "$dir"
  write_words "$dir" "$WORD"
  start_game "$dir"
  shot start
  crop "$SHOT" 400x25+25+540 "$CASE_DIR/empty-line.png"
  xdotool key Left
  while [ "$words" -lt 4 ]; do
    wait_until 20 "word $((words + 1)) to fall" word_to_type
    xdotool key --delay "$KEY_DELAY_MS" s k a t e b o a r d
    words=$((words + 1))
    # Past the word's explosion (1.5 s), which the next look would take for
    # a word: keys typed ahead of a word are no typing of it.
    sleep 2.5
  done
  wait_until 10 "the last word to score" score_bar_matches "^40 0 [0-9]+ 4$"
  xdotool key Tab
  sleep 0.5
  shot page
  local page=$SHOT
  quit_game
  line=$(tail -n 1 "$dir/history.csv")
  note "history.csv: $line"
  expect_eq "the header" "$(head -n 1 "$dir/history.csv")" \
    ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,word_list,missed_keys,missed_words,seed,typing_wpm
  IFS=, read -r -a fields <<<"$line"
  typing=${fields[14]}
  awk -v t="$typing" 'BEGIN {exit !(t >= 90 && t <= 110)}' ||
    fail "a 100 WPM typist's typing speed in history.csv: $typing"
  expect_eq "accuracy: every key typed into a falling word" 100.0 "${fields[7]}"
  awk -v w="${fields[6]}" 'BEGIN {exit !(w < 60)}' ||
    fail "the speed over the play time, ${fields[6]}, should be well under the typing speed"
  # The page shows the game in play as its line has it: one decimal, none from 100.
  shown=$(awk -v t="$typing" 'BEGIN {printf (t >= 100 ? "%.0f" : "%.1f"), t}')
  small_number_shown "$page" "$shown" 20 73 80 ||
    fail "the progress page does not show the typing speed $shown in its first column ($page)"
}

run_case a_hundred_words_a_minute a_hundred_words_a_minute
e2e_finish
