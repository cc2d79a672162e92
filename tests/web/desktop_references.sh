#!/usr/bin/env bash
# The desktop game's own pictures that the web page is held to, taken under
# Xvfb with the end-to-end helpers:
#   start.png options.png help.png about.png   the start screen, a first
#                                              visit's (best score 0), and
#                                              each panel opened on it
#   best-3-abc.png                             the start screen with a best
#                                              score of 3 held by ABC
#   check-words/NAME.report, NAME.status       what --check-words prints for
#                                              each list of tests/data/check-words,
#                                              and its exit status, for the
#                                              teacher's page to be held to
#   check-words/NAME.capitals.report, .status  the same for a list with small
#                                              letters, in capitals
#   challenge-before.png challenge-word.png    a game of the challenge "Class
#                                              7B" at the gentle pace with the
#                                              shipped list, before its first
#                                              word and as that word has come
#   keyboard-fr.png                            the start screen with F2's
#                                              AZERTY keyboard under it
#                                              (800 x 780)
#   tests/web/desktop_references.sh path/to/vortle OUTDIR
source "$(dirname "$0")/../e2e/lib.sh"
OUT=$2
# Room for the window with the keyboard under it.
E2E_SCREEN=1280x1024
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

# The first word of a challenge's game, which the page must place, spell and
# colour as the desktop does. Gentle, so that it is still near the top a
# second after it came; the top rows are watched for it.
challenge() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  printf '0\n' >"$dir/high.txt"
  GAME_ARGS=(--pace gentle --seed "Class 7B")
  start_game "$dir"
  GAME_ARGS=()
  hold_key Left
  sleep 1
  shot before
  keep challenge-before.png
  wait_until 20 "the challenge's first word" top_rows_changed_from "$OUT/challenge-before.png"
  # A word that comes in over the play area's right edge slides back inside
  # first: seen once it has, still near the top.
  sleep 1
  shot word
  keep challenge-word.png
  quit_game
}

top_rows_changed_from() {
  shot now
  crop "$SHOT" 500x60+0+0 "$CASE_DIR/top-now.png"
  crop "$1" 500x60+0+0 "$CASE_DIR/top-before.png"
  [ "$(differing_pixels "$CASE_DIR/top-now.png" "$CASE_DIR/top-before.png")" != 0 ]
}

screen_changed_from() {
  shot now
  [ "$(differing_pixels "$SHOT" "$1")" != 0 ]
}

screen_is() {
  shot now
  [ "$(differing_pixels "$SHOT" "$1")" == 0 ]
}

# In a working folder with every tile, as the site's pictures have them all.
check_words() {
  local dir=$CASE_DIR/run list name
  make_workdir "$dir"
  mkdir -p "$OUT/check-words"
  for list in "$E2E_ROOT"/tests/data/check-words/*.txt; do
    name=$(basename "$list" .txt)
    cp "$list" "$dir/$name.txt"
    (cd "$dir" && "$VORTLE" --check-words "$name.txt") >"$OUT/check-words/$name.report" &&
      echo 0 >"$OUT/check-words/$name.status" || echo $? >"$OUT/check-words/$name.status"
    note "wrote $OUT/check-words/$name.report"
    # The teacher's page takes small letters as capitals: the same list in
    # capitals, as the game's capitalOf makes them (the capital sharp s is
    # its small ß, which has the tile), for it to be held to.
    python3 -c 'import sys
text = sys.stdin.read()
sys.stdout.write("".join("\u00df" if c == "\u1e9e" else
                         c.upper() if c.islower() and c != "\u00df" and len(c.upper()) == 1 else c
                         for c in text))' <"$list" >"$dir/$name.txt"
    if ! cmp -s "$list" "$dir/$name.txt"; then
      (cd "$dir" && "$VORTLE" --check-words "$name.txt") >"$OUT/check-words/$name.capitals.report" &&
        echo 0 >"$OUT/check-words/$name.capitals.status" ||
        echo $? >"$OUT/check-words/$name.capitals.status"
      note "wrote $OUT/check-words/$name.capitals.report"
    fi
  done
}

# The keyboard F2 shows for --keyboard fr, nothing lit yet.
keyboard() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  printf '0\n' >"$dir/high.txt"
  GAME_ARGS=(--keyboard fr)
  start_game "$dir"
  GAME_ARGS=()
  xdotool key F2
  wait_until 10 "the window to grow" eval '[ "$(window_size)" == 800x780 ]'
  sleep 0.5
  shot keyboard
  keep keyboard-fr.png
  quit_game
}

run_case panels panels
run_case best_score_held best_score_held
run_case check_words check_words
run_case challenge challenge
run_case keyboard keyboard
e2e_finish
