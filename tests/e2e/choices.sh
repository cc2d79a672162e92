#!/usr/bin/env bash
# The pace and the language chosen in Options with real clicks: the pace
# rules the next game, both the next start, and settings.txt keeps them;
# --pace and --lang win for their run; a settings file that is garbage, or a
# folder that cannot take one, leaves the game as it always was.
#   tests/e2e/choices.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

OPTIONS_BUTTON=(600 240)
RISING=(262 398)
DEUTSCH=(270 460)
BADGE_INSIDE=240x14+530+503
# The status picture's words, under the Options panel while it is closed.
STATUS_AREA=260x160+520+340

# badge_shows SHOT PACE [LANGUAGE]: the pace's badge, in the language's pictures.
badge_shows() {
  region_matches "$1" "$BADGE_INSIDE" "$GAME_DIR/images/${3:+$3/}pace_$2.tga" 240x14+10+2
}

status_in() {
  region_matches "$1" "$STATUS_AREA" "$GAME_DIR/images/$2" 260x160+0+0
}

# The card shows with Options: its first rows as the picture has them.
card_shown() {
  shot options
  region_matches "$SHOT" 480x20+20+360 "$GAME_DIR/images/options_choices.tga" 480x20+0+0 2
}

chosen_in_options() {
  local dir=$CASE_DIR/game
  make_workdir "$dir"
  write_words "$dir" TOE
  start_game "$dir" LANG=en_GB.UTF-8
  xdotool key Left
  click "${OPTIONS_BUTTON[@]}"
  wait_until 10 "the choices with Options" card_shown
  click "${RISING[@]}"
  click "${DEUTSCH[@]}"
  sleep 0.3
  expect_eq "settings.txt" "pace=rising
language=de" "$(cat "$dir/settings.txt")"
  click "${OPTIONS_BUTTON[@]}"
  sleep 0.3
  shot same-game
  badge_shows "$SHOT" rising && fail "the game in play changed its pace ($SHOT)"
  xdotool key Right
  sleep 0.5
  shot next-game
  badge_shows "$SHOT" rising || fail "the next game is not at the rising pace ($SHOT)"
  quit_game

  start_game "$dir" LANG=en_GB.UTF-8
  shot next-start
  status_in "$SHOT" de/startImg.tga || fail "the next start is not in German ($SHOT)"
  badge_shows "$SHOT" rising de || fail "the next start is not at the rising pace ($SHOT)"
  quit_game

  GAME_ARGS=(--pace gentle --lang fr)
  start_game "$dir" LANG=en_GB.UTF-8
  GAME_ARGS=()
  shot command-line
  status_in "$SHOT" fr/startImg.tga || fail "--lang fr did not win ($SHOT)"
  badge_shows "$SHOT" gentle fr || fail "--pace gentle did not win ($SHOT)"
  quit_game
  expect_eq "settings.txt after a run with options" "pace=rising
language=de" "$(cat "$dir/settings.txt")"
}

garbage_or_nowhere_to_keep_them() {
  local dir=$CASE_DIR/game
  make_workdir "$dir"
  write_words "$dir" TOE
  printf 'pace=fast\nlanguage=\xff\xfe\npace' >"$dir/settings.txt"
  start_game "$dir" LANG=en_GB.UTF-8
  shot garbage
  status_in "$SHOT" startImg.tga || fail "garbage settings changed the language ($SHOT)"
  badge_shows "$SHOT" rising && fail "garbage settings gave a pace ($SHOT)"
  quit_game
  rm "$dir/settings.txt"
  mkdir "$dir/settings.txt"
  start_game "$dir" LANG=en_GB.UTF-8
  xdotool key Left
  click "${OPTIONS_BUTTON[@]}"
  wait_until 10 "the choices with Options" card_shown
  click "${RISING[@]}"
  sleep 0.3
  click "${OPTIONS_BUTTON[@]}"
  xdotool key Right
  sleep 0.5
  shot unsaved
  badge_shows "$SHOT" rising || fail "an unsaved choice does not hold for the run ($SHOT)"
  quit_game
  grep -q "your choices were not saved to settings.txt" "$dir/stderr" ||
    fail "no word of the unsaved choice: $(cat "$dir/stderr")"
}

run_case chosen_in_options chosen_in_options
run_case garbage_or_nowhere_to_keep_them garbage_or_nowhere_to_keep_them
e2e_finish
