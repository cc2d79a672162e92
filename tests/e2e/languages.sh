#!/usr/bin/env bash
# The game's pictures in the player's language, with the real assets: the
# start screen, Help, About, Options and game over of --lang fr and of German
# and Spanish systems, read off the screen against the generator's own
# pictures; English for an English or C locale; a picture a language's folder
# lacks taken from images/; an unknown --lang refused before any window.
#   tests/e2e/languages.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

OPTIONS_BUTTON=(600 238)
HELP_BUTTON=(570 278)
ABOUT_BUTTON=(575 320)
# system_locale LOCALE: the settings of a system in LOCALE, as VAR=VALUE
# words. The ones a case does not name are cleared, so the machine's own never
# choose for it; under wine, which takes an empty variable for the C locale,
# LC_ALL names it instead.
system_locale() {
  if [ -n "${VORTLE_EXE:-}" ]; then
    echo "LC_ALL=$1 LANG=$1"
  else
    echo "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$1"
  fi
}

# see_region NAME GEOMETRY PICTURE PICTURE_GEOMETRY WHAT: waits for the frame
# that takes a click to show the region of the asset picture, then checks it.
see_region() {
  poll_until 10 region_matches_now "$2" "$3" "$4"
  expect_region "$SHOT" "$2" "$3" "$4" "$5"
}

# screens DIR FOLDER LOCALE: the game in DIR, on a system in LOCALE, shows the
# pictures of DIR/images/FOLDER (FOLDER empty: images/ itself) on its start
# screen, in Help, About and Options, and at game over.
screens() {
  local dir=$1 folder=$2 locale=$3
  local pictures=$dir/images${folder:+/$folder}
  # shellcheck disable=SC2046
  start_game "$dir" SPEED=25 $(system_locale "$locale")
  see_region start 260x160+520+340 "$pictures/startImg.tga" 260x160+0+0 "start screen ($folder)"
  expect_blended "$SHOT" 400x200+60+200 "$pictures/begin.tga" "begin card ($folder)"
  click "${HELP_BUTTON[@]}"
  see_region help 460x480+30+20 "$pictures/help_instructions.tga" 460x480+10+0 "help page ($folder)"
  click "${HELP_BUTTON[@]}"
  click "${ABOUT_BUTTON[@]}"
  see_region about 260x220+520+300 "$pictures/about_open.tga" 260x220+0+0 "about panel ($folder)"
  click "${ABOUT_BUTTON[@]}"
  click "${OPTIONS_BUTTON[@]}"
  see_region options 225x300+520+220 "$pictures/options_open.tga" 225x300+0+0 "options panel ($folder)"
  click "${OPTIONS_BUTTON[@]}"
  # Untyped words pile up: with the clock 25 times as fast, game over comes
  # in a few seconds.
  xdotool key Left
  # The pile or the screen full of words ends it, each with its own card.
  wait_until 60 "game over" game_over_in "$pictures"
  quit_game
}

# expect_blended SHOT GEOMETRY PICTURE WHAT: the region shows the picture laid
# over the clouds, as the game draws an overlay; a little fuzz, as OpenGL and
# ImageMagick may round a blend differently.
expect_blended() {
  local seen=$CASE_DIR/seen-blended.png expected=$CASE_DIR/expected-blended.png n
  crop "$1" "$2" "$seen"
  blended_reference "$GAME_DIR/images/cloud_background.tga" "$2" "$3" "$expected"
  n=$(differing_pixels "$seen" "$expected" 2)
  [ "$n" == 0 ] || fail "$4: region $2 should show $(basename "$3") over the clouds" \
    "differing pixels: $n (seen: $seen, expected: $expected)"
}

game_over_in() {
  shot now
  region_matches "$SHOT" 260x160+520+340 "$1/endGame.tga" 260x160+0+0 ||
    region_matches "$SHOT" 260x160+520+340 "$1/endGame_full.tga" 260x160+0+0
}

region_matches_now() {
  shot now
  region_matches "$SHOT" "$@"
}

in_language() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" CAT
  screens "$dir" "$@"
}

french_by_option() {
  GAME_ARGS=(--lang fr)
  in_language fr de_DE.UTF-8
  GAME_ARGS=()
}
spanish_by_option() {
  GAME_ARGS=(--lang es)
  in_language es en_US.UTF-8
  GAME_ARGS=()
}
german_system() { in_language de de_DE.UTF-8; }
spanish_system() { in_language es es_ES.UTF-8; }
english_system() { in_language "" en_GB.UTF-8; }
c_locale() { in_language "" C; }

# A folder made before one of its pictures was drawn: that one is English,
# the rest French.
missing_picture_is_english() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" CAT
  rm "$dir/images/fr/help_instructions.tga"
  # shellcheck disable=SC2046
  start_game "$dir" $(system_locale fr_FR.UTF-8)
  see_region start 260x160+520+340 "$dir/images/fr/startImg.tga" 260x160+0+0 "French start screen"
  click "${HELP_BUTTON[@]}"
  see_region help 460x480+30+20 "$dir/images/help_instructions.tga" 460x480+10+0 "English help page"
  quit_game
  expect_eq "what the game said on stderr about pictures" "" "$(grep -i 'tga' "$dir/stderr")"
}

refused_language() {
  local status=0
  (cd "$CASE_DIR" && env -u DISPLAY "$VORTLE" --lang xx >out 2>err) || status=$?
  expect_eq "status of vortle --lang xx" 2 "$status"
  expect_eq "lines on stderr" 1 "$(wc -l <"$CASE_DIR/err")"
  grep -q "^vortle: --lang takes en, fr, de or es, not 'xx'; usage: vortle " "$CASE_DIR/err" ||
    fail "no usage line naming the language" "$(cat "$CASE_DIR/err")"
}

if [ -n "${VORTLE_EXE:-}" ]; then
  # Under wine the system's language is the display language wine takes
  # from the locale it is started in.
  run_case spanish_by_option spanish_by_option
  run_case german_system german_system
else
  run_case french_by_option french_by_option
  run_case german_system german_system
  run_case spanish_system spanish_system
  run_case english_system english_system
  run_case c_locale c_locale
  run_case missing_picture_is_english missing_picture_is_english
fi
# Last: under wine, a game started with no display would leave wine's server
# without one for the games after it.
run_case refused_language refused_language
e2e_finish
