#!/usr/bin/env bash
# Takes the README's screenshots from the real game under Xvfb:
#   start.png    the start screen
#   play.png     a game in play: words falling and piled, an explosion
#   options.png  the Options panel over a game in play
#   tests/e2e/take_screenshots.sh path/to/vortle [OUTDIR]   (default docs/screenshots)
# Each picture is checked before it is kept, so this also runs as a test (into
# a temporary folder).
source "$(dirname "$0")/lib.sh"
OUT=${2:-$E2E_ROOT/docs/screenshots}
e2e_init "$1"
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

keep() {
  convert "$1" -strip "$OUT/$2"
  note "wrote $OUT/$2"
}

start_screen() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  printf '57\nAMY' >"$dir/high.txt"
  start_game "$dir"
  shot start
  expect_region "$SHOT" 260x160+520+340 "$dir/images/startImg.tga" 260x160+0+0 "start screen status"
  keep "$SHOT" start.png
  quit_game
}

# One word per category, so choosing the category in Options chooses the next
# word: PARIS is typed ahead and blows up as it appears; LANTERN lands; GUITAR
# is typed just before it lands, and the picture is taken as NINJA appears at
# the top while GUITAR's explosion still plays. Then Options is opened over it.
OPTIONS=(600 238)
PLACES=(756 347)
THINGS=(756 372)
MUSIC=(756 424)
ANIME=(756 448)

choose() {
  click "${OPTIONS[@]}"
  click "$@"
  click "${OPTIONS[@]}"
}

top_of_play_area_clear() {
  shot top
  region_matches "$SHOT" 460x50+30+20 "$GAME_DIR/images/cloud_background.tga" 460x50+30+20
}

top_of_play_area_busy() { ! top_of_play_area_clear; }

# drawn_box SHOT WxH+X+Y: "left top right bottom" (window pixels, inclusive)
# of what covers the clouds in that region of the play area.
drawn_box() {
  convert \( "$1" -crop "$2" +repage \) \
    \( "$GAME_DIR/images/cloud_background.tga" -auto-orient -crop "$2" +repage \) \
    -compose difference -composite -threshold 0 -format '%@' info: |
    awk -F'[x+]' -v g="$2" 'BEGIN { split(g, r, /[x+]/) }
      $1 > 0 { print r[3] + $3, r[4] + $4, r[3] + $3 + $1 - 1, r[4] + $4 + $2 - 1 }'
}

# top_word_spawned_at: when the word just seen at the top of the play area
# (in $SHOT) started at y 0, from how far it has fallen at 100 px/s (ns).
top_word_spawned_at() {
  local box left top right bottom
  box=$(drawn_box "$SHOT" 460x60+30+20)
  read -r left top right bottom <<<"$box"
  echo $((SHOT_AT - (bottom - 24) * 10000000))
}

game_in_play() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  printf '#ANIMALS\nTIGER\n#PLACES\nPARIS\n#THINGS\nLANTERN\n#TRANSPORTATION\nROCKET\n#MUSIC\nGUITAR\n#ANIME\nNINJA\n' \
    >"$dir/words.txt"
  printf '57\nAMY' >"$dir/high.txt"
  calibrate_digits
  start_game "$dir"
  choose "${PLACES[@]}"
  type_word paris
  hold_key Right
  wait_until 15 "PARIS to blow up as it appears" score_bar_matches '^5 57 1 1$'
  # A category is chosen while the word before is falling: the next comes
  # a quarter of a second after that one lands.
  choose "${THINGS[@]}"
  wait_until 10 "PARIS's explosion to clear the top of the play area" top_of_play_area_clear
  wait_until 10 "LANTERN at the top of the play area" top_of_play_area_busy
  local lantern_spawn guitar_spawn ninja_spawn lantern guitar
  lantern_spawn=$(top_word_spawned_at)
  choose "${MUSIC[@]}"
  wait_until 15 "LANTERN on the floor" lantern_landed
  lantern=$(drawn_box "$SHOT" 460x25+30+475)
  wait_until 10 "GUITAR at the top of the play area" top_of_play_area_busy
  guitar=$(drawn_box "$SHOT" 460x60+30+20)
  guitar_spawn=$(top_word_spawned_at)
  ninja_spawn=$((2 * guitar_spawn - lantern_spawn))
  choose "${ANIME[@]}"
  type_word guita
  # GUITAR falls to the floor (top at 475) or onto LANTERN (450) when they
  # overlap. Its last letter goes in as late as that allows, for a young
  # explosion when NINJA shows at the top, one beat after GUITAR.
  local land_y=475 land_at blast_at gl gt gr gb ll lt lr lb
  read -r gl gt gr gb <<<"$guitar"
  read -r ll lt lr lb <<<"$lantern"
  [ "$gl" -le "$lr" ] && [ "$gr" -ge "$ll" ] && land_y=450
  land_at=$((guitar_spawn + land_y * 10000000 - 150000000))
  blast_at=$((ninja_spawn - 250000000))
  [ "$blast_at" -lt "$land_at" ] || blast_at=$land_at
  until_ns "$blast_at"
  xdotool key r
  # The picture: NINJA clear of the border, or, when GUITAR had to go early,
  # just showing under it while the explosion is young.
  local shot_at=$((ninja_spawn + 250000000))
  [ "$shot_at" -lt $((blast_at + 550000000)) ] || shot_at=$((blast_at + 550000000))
  [ "$shot_at" -gt $((ninja_spawn + 60000000)) ] || shot_at=$((ninja_spawn + 60000000))
  until_ns "$shot_at"
  wait_until 2 "NINJA at the top of the play area" top_of_play_area_busy
  keep "$SHOT" play.png
  score_bar_matches '^11 57 4 2$' || fail "score bar when NINJA appeared" "expected: 11 57 4 2" "seen:     $WAIT_SEEN"

  click "${OPTIONS[@]}"
  shot options
  expect_region "$SHOT" 225x300+520+220 "$dir/images/options_open.tga" 225x300+0+0 "options panel"
  keep "$SHOT" options.png
  quit_game
}

until_ns() {
  while [ "$(date +%s%N)" -lt "$1" ]; do sleep 0.01; done
}

lantern_landed() {
  shot floor
  ! region_matches "$SHOT" 460x25+30+475 "$GAME_DIR/images/cloud_background.tga" 460x25+30+475
}

run_case start_screen start_screen
run_case game_in_play game_in_play
e2e_finish
