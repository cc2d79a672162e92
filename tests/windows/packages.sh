#!/usr/bin/env bash
# The Windows zip and installer as a player gets them, under wine64 on Xvfb:
#   tests/windows/packages.sh DIST_DIR path/to/linux/vortle
# The zip holds one program that needs no DLL of ours, the game's files and
# every licence, and plays from its own folder exactly as the Linux build
# plays in its working folder; the command-line options answer with the same
# texts and statuses; the installer, run silently, installs for the player,
# whose words.txt and high.txt live in %APPDATA%\Vortle and survive a second
# install and the uninstaller.
here=$(cd "$(dirname "$0")" && pwd)
dist=$(cd "${1:?usage: packages.sh DIST_DIR LINUX_VORTLE}" && pwd)
LINUX_VORTLE=$(cd "$(dirname "${2:?usage: packages.sh DIST_DIR LINUX_VORTLE}")" && pwd)/$(basename "$2")
# shellcheck source=tests/windows/wine.sh
. "$here/wine.sh"
# shellcheck source=tests/e2e/lib.sh
source "$here/../e2e/lib.sh"
ZIP=$(ls "$dist"/vortle-*-windows-x64.zip 2>/dev/null | head -n 1)
SETUP=$(ls "$dist"/vortle-*-setup.exe 2>/dev/null | head -n 1)
[ -f "$ZIP" ] && [ -f "$SETUP" ] || {
  echo "no zip and installer in $dist: run scripts/build-windows.sh" >&2
  exit 2
}
e2e_init "$here/vortle-wine"
on_exit() {
  local status=$?
  wine_stop
  (exit "$status")
  e2e_cleanup
}
trap on_exit EXIT
wine_prefix "$E2E_TMP/prefix" || { echo "could not make a wine prefix" >&2; exit 2; }
export E2E_STRIP_CR=1

UNPACKED=$E2E_TMP/unpacked
unzip -q "$ZIP" -d "$UNPACKED"
PORTABLE=$(dirname "$(ls "$UNPACKED"/*/vortle.exe)")
export VORTLE_EXE=$PORTABLE/vortle.exe
WINE_USER_HOME=$WINEPREFIX/drive_c/users/$(id -un)
APPDATA_DIR=$WINE_USER_HOME/AppData/Roaming/Vortle
INSTALLED=$WINE_USER_HOME/AppData/Local/Programs/Vortle
START_MENU_ENTRY="$WINE_USER_HOME/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vortle.lnk"

expect_same_file() {
  cmp -s "$2" "$3" || fail "$1" "expected the bytes of $2" "seen:     $(head -c 200 "$3" 2>/dev/null | od -c | head -n 3)"
}

# ------------------------------------------------------------------- zip ----

zip_contents() {
  local file name dlls
  for file in vortle.exe words.txt high.txt README.txt licences/SDL2.txt licences/SDL2_mixer.txt \
    licences/GLEW.txt licences/dr_mp3.txt licences/gcc-runtime.txt licences/mingw-w64-runtime.txt; do
    [ -s "$PORTABLE/$file" ] || fail "the zip has no $file"
  done
  # The game's own licences, where the project has them.
  [ ! -f "$E2E_ROOT/LICENSE" ] || expect_same_file "LICENSE.txt" "$E2E_ROOT/LICENSE" "$PORTABLE/LICENSE.txt"
  [ ! -f "$E2E_ROOT/assets/LICENSE" ] ||
    expect_same_file "licences/assets.txt" "$E2E_ROOT/assets/LICENSE" "$PORTABLE/licences/assets.txt"
  grep -q "provided 'as-is'" "$PORTABLE/licences/SDL2.txt" || fail "licences/SDL2.txt is not SDL's zlib licence"
  grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$PORTABLE/licences/gcc-runtime.txt" ||
    fail "licences/gcc-runtime.txt lacks the GCC runtime library exception"
  grep -qi 'dr_mp3\|public domain\|MIT' "$PORTABLE/licences/dr_mp3.txt" || fail "licences/dr_mp3.txt holds no terms"
  expect_same_file "words.txt" "$E2E_ASSETS/words.txt" "$PORTABLE/words.txt"
  for name in words-fr.txt words-de.txt words-es.txt; do
    expect_same_file "$name" "$E2E_ASSETS/$name" "$PORTABLE/$name"
  done
  expect_eq "high.txt" $'0\nx' "$(cat "$PORTABLE/high.txt"; printf x)"
  for name in images sounds; do
    diff -r "$E2E_ASSETS/$name" "$PORTABLE/$name" >/dev/null || fail "the zip's $name differ from assets/$name"
  done
  x86_64-w64-mingw32-objdump -f "$PORTABLE/vortle.exe" | grep -q 'file format pei-x86-64' ||
    fail "vortle.exe is not a 64-bit Windows program"
  # Every DLL it needs comes with Windows: no SDL, GLEW, C++ runtime or pthread DLL.
  dlls=$(x86_64-w64-mingw32-objdump -p "$PORTABLE/vortle.exe" | awk '/DLL Name:/ {print $3}' | tr 'A-Z' 'a-z')
  [ -n "$dlls" ] || fail "no imported DLLs read from vortle.exe"
  if grep -Eq 'sdl|glew|libstdc|libgcc|winpthread|libssp' <<<"$dlls"; then
    fail "vortle.exe needs a DLL that Windows does not have" "$dlls"
  fi
  ! ls "$PORTABLE"/*.dll >/dev/null 2>&1 || fail "DLLs in the zip, which none should need" "$(ls "$PORTABLE"/*.dll)"
  # DPI-aware, so Windows does not stretch (blur) the window.
  grep -aq 'PerMonitorV2' "$PORTABLE/vortle.exe" || fail "vortle.exe declares no DPI awareness"
}

# Started in the unpacked folder, the start screen equals the Linux game's in
# its working folder, pixel for pixel; a game starts; Escape ends it with 0.
zip_plays_like_linux() {
  local linux_dir=$CASE_DIR/linux n
  make_workdir "$linux_dir"
  (
    VORTLE=$LINUX_VORTLE
    start_game "$linux_dir"
    shot linux-start
    quit_game
  ) || exit 1
  start_game "$PORTABLE"
  shot windows-start
  n=$(differing_pixels "$CASE_DIR/linux-start.png" "$SHOT")
  expect_eq "pixels of the Windows start screen differing from the Linux one" 0 "$n"
  hold_key Left
  wait_until 10 "the game playing" status_is_shown playing
  quit_game
  expect_eq "high.txt after a game that saved nothing" $'0\nx' "$(cat "$PORTABLE/high.txt"; printf x)"
  expect_eq "stdout" "" "$(cat "$PORTABLE/stdout")"
}

status_is_shown() {
  shot status
  status_is "$SHOT" "$1"
}

# run_both ARGS...: the Linux and the Windows game in folders of their own
# with the same files; "status|stdout|stderr" of each in $LINUX_SEEN and
# $WINDOWS_SEEN, the Windows one's CR LF line ends kept in $WINDOWS_RAW.
run_both() {
  local linux_dir=$CASE_DIR/linux-$RANDOM windows_dir status
  windows_dir=$PORTABLE
  make_workdir "$linux_dir"
  cp "$CASE_WORDS" "$linux_dir/words.txt"
  cp "$CASE_WORDS" "$windows_dir/words.txt"
  (cd "$linux_dir" && timeout 30 "$LINUX_VORTLE" "$@" >out 2>err)
  status=$?
  LINUX_SEEN="$status|$(shown_output "$linux_dir/out")|$(shown_output "$linux_dir/err")"
  (cd "$windows_dir" && timeout 60 "$WINELOADER" ./vortle.exe "$@" >out 2>err)
  status=$?
  WINDOWS_RAW=$(cat "$windows_dir/out" "$windows_dir/err"; printf x)
  LINUX_RAW=$(cat "$linux_dir/out" "$linux_dir/err"; printf x)
  WINDOWS_SEEN="$status|$(tr -d '\r' <"$windows_dir/out" | shown_output /dev/stdin)|$(tr -d '\r' <"$windows_dir/err" | shown_output /dev/stdin)"
}

# The default list is named by its full path, which differs by platform.
shown_output() {
  sed 's#^.*[/\\]words\.txt:#words.txt:#' "$1"
  printf x
}

# --help, --version, --check-words (its own list, a named one, one that is not
# there), refused options: the same texts and statuses as the Linux build,
# with the console's CR LF line ends.
console_options() {
  local args
  CASE_WORDS=$E2E_ASSETS/words.txt
  for args in "--help" "--version" "--check-words" "--check-words words.txt" "--check-words nothing.txt" \
    "--bogus" "--scale 9" "--scale 2 --fullscreen"; do
    # shellcheck disable=SC2086
    run_both $args
    expect_eq "vortle $args on Windows, as on Linux" "$LINUX_SEEN" "$WINDOWS_SEEN"
    [ "$(printf '%s' "$WINDOWS_RAW" | tr -d '\r' | wc -c)" -lt "$(printf '%s' "$WINDOWS_RAW" | wc -c)" ] ||
      [ "$LINUX_RAW" == x ] || fail "vortle $args: no CR LF line ends on the Windows console" "$WINDOWS_RAW"
  done
}

# A word list with a Ctrl-Z byte (0x1A) in a word: every word after it is
# counted, on Windows as on Linux (text mode would have ended the list there).
ctrl_z_word_list() {
  CASE_WORDS=$CASE_DIR/words.txt
  printf '#ANIMALS\nCAT\nDO\032G\n#PLACES\nPARIS\n#THINGS\nLAMP\n#TRANSPORTATION\nBUS\n#MUSIC\nDRUM\n#ANIME\nMECHA\n' >"$CASE_WORDS"
  run_both --check-words words.txt
  expect_eq "--check-words on a list with a Ctrl-Z byte" "$LINUX_SEEN" "$WINDOWS_SEEN"
  [[ "$WINDOWS_SEEN" != *"missing"* ]] || fail "headers after the Ctrl-Z byte were not read" "$WINDOWS_SEEN"
  cp "$E2E_ASSETS/words.txt" "$PORTABLE/words.txt"
}

# No sound device (wine here has none, and SDL's own choice, WASAPI, cannot
# open one): the game plays on, silently, and says nothing about it.
silent_without_sound_device() {
  start_game "$PORTABLE" SDL_AUDIODRIVER=
  hold_key Left
  wait_until 10 "the game playing without a sound device" status_is_shown playing
  quit_game
  expect_eq "stdout without a sound device" "" "$(cat "$PORTABLE/stdout")"
}

# ------------------------------------------------------------- installer ----

install_silently() {
  (cd "$CASE_DIR" && timeout 120 "$WINELOADER" "$SETUP" /S)
  expect_eq "$1: installer's exit status" 0 "$?"
  timeout 60 wineserver --wait
  local file
  for file in vortle.exe uninstall.exe installed.txt words.txt words-fr.txt words-de.txt \
    words-es.txt images/startImg.tga images/fr/startImg.tga sounds/explode.wav licences/SDL2.txt; do
    [ -s "$INSTALLED/$file" ] || fail "$1: no $file in %LOCALAPPDATA%\\Programs\\Vortle"
  done
  [ -s "$START_MENU_ENTRY" ] || fail "$1: no Start-menu entry"
}

# The installed game, started from a folder without any of its files (the
# harness keeps the game's output there): it moves to the player's folder
# wherever it starts. Only the reference pictures for the checks are linked in.
play_installed() {
  VORTLE_EXE=$INSTALLED/vortle.exe
  mkdir -p "$CASE_DIR/$1"
  ln -sfn "$E2E_ASSETS/images" "$CASE_DIR/$1/images"
  start_game "$CASE_DIR/$1"
  shot "$1"
  expect_status "$SHOT" startImg
  quit_game
}

installer_keeps_players_files() {
  install_silently "first install"
  [ ! -e "$APPDATA_DIR" ] || fail "%APPDATA%\\Vortle exists before the game first started"
  play_installed first-start
  expect_same_file "the player's words.txt" "$E2E_ASSETS/words.txt" "$APPDATA_DIR/words.txt"
  expect_eq "the player's high.txt" $'0\nx' "$(cat "$APPDATA_DIR/high.txt"; printf x)"
  [ -s "$APPDATA_DIR/images/startImg.tga" ] || fail "no pictures in the player's folder"

  # The player's own list and record.
  write_words "$APPDATA_DIR" CAT
  cp "$APPDATA_DIR/words.txt" "$CASE_DIR/edited-words.txt"
  printf '7\nABC' >"$APPDATA_DIR/high.txt"

  install_silently "second install"
  play_installed second-start
  expect_same_file "words.txt after a second install and start" "$CASE_DIR/edited-words.txt" "$APPDATA_DIR/words.txt"
  expect_eq "high.txt after a second install and start" $'7\nABCx' "$(cat "$APPDATA_DIR/high.txt"; printf x)"
  # A game with keys typed leaves its line in the player's folder, not in the
  # folder the game was started from.
  VORTLE_EXE=$INSTALLED/vortle.exe
  mkdir -p "$CASE_DIR/third-start"
  start_game "$CASE_DIR/third-start"
  xdotool key Left
  type_word cat
  sleep 1
  quit_game
  [ ! -e "$CASE_DIR/third-start/history.csv" ] || fail "history.csv written where the game was started"
  expect_eq "the first line of %APPDATA%\\Vortle\\history.csv" \
    ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,word_list,missed_keys,missed_words,seed,typing_wpm \
    "$(head -n 1 "$APPDATA_DIR/history.csv" 2>/dev/null | tr -d '\r')"
  expect_eq "games in %APPDATA%\\Vortle\\history.csv" 2 "$(wc -l <"$APPDATA_DIR/history.csv")"
  [[ "$(tail -n 1 "$APPDATA_DIR/history.csv")" == *,normal,default,words.txt,* ]] ||
    fail "the installed game's line: $(tail -n 1 "$APPDATA_DIR/history.csv")"
  # The installed game reads the player's list: its check names and counts it.
  local report
  report=$(cd "$CASE_DIR" && timeout 60 "$WINELOADER" "$INSTALLED/vortle.exe" --check-words 2>&1 | tr -d '\r')
  [[ "$report" == *'AppData\Roaming\Vortle\words.txt: plays as intended: 6 words in 6 categories' ]] ||
    fail "--check-words of the installed game" "expected the player's list of 6 words" "seen: $report"

  (cd "$CASE_DIR" && timeout 120 "$WINELOADER" "$INSTALLED/uninstall.exe" /S)
  wait_until 60 "the uninstaller to remove the game" test ! -e "$INSTALLED/vortle.exe"
  timeout 60 wineserver --wait
  [ ! -e "$START_MENU_ENTRY" ] || fail "the Start-menu entry is left after uninstalling"
  [ -z "$(ls -A "$INSTALLED" 2>/dev/null)" ] || fail "files left in the install folder" "$(ls -A "$INSTALLED")"
  expect_same_file "words.txt after uninstalling" "$CASE_DIR/edited-words.txt" "$APPDATA_DIR/words.txt"
  expect_eq "high.txt after uninstalling" $'7\nABCx' "$(cat "$APPDATA_DIR/high.txt"; printf x)"
  expect_eq "games in history.csv after uninstalling" 2 "$(wc -l <"$APPDATA_DIR/history.csv")"
}

# A player whose Windows speaks French gets the French list at the first
# start, and the French pictures.
installer_first_start_in_french() {
  rm -rf "$APPDATA_DIR"
  install_silently "install for a French player"
  VORTLE_EXE=$INSTALLED/vortle.exe
  mkdir -p "$CASE_DIR/french"
  # Wine takes its display language from the locale; an empty variable would
  # count as the C one.
  start_game "$CASE_DIR/french" LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
  shot french
  expect_region "$SHOT" 260x160+520+340 "$E2E_ASSETS/images/fr/startImg.tga" 260x160+0+0 \
    "the French start screen"
  quit_game
  expect_same_file "a French player's first words.txt" "$E2E_ASSETS/words-fr.txt" "$APPDATA_DIR/words.txt"
  (cd "$CASE_DIR" && timeout 120 "$WINELOADER" "$INSTALLED/uninstall.exe" /S)
  wait_until 60 "the uninstaller to remove the game" test ! -e "$INSTALLED/vortle.exe"
  timeout 60 wineserver --wait
}

run_case zip_contents zip_contents
run_case zip_plays_like_linux zip_plays_like_linux
run_case console_options console_options
run_case ctrl_z_word_list ctrl_z_word_list
run_case silent_without_sound_device silent_without_sound_device
run_case installer_keeps_players_files installer_keeps_players_files
run_case installer_first_start_in_french installer_first_start_in_french
e2e_finish
