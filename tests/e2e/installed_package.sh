#!/usr/bin/env bash
# The Debian package end to end: installed into a scratch root (dpkg-deb -x,
# the default) or for real with apt (--system, root only, on a machine where
# vortle is not installed yet: CI), then run through the installed `vortle`
# command under Xvfb with scratch HOMEs.
#   tests/e2e/installed_package.sh path/to/vortle_VERSION_ARCH.deb [--system]
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
DEB=$(cd "$(dirname "${1:?usage: $0 VORTLE.deb [--system]}")" && pwd)/$(basename "$1")
MODE=${2:---scratch}
[ -f "$DEB" ] || {
  echo "no such package: $DEB" >&2
  exit 2
}

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/vortle-installed.XXXXXX")
INSTALLED_HERE=
case "$MODE" in
  --scratch)
    ROOT=$SCRATCH/root
    dpkg-deb -x "$DEB" "$ROOT" || exit 2
    # An ordinary player must reach the installed files.
    chmod 755 "$SCRATCH"
    ;;
  --system)
    [ "$(id -u)" -eq 0 ] || {
      echo "--system installs with apt: run as root" >&2
      exit 2
    }
    if dpkg-query -W -f='${Status}' vortle 2>/dev/null | grep -q "install ok installed"; then
      echo "vortle is already installed here; --system leaves it alone" >&2
      exit 2
    fi
    ROOT=
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$DEB" || exit 1
    INSTALLED_HERE=1
    ;;
  *)
    echo "unknown mode: $MODE (--scratch or --system)" >&2
    exit 2
    ;;
esac
COMMAND=$ROOT/usr/games/vortle
PROGRAM=$ROOT/usr/lib/games/vortle/vortle
SHIPPED=$ROOT/usr/share/games/vortle

source "$HERE/lib.sh"
e2e_init "$COMMAND"
trap 'e2e_cleanup; installed_cleanup' EXIT
installed_cleanup() {
  rm -rf "$SCRATCH"
  if [ -n "$INSTALLED_HERE" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=600 vortle >/dev/null
  fi
}
# The players' folders live under E2E_TMP: let an ordinary player through.
chmod 755 "$E2E_TMP"

# upgrade: the same package put in place again, as an upgrade unpacks it.
upgrade() {
  if [ -n "$ROOT" ]; then
    dpkg-deb -x "$DEB" "$ROOT" || fail "could not unpack the package again"
  else
    dpkg -i "$DEB" >"$CASE_DIR/dpkg.log" 2>&1 || fail "dpkg -i of the same package failed" "$(cat "$CASE_DIR/dpkg.log")"
  fi
}

# expect_start_screen NAME: a fresh screenshot shows the start screen, drawn from
# the shipped pictures: the logo and the start status panel.
expect_start_screen() {
  shot "$1"
  expect_region "$SHOT" 260x55+520+20 "$SHIPPED/images/logo.tga" 260x55+0+0 "logo on the start screen"
  expect_region "$SHOT" 260x160+520+340 "$SHIPPED/images/startImg.tga" 260x160+0+0 "start screen status"
}

# expect_player_folder DIR: made as the command makes it: links to the shipped
# pictures and sounds, files of the player's own.
expect_player_folder() {
  local dir=$1 name
  [ -d "$dir" ] || fail "no player folder $dir"
  for name in images sounds; do
    [ -L "$dir/$name" ] || fail "$dir/$name is not a link" "$(ls -la "$dir")"
    expect_eq "where $dir/$name leads" "$(readlink -f "$SHIPPED/$name")" "$(readlink -f "$dir/$name")"
  done
  for name in words.txt high.txt; do
    { [ -f "$dir/$name" ] && [ ! -L "$dir/$name" ]; } || fail "$dir/$name is not a file of the player's own"
  done
}

# The first launch makes the folder and starts the game; the player then
# edits the word list and has a best score saved; after an upgrade, the
# second launch keeps both, and the game shows that best score.
first_and_second_launch() {
  local home=$CASE_DIR/home dir=$CASE_DIR/home/.local/share/vortle
  mkdir -p "$home"
  start_game "$CASE_DIR" "HOME=$home"
  expect_start_screen first
  quit_game
  expect_player_folder "$dir"
  cmp -s "$SHIPPED/words.txt" "$dir/words.txt" || fail "words.txt is not the shipped list"
  expect_eq "bytes of a new player's high.txt (\"0\\n\")" "30 0a" "$(od -An -tx1 "$dir/high.txt" | xargs)"

  write_words "$dir" ZEBRA
  printf '#MISC\n' >>"$dir/words.txt"
  printf '57\nAMY' >"$dir/high.txt"
  cp "$dir/words.txt" "$CASE_DIR/words-edited"
  cp "$dir/high.txt" "$CASE_DIR/high-saved"
  upgrade

  VORTLE=$PROGRAM calibrate_digits
  start_game "$CASE_DIR" "HOME=$home"
  expect_start_screen second
  expect_eq "score bar of the second launch (score best words typed)" "0 57 0 0" "$(score_bar "$SHOT")"
  quit_game
  cmp -s "$CASE_DIR/words-edited" "$dir/words.txt" || fail "the edited words.txt was changed" "$(diff "$CASE_DIR/words-edited" "$dir/words.txt")"
  cmp -s "$CASE_DIR/high-saved" "$dir/high.txt" || fail "the saved high.txt was changed" "$(od -c "$dir/high.txt")"
  expect_player_folder "$dir"
}

# A first start on a French system plays the French list; a list the player
# has edited is kept by the next start, whatever the system's language. A
# first start with --lang plays that language's list.
first_start_in_the_players_language() {
  local home=$CASE_DIR/home dir=$CASE_DIR/home/.local/share/vortle
  local locale=(LANGUAGE= LC_ALL= LC_MESSAGES=)
  mkdir -p "$home"
  start_game "$CASE_DIR" "HOME=$home" "${locale[@]}" LANG=fr_FR.UTF-8
  quit_game
  cmp -s "$SHIPPED/words-fr.txt" "$dir/words.txt" || fail "a first start in French did not play the French list"
  write_words "$dir" ZEBRA
  cp "$dir/words.txt" "$CASE_DIR/words-edited"
  start_game "$CASE_DIR" "HOME=$home" "${locale[@]}" LANG=de_DE.UTF-8
  quit_game
  cmp -s "$CASE_DIR/words-edited" "$dir/words.txt" || fail "the edited words.txt was replaced"

  local other=$CASE_DIR/other
  mkdir -p "$other"
  GAME_ARGS=(--lang es)
  start_game "$CASE_DIR" "HOME=$other" "${locale[@]}" LANG=C.UTF-8
  GAME_ARGS=()
  quit_game
  cmp -s "$SHIPPED/words-es.txt" "$other/.local/share/vortle/words.txt" ||
    fail "a first start with --lang es did not play the Spanish list"
}

# A second player, an ordinary user, gets a folder and a record of their own
# while the first player's stay as they were.
two_players() {
  local first=$CASE_DIR/first second=$CASE_DIR/second as_nobody=$CASE_DIR/as-nobody
  mkdir -p "$first/.local/share/vortle" "$second"
  printf '40\nBEA' >"$first/.local/share/vortle/high.txt"
  chown nobody:nogroup "$second"
  printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=nogroup --clear-groups "%s" "$@"\n' "$COMMAND" >"$as_nobody"
  chmod 755 "$as_nobody"
  VORTLE=$as_nobody start_game "$CASE_DIR" "HOME=$second"
  expect_start_screen second-player
  quit_game
  expect_player_folder "$second/.local/share/vortle"
  expect_eq "the second player's best score" "0" "$(cat "$second/.local/share/vortle/high.txt")"
  expect_eq "owner of the second player's high.txt" "nobody" "$(stat -c %U "$second/.local/share/vortle/high.txt")"
  expect_eq "the first player's best score" "40 BEA" "$(tr '\n' ' ' <"$first/.local/share/vortle/high.txt")"
}

# run_command OUT_PREFIX ARGS...: the installed command without a window;
# its output in OUT_PREFIX.out and .err, its status in $STATUS.
run_command() {
  local prefix=$1
  shift
  STATUS=0
  "$COMMAND" "$@" >"$prefix.out" 2>"$prefix.err" || STATUS=$?
}

# Options: help, version, refusal, and word lists named from where the
# command was typed or, without a name, the player's own.
options() {
  local work=$CASE_DIR/work xdg=$CASE_DIR/xdg
  mkdir -p "$work"
  export HOME=$CASE_DIR/home XDG_DATA_HOME=$xdg
  run_command "$CASE_DIR/version" --version
  expect_eq "--version" "0|vortle $(dpkg-deb -f "$DEB" Version)" "$STATUS|$(cat "$CASE_DIR/version.out")"
  run_command "$CASE_DIR/help" --help
  expect_eq "--help status" 0 "$STATUS"
  grep -q -- '--check-words \[FILE\]' "$CASE_DIR/help.out" || fail "--help does not show --check-words" "$(cat "$CASE_DIR/help.out")"
  grep -q -- '--scale auto' "$CASE_DIR/help.out" || fail "--help does not show --scale auto" "$(cat "$CASE_DIR/help.out")"
  run_command "$CASE_DIR/bogus" --full-screen
  expect_eq "status of an unknown option" 2 "$STATUS"
  expect_eq "lines on stderr for an unknown option" 1 "$(wc -l <"$CASE_DIR/bogus.err")"
  grep -q '^vortle: .*usage: vortle' "$CASE_DIR/bogus.err" || fail "no usage line" "$(cat "$CASE_DIR/bogus.err")"
  expect_eq "stdout of an unknown option" "" "$(cat "$CASE_DIR/bogus.out")"
  # The command hands --scale and its value to the game, which refuses this one.
  run_command "$CASE_DIR/scale" --scale 9
  expect_eq "status of --scale 9" 2 "$STATUS"
  grep -q "^vortle: --scale takes 1, 2, 3, 4 or auto, not '9'" "$CASE_DIR/scale.err" ||
    fail "no usage line naming the 9" "$(cat "$CASE_DIR/scale.err")"

  # XDG_DATA_HOME is where the folder goes; no FILE checks the player's list.
  run_command "$CASE_DIR/own" --check-words
  local shipped
  shipped=$(grep -cv -e '^#' -e '^$' "$E2E_ROOT/assets/words.txt")
  expect_eq "checking the player's own list" "0|$xdg/vortle/words.txt: plays as intended: $shipped words in 6 categories" \
    "$STATUS|$(cat "$CASE_DIR/own.out")"
  expect_player_folder "$xdg/vortle"
  [ ! -e "$HOME/.local/share/vortle" ] || fail "a folder was made under HOME although XDG_DATA_HOME is set"

  # A relative FILE is the one next to where the command was typed, both ways of naming it.
  printf '#ANIMALS\nCAT\n#PLACES\nParis\n#THINGS\nCUP\n#TRANSPORTATION\nBUS\n#MUSIC\nDRUM\n#ANIME\nNINJA\n' >"$work/mine.txt"
  local form
  for form in "--check-words mine.txt" "--check-words=mine.txt"; do
    # shellcheck disable=SC2086
    (cd "$work" && run_command "$CASE_DIR/mine" $form && echo "$STATUS" >"$CASE_DIR/mine.status")
    expect_eq "status of $form" 1 "$(cat "$CASE_DIR/mine.status")"
    grep -q "^$work/mine.txt:4: \"Paris\" has small letters" "$CASE_DIR/mine.out" ||
      fail "$form did not report line 4 of $work/mine.txt" "$(cat "$CASE_DIR/mine.out" "$CASE_DIR/mine.err")"
  done

  # --words too: the list to play (and to check, when --check-words names
  # none) is the one next to where the command was typed.
  for form in "--words mine.txt" "--words=mine.txt"; do
    # shellcheck disable=SC2086
    (cd "$work" && run_command "$CASE_DIR/words" $form --check-words && echo "$STATUS" >"$CASE_DIR/words.status")
    expect_eq "status of $form --check-words" 1 "$(cat "$CASE_DIR/words.status")"
    grep -q "^$work/mine.txt:4: \"Paris\" has small letters" "$CASE_DIR/words.out" ||
      fail "$form --check-words did not report line 4 of $work/mine.txt" "$(cat "$CASE_DIR/words.out" "$CASE_DIR/words.err")"
  done
  (cd "$work" && SDL_AUDIODRIVER=dummy run_command "$CASE_DIR/nolist" --words no-such-list.txt && echo "$STATUS" >"$CASE_DIR/nolist.status")
  expect_eq "a list that is not there: status and message" \
    "1|Error opening word file $work/no-such-list.txt " \
    "$(cat "$CASE_DIR/nolist.status")|$(cat "$CASE_DIR/nolist.out")"
  # The shipped lists in other languages are installed beside words.txt.
  local list
  for list in words-fr.txt words-de.txt words-es.txt; do
    run_command "$CASE_DIR/shipped" --check-words "$SHIPPED/$list"
    expect_eq "--check-words of the shipped $list" 0 "$STATUS"
  done
}

# The installed command opens the game at --scale 2 in a 1600 x 1200 window.
scaled_launch() {
  local home=$CASE_DIR/home
  mkdir -p "$home"
  GAME_ARGS=(--scale 2)
  start_game "$CASE_DIR" "HOME=$home"
  GAME_ARGS=()
  expect_eq "window size of the installed game at --scale 2" 1600x1200 "$(window_size)"
  quit_game
}

run_case first_and_second_launch first_and_second_launch
run_case first_start_in_the_players_language first_start_in_the_players_language
run_case two_players two_players
run_case options options
run_case scaled_launch scaled_launch
e2e_finish
