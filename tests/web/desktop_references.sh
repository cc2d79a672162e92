#!/usr/bin/env bash
# The desktop game's own pictures that the web page is held to, taken under
# Xvfb with the end-to-end helpers:
#   start.png options.png help.png about.png   the start screen, a first
#                                              visit's (best score 0), and
#                                              each panel opened on it
#   best-3-abc.png                             the start screen with a best
#                                              score of 3 held by ABC
#   tests/web/desktop_references.sh path/to/vortle OUTDIR
source "$(dirname "$0")/../e2e/lib.sh"
OUT=$2
e2e_init "$1"
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

OPTIONS=(600 238)
HELP=(570 278)
ABOUT=(575 320)

keep() {
  convert "$SHOT" -strip -depth 8 "$OUT/$1"
  note "wrote $OUT/$1"
}

panels() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  printf '0\n' >"$dir/high.txt"
  start_game "$dir"
  shot start
  expect_status "$SHOT" startImg
  keep start.png
  local name spot
  for name in options help about; do
    case $name in
      options) spot=("${OPTIONS[@]}") ;;
      help) spot=("${HELP[@]}") ;;
      about) spot=("${ABOUT[@]}") ;;
    esac
    click "${spot[@]}"
    wait_until 5 "the $name panel to open" screen_changed_from "$OUT/start.png"
    keep "$name.png"
    click "${spot[@]}"
    wait_until 5 "the $name panel to close" screen_is "$OUT/start.png"
  done
  quit_game
}

best_score_held() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  printf '3\nABC' >"$dir/high.txt"
  start_game "$dir"
  shot best
  keep best-3-abc.png
  quit_game
}

screen_changed_from() {
  shot now
  [ "$(differing_pixels "$SHOT" "$1")" != 0 ]
}

screen_is() {
  shot now
  [ "$(differing_pixels "$SHOT" "$1")" == 0 ]
}

run_case panels panels
run_case best_score_held best_score_held
e2e_finish
