#!/usr/bin/env bash
# Keyboards of other countries and word lists in other languages, with the
# real game: the X server's layout switched with setxkbmap, each character
# typed with the keys that layout needs (xdotool type looks them up in the
# layout, Shift and AltGr included), the score read off the screen.
#   tests/e2e/keyboards.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
# xdotool reads é from its argument by the locale's encoding, and the game
# composes dead keys by the locale's tables: UTF-8 whatever the machine's is.
export LC_ALL=C.UTF-8
command -v setxkbmap >/dev/null || {
  echo "missing tool: setxkbmap (run scripts/install-deps.sh)" >&2
  exit 2
}
e2e_init "$@"

# Where a falling word is looked for: the play area inside the borders, below
# the dashed line between the two markers near its top.
WORD_AREA_X=30
WORD_AREA_Y=95
WORD_AREA=460x400+$WORD_AREA_X+$WORD_AREA_Y
BLOCK_COLOURS=(red blue green yellow purple white orange)

# use_layout LAYOUT [VARIANT]: the keyboard layout of this script's X server.
use_layout() {
  setxkbmap -display "$DISPLAY" -layout "$1" ${2:+-variant "$2"} ||
    fail "setxkbmap could not switch to $1${2:+ ($2)}"
}

# play_typing DIR SCORE TYPING...: starts a game in DIR, types with each
# TYPING in turn (an xdotool command line, "type 'TEXT'" or "key KEYSYM..."),
# and waits for the score bar to count one word of SCORE points. What is typed
# before the word falls waits in the typed text and destroys it as it appears.
play_typing() {
  local dir=$1 score=$2 typing
  shift 2
  # A faster clock brings the word sooner; the keys keep real time.
  start_game "$dir" SPEED=3
  hold_key Right
  for typing in "$@"; do
    eval "xdotool $typing"
  done
  wait_until 20 "the score bar to count the typed word (score $score, typed 1)" \
    score_bar_matches "^$score 0 [0-9]+ 1\$"
  quit_game
}

# layout_row LAYOUT VARIANT WORD: every category holds only WORD; it is typed
# with xdotool type on that layout and must score one point a character.
layout_row() {
  local layout=$1 variant=$2 word=$3 dir
  dir=$CASE_DIR/$layout${variant:+-$variant}-$(printf '%s' "$word" | md5sum | cut -c1-6)
  make_workdir "$dir"
  write_words "$dir" "$word"
  use_layout "$layout" "$variant"
  play_typing "$dir" "${#word}" "type --delay 60 '$word'"
}

# The issue's table: each word scores in full on its own layout. AZERTY types
# 1 with Shift and the & key; QWERTZ has # on a key of its own, ? on Shift+ß
# and + on a key of its own; a British keyboard has # beside Return.
layouts_type_their_own_characters() {
  calibrate_digits
  layout_row us "" TOE
  layout_row us dvorak TOE
  layout_row fr "" QZAM
  layout_row fr "" A1
  layout_row de "" 'Z#'
  layout_row de "" 'Y?+'
  layout_row gb "" 'Z#'
}

# The keys a US keyboard always typed type the same: Shift+2 (@, which has no
# tile) is still 2, Shift+1 is !, and the symbols type themselves.
us_keys_unchanged() {
  calibrate_digits
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" '2!$%=+?.-'
  use_layout us
  play_typing "$dir" 9 "type --delay 60 '@!\$%=+?.-'"
}

# A dead key: ^ then e is Ê on AZERTY. An AltGr symbol: # is AltGr+3 there.
dead_key_and_altgr() {
  calibrate_digits
  local dir=$CASE_DIR/dead
  make_workdir "$dir"
  write_words "$dir" 'ÊTRE'
  use_layout fr
  play_typing "$dir" 4 "key --delay 60 dead_circumflex e t r e"
  dir=$CASE_DIR/altgr
  make_workdir "$dir"
  write_words "$dir" 'Z#'
  play_typing "$dir" 2 "key z" "keydown ISO_Level3_Shift" "key quotedbl" "keyup ISO_Level3_Shift"
}

# A French list, chosen with --words by a path relative to where the game
# starts, its accented words typed on AZERTY: é, è and à have keys of their
# own, ê comes from the dead ^. ÉLÈVE À LA FÊTE is 15 characters, 15 points.
french_list_on_azerty() {
  calibrate_digits
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  mkdir -p "$dir/lists"
  write_words "$dir/lists" 'ÉLÈVE À LA FÊTE'
  mv "$dir/lists/words.txt" "$dir/lists/fete.txt"
  use_layout fr
  GAME_ARGS=(--words lists/fete.txt)
  play_typing "$dir" 15 "type --delay 60 'élève à la f'" "key --delay 60 dead_circumflex e" \
    "type --delay 60 te"
  GAME_ARGS=()
  # The shipped lists play as intended by the game's own check.
  local list
  for list in words-fr.txt words-de.txt words-es.txt; do
    (cd "$dir" && "$VORTLE" --check-words "$E2E_ASSETS/$list") >"$CASE_DIR/check.out" 2>&1 ||
      fail "--check-words $list" "$(cat "$CASE_DIR/check.out")"
  done
}

# word_box SHOT: "W H X Y" of what differs from the clouds in the word area:
# the one falling word's block.
word_box() {
  convert \( "$1" -crop "$WORD_AREA" +repage \) \
    \( "$GAME_DIR/images/cloud_background.tga" -auto-orient -crop "$WORD_AREA" +repage \) \
    -compose difference -composite -colorspace gray -threshold 0 -trim \
    -format '%w %h %X %Y' info: 2>/dev/null | tr -d '+'
}

# a_whole_word_shows: a word lies wholly in the word area ($BOX: W H X Y).
a_whole_word_shows() {
  shot falling
  BOX=($(word_box "$SHOT"))
  WAIT_SEEN=${BOX[*]}
  [ "${#BOX[@]}" == 4 ] && [ "${BOX[1]}" == 25 ] && [ "${BOX[3]}" -gt 0 ]
}

# tile_shows SHOT X Y TILE: the 23 x 25 pixels at (X, Y) show images/TILE.tga
# over one of the block colours; the colour found ($WORD_COLOUR) is tried first.
tile_shows() {
  local shot=$1 x=$2 y=$3 tile=$4 colour expected
  for colour in ${WORD_COLOUR:-} "${BLOCK_COLOURS[@]}"; do
    expected=$CASE_DIR/tile-$tile-on-$colour.png
    [ -s "$expected" ] || blended_reference "$GAME_DIR/images/${colour}_block.tga" 23x25+0+0 \
      "$GAME_DIR/images/$tile.tga" "$expected"
    if region_matches "$shot" "23x25+$x+$y" "$expected" 23x25+0+0 2; then
      WORD_COLOUR=$colour
      return 0
    fi
  done
  return 1
}

# falling_word_tiles DIR TILES...: starts a game whose every word is the word
# of TILES, pauses it while the word falls in full view, and checks each of
# its tiles: images/TILE.tga, or plain white for "white".
falling_word_tiles() {
  local dir=$1 n x y i tile left
  shift
  n=$#
  WORD_COLOUR=
  start_game "$dir"
  hold_key Right
  wait_until 20 "a word wholly in view" a_whole_word_shows
  wait_until 10 "the game to pause" pause_with_left
  a_whole_word_shows || fail "the word left the view as the game paused ($SHOT)"
  # The block fills its box; a word reaching past the area's left edge is
  # placed by its right end.
  x=$((WORD_AREA_X + BOX[2]))
  y=$((WORD_AREA_Y + BOX[3]))
  [ "${BOX[2]}" == 0 ] && x=$((WORD_AREA_X + BOX[0] - n * 23))
  [ "${BOX[0]}" -le $((n * 23)) ] || fail "the block is ${BOX[0]} px wide, not $((n * 23)) for $n characters ($SHOT)"
  for ((i = 0; i < n; i++)); do
    tile=${1}
    shift
    # Words are drawn over the borders: a tile left of the area shows too.
    left=$((x + i * 23))
    if [ "$tile" == white ]; then
      expect_eq "tile $i at ($left, $y) of $SHOT" "255 255 255" "$(colours "$SHOT" "23x25+$left+$y")"
    else
      tile_shows "$SHOT" "$left" "$y" "$tile" || fail "tile $i at ($left, $y) of $SHOT is not images/$tile.tga"
    fi
  done
  quit_game
}

# pause_with_left: Left pressed, and the status picture says paused.
pause_with_left() {
  xdotool keydown Left
  sleep 0.1
  xdotool keyup Left
  shot pausing
  status_is "$SHOT" paused
}

# An accented word falls with one tile a character, each the generator's own;
# with a picture folder made before the accented tiles, the game starts
# without a word about them and draws their letters as white squares.
accented_word_falls_tile_by_tile() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" 'ÇÀ ÉTÉ ß'
  falling_word_tiles "$dir" ccedilla agrave space eacute t eacute space ssharp
  local old=$CASE_DIR/old-pictures picture
  make_workdir "$old"
  write_words "$old" 'ÉTÉ'
  for picture in $(grep -o '"images/[a-z0-9_]*\.tga", FileKind::optionalPicture' "$E2E_ROOT/src/base/GameFiles.cpp" | cut -d'"' -f2); do
    rm "$old/$picture"
  done
  [ ! -e "$old/images/eacute.tga" ] || fail "the old picture folder still has eacute.tga"
  falling_word_tiles "$old" white t white
  expect_eq "messages of the old picture folder" "" "$(grep '^File: ' "$old/stderr")"
}

run_case layouts_type_their_own_characters layouts_type_their_own_characters
run_case us_keys_unchanged us_keys_unchanged
run_case dead_key_and_altgr dead_key_and_altgr
run_case french_list_on_azerty french_list_on_azerty
run_case accented_word_falls_tile_by_tile accented_word_falls_tile_by_tile
e2e_finish
