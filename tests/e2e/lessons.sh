#!/usr/bin/env bash
# Lessons with the real game under Xvfb, typed with real keys on a us and a
# French (AZERTY) layout: the typist follows the key the on-screen keyboard
# lights, as a learner would, and presses only what it is shown. The first
# lesson's keys are the stage's; typing everything right and fast brings a
# new letter within two lessons; the stage survives a restart; P on the
# progress page plays the words that got away.
#   tests/e2e/lessons.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
command -v setxkbmap >/dev/null || {
  echo "missing tool: setxkbmap (run scripts/install-deps.sh)" >&2
  exit 2
}
e2e_init "$1"

# The keyboard's geometry, as src/ui/OnScreenKeyboard draws it (see
# on_screen_keyboard.sh): caps of 32 x 30 every 34 pixels along a row and
# 32 down, from (20, 610), each row's first key after its room in quarter keys.
ROW_START_QUARTERS=(0 6 7 5)
cap_x() { echo $((20 + ROW_START_QUARTERS[$1] * 34 / 4 + $2 * 34)); }
cap_y() { echo $((610 + $1 * 32)); }

# Where each letter the first lessons teach is: "LETTER ROW COLUMN".
US_KEYS=("A 2 0" "S 2 1" "D 2 2" "F 2 3" "J 2 6" "K 2 7" "L 2 8" "E 1 2" "O 1 8")
FR_KEYS=("Q 2 0" "S 2 1" "D 2 2" "F 2 3" "J 2 6" "K 2 7" "L 2 8" "M 2 9" "E 1 2" "A 1 0")

use_layout() {
  setxkbmap -display "$DISPLAY" -layout "$1" || fail "setxkbmap could not switch to $1"
}

# lit_letter KEYS...: the letter whose cap is lit (dark inside its gold frame),
# or nothing.
lit_letter() {
  local entry letter row column points=() letters=() rgb i=0
  shot lit
  rm -f "${SHOT%.png}.rgb"
  for entry in "$@"; do
    read -r letter row column <<<"$entry"
    letters+=("$letter")
    points+=("$(($(cap_x "$row" "$column") + 27)),$(($(cap_y "$row") + 5))")
  done
  while read -r -a rgb; do
    if [ $((rgb[0] + rgb[1] + rgb[2])) -lt 120 ]; then
      echo "${letters[i]}"
      return 0
    fi
    i=$((i + 1))
  done < <(pixels "$SHOT" "${points[@]}")
}

history_lines() { [ -s "$GAME_DIR/history.csv" ] && echo $(($(wc -l <"$GAME_DIR/history.csv") - 1)) || echo 0; }

# type_lesson KEYS...: presses the lit key, whichever it is, until the
# lesson's line reaches history.csv; the letters pressed go to $PRESSED.
type_lesson() {
  local before deadline letter
  before=$(history_lines)
  deadline=$(($(date +%s) + 240))
  PRESSED=""
  while [ "$(history_lines)" -eq "$before" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the lesson did not end in 240 s (pressed: $PRESSED)"
    game_ended && fail "the game stopped during a lesson"
    letter=$(lit_letter "$@")
    if [ -n "$letter" ]; then
      xdotool key "${letter,,}"
      PRESSED+=$letter
      # The next key lights once the frame after this one has drawn it.
      sleep 0.06
    else
      sleep 0.1
    fi
  done
}

# pressed_only LETTERS: every letter pressed is one of them.
pressed_only() {
  [ -n "$PRESSED" ] && [ -z "$(tr -d "$1" <<<"$PRESSED")" ]
}

lesson_stage() {
  (cd "$GAME_DIR" && "$VORTLE" --progress) | grep "^Lessons on the $1 keyboard"
}

# lessons_on LAYOUT FIRST_LETTERS NEW_LETTER KEYS...
lessons_on() {
  local layout=$1 first=$2 new=$3 dir=$CASE_DIR/$1 stage
  shift 3
  make_workdir "$dir"
  use_layout "$layout"
  GAME_ARGS=(--learn)
  start_game "$dir"
  wait_until 10 "the keyboard shown as the lessons start" window_is 800x780
  hold_key Right
  type_lesson "$@"
  pressed_only "$first" || fail "the first lesson pressed $PRESSED, not only $first"
  stage=$(lesson_stage "$layout")
  if [[ $stage != *" $new); focus key"* ]]; then
    hold_key Right
    type_lesson "$@"
  fi
  stage=$(lesson_stage "$layout")
  [[ $stage == *" $new); focus key"* ]] || fail "no $new after two lessons: $stage"
  expect_eq "the lessons' pace in history.csv" learn \
    "$(tail -n 1 "$dir/history.csv" | cut -d, -f9)"
  quit_game
  # A new start takes up where the lessons were.
  start_game "$dir"
  wait_until 10 "the keyboard shown" window_is 800x780
  ! grep -q lessons "$dir/stderr" || fail "the restart said: $(cat "$dir/stderr")"
  hold_key Right
  # Its words hold the new letter: typed as they come, it is soon lit.
  local seen="" letter deadline=$(($(date +%s) + 90))
  until [[ $seen == *"$new"* ]]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "no $new lit after the restart: $seen"
    letter=$(lit_letter "$@")
    if [ -n "$letter" ]; then
      xdotool key "${letter,,}"
      seen+=$letter
      sleep 0.06
    else
      sleep 0.1
    fi
  done
  quit_game
}

window_is() {
  WAIT_SEEN=$(window_size)
  [ "$WAIT_SEEN" == "$1" ]
}

lessons_on_a_us_keyboard() {
  lessons_on us ASDFJKL E "${US_KEYS[@]}"
}

lessons_on_azerty() {
  lessons_on fr QSDFJKLM E "${FR_KEYS[@]}"
}

# P on the progress page: the words that got away first, each as often.
practise_my_misses() {
  local dir=$CASE_DIR/game
  make_workdir "$dir"
  use_layout us
  # A history whose last game lost SAD and FLASK.
  {
    echo "ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,word_list,missed_keys,missed_words,seed"
    echo "2027-01-02T09:15:03+01:00,10.0,0,0,2,0,0.0,0.0,normal,default,words.txt,S:1,SAD|FLASK,"
  } >"$dir/history.csv"
  GAME_ARGS=()
  start_game "$dir"
  xdotool key F2
  wait_until 10 "the keyboard shown" window_is 800x780
  xdotool key Tab
  sleep 0.3
  xdotool key p
  local deadline=$(($(date +%s) + 30)) letter=""
  until [ -n "$letter" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "no word fell after P"
    letter=$(lit_letter "${US_KEYS[@]}")
  done
  expect_eq "the first word after P starts with" S "$letter"
  quit_game
}

run_case lessons_on_a_us_keyboard lessons_on_a_us_keyboard
run_case lessons_on_azerty lessons_on_azerty
run_case practise_my_misses practise_my_misses
e2e_finish
