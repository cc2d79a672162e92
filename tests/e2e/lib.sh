#!/usr/bin/env bash
# Harness for the end-to-end tests: the real game under Xvfb with Mesa's
# software OpenGL, driven by real X input (xdotool), judged by real screen
# pixels (ImageMagick), recorded sound (SDL's disk driver, sox), files, messages
# and exit codes.
#
# A test script sources this file, calls e2e_init with the path of the game,
# defines one function per case and hands each to run_case; e2e_finish prints
# the summary and gives the script's exit status. Every case runs in its own
# subshell: a failed check prints what was expected and what was seen, with the
# game's output, and ends only that case; the games it started are killed.
#
# Needs: Xvfb, xdpyinfo, xwininfo, xprop, xdotool, ImageMagick, sox, faketime,
# coreutils (env --default-signal).

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_ROOT=$(cd "$E2E_HERE/../.." && pwd)
# shellcheck source=scripts/xvfb.sh
. "$E2E_ROOT/scripts/xvfb.sh"
E2E_ASSETS=${E2E_ASSETS:-$E2E_ROOT/assets}
FAKETIME_LIB=${FAKETIME_LIB:-$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)}

WIN_W=800
WIN_H=600
# Bytes per second of the disk audio driver: 44100 Hz, 16-bit, stereo.
AUDIO_BYTES_PER_SECOND=176400

# Arguments every start_game passes to the game; none unless a case sets them.
GAME_ARGS=()

E2E_FAILED=()
E2E_PASSED=0
E2E_GAMES=0

note() { printf '  %s\n' "$*" >&2; }

# ---------------------------------------------------------------- set-up ----

# e2e_init VORTLE_BINARY: temp folder, X server, clean-up on exit.
e2e_init() {
  local binary=${1:?usage: $0 path/to/vortle}
  [ -x "$binary" ] || {
    echo "not an executable: $binary" >&2
    exit 2
  }
  VORTLE=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")
  # The swap pacer is built beside the tests of the same build.
  VORTLE_PACE_LIB=${VORTLE_PACE_LIB:-$(dirname "$VORTLE")/tests/libvortle_pace_swap.so}
  local tool
  for tool in Xvfb xdpyinfo xwininfo xprop xdotool import convert compare sox; do
    command -v "$tool" >/dev/null || {
      echo "missing tool: $tool (run scripts/install-deps.sh)" >&2
      exit 2
    }
  done
  # Under AddressSanitizer, Mesa's software driver is loaded from the start,
  # so that it stays mapped until the game exits. Mesa unloads it when the
  # display closes; LeakSanitizer then finds what the driver still holds
  # orphaned, in an "<unknown module>" that no suppression can name.
  PRELOAD=()
  if ldd "$VORTLE" 2>/dev/null | grep -q libasan; then
    local driver
    for driver in /usr/lib/*/dri/swrast_dri.so; do
      [ -e "$driver" ] && PRELOAD+=("$driver") && break
    done
  fi
  # The system libraries' own leaks are suppressed unless the caller says
  # otherwise (scripts/test.sh sets the same).
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$E2E_ROOT/tests/lsan.supp:print_suppressions=0}
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vortle-e2e.XXXXXX")
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  start_xvfb
  E2E_STARTED=$(date +%s)
}

# One X server for the whole script (scripts/xvfb.sh), with a screen of
# $E2E_SCREEN (WIDTHxHEIGHT) when the script sets it before e2e_init.
start_xvfb() {
  if ! xvfb_start "$E2E_TMP" ${E2E_SCREEN:+"$E2E_SCREEN"}; then
    echo "could not start Xvfb; last log:" >&2
    cat "$E2E_TMP"/xvfb-*.log >&2
    exit 2
  fi
}

e2e_cleanup() {
  local status=$?
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  if [ ${#E2E_FAILED[@]} -gt 0 ] || [ "$status" -ne 0 ] || [ -n "${E2E_KEEP:-}" ]; then
    echo "screenshots, recordings and game output kept in $E2E_TMP" >&2
  else
    rm -rf "$E2E_TMP"
  fi
}

# run_case NAME FUNCTION: one case in its own subshell and folder ($CASE_DIR).
# With E2E_CASES set (names separated by spaces), only those cases run. A
# case named in E2E_SKIP (lines of "NAME: why", set by tests/windows/e2e.sh
# for what a platform does not have) is reported as skipped, with its reason.
run_case() {
  local name=$1 fn=$2 started status skip
  if [ -n "${E2E_CASES:-}" ] && [[ " $E2E_CASES " != *" $name "* ]]; then
    return 0
  fi
  skip=$(printf '%s\n' "${E2E_SKIP:-}" | sed -n "s/^$name: //p")
  if [ -n "$skip" ]; then
    echo "skip  $name: $skip"
    return 0
  fi
  started=$(date +%s)
  CASE_DIR=$E2E_TMP/$name
  mkdir -p "$CASE_DIR"
  (
    CASE_NAME=$name
    GAME_PIDS=()
    HELPER_PIDS=()
    trap stop_all_games EXIT
    "$fn"
  )
  status=$?
  if [ "$status" -eq 0 ]; then
    E2E_PASSED=$((E2E_PASSED + 1))
    echo "ok    $name ($(($(date +%s) - started)) s)"
  else
    E2E_FAILED+=("$name")
    echo "FAIL  $name ($(($(date +%s) - started)) s)"
  fi
}

e2e_finish() {
  local total=$((E2E_PASSED + ${#E2E_FAILED[@]}))
  echo "$E2E_PASSED of $total cases passed in $(($(date +%s) - E2E_STARTED)) s"
  if [ ${#E2E_FAILED[@]} -gt 0 ]; then
    echo "failed: ${E2E_FAILED[*]}"
    exit 1
  fi
  exit 0
}

# fail MESSAGE...: ends the current case, showing the running game's output.
fail() {
  {
    echo "  FAILED in $CASE_NAME:"
    local line
    for line in "$@"; do echo "    $line"; done
    if [ -n "${GAME_DIR:-}" ]; then show_game_output; fi
  } >&2
  exit 1
}

# expect_eq WHAT EXPECTED SEEN
expect_eq() {
  [ "$2" == "$3" ] || fail "$1" "expected: $(printf '%q' "$2")" "seen:     $(printf '%q' "$3")"
}

show_game_output() {
  echo "    --- game stdout ($GAME_DIR/stdout) ---"
  sed 's/^/    | /' "$GAME_DIR/stdout" 2>/dev/null | tail -n 30
  echo "    --- game stderr ($GAME_DIR/stderr) ---"
  sed 's/^/    | /' "$GAME_DIR/stderr" 2>/dev/null | tail -n 30
}

# wait_until TIMEOUT_SECONDS DESCRIPTION COMMAND...: polls COMMAND every
# 50 ms; fails the case with DESCRIPTION when it never succeeds.
wait_until() {
  local timeout=$1 what=$2
  shift 2
  poll_until "$timeout" "$@" || fail "timed out after ${timeout} s waiting for: $what" ${WAIT_SEEN:+"last seen: $WAIT_SEEN"}
}

# poll_until TIMEOUT_SECONDS COMMAND...: the same, as a status. The command
# is tried at least three times however long each try takes: on a busy
# machine one screenshot and its reading can take longer than the whole
# timeout, and a state the game reaches in time must not be missed for it.
poll_until() {
  local timeout=$1 deadline tries=0
  shift
  deadline=$(($(date +%s%N) + ${timeout%.*} * 1000000000))
  while :; do
    "$@" && return 0
    tries=$((tries + 1))
    [ "$(date +%s%N)" -lt "$deadline" ] || [ "$tries" -lt 3 ] || return 1
    sleep 0.05
  done
}

# ----------------------------------------------------------- work folders ----

# make_workdir DIR: pictures, sounds, words and a best score of 0 from the
# shipped assets.
make_workdir() {
  "$E2E_ROOT/scripts/prepare-workdir.sh" "$1"
}

# write_words DIR WORD: a word list in which every category holds only WORD, so
# whatever falls is WORD.
write_words() {
  local category
  : >"$1/words.txt"
  for category in ANIMALS PLACES THINGS TRANSPORTATION MUSIC ANIME; do
    printf '#%s\n%s\n' "$category" "$2" >>"$1/words.txt"
  done
}

# --------------------------------------------------------------- the game ----

# start_game DIR [VAR=VALUE...]: runs the game in DIR with its output in
# DIR/stdout and DIR/stderr, and waits for its window ($WID). Extra settings:
#   SPEED=N    run the game's clock N times faster (faketime; Xvfb, xdotool and
#              this script keep real time)
#   AUDIO=FILE record what the game mixes to FILE (SDL's disk driver)
#   NOWINDOW=1 do not wait for a window (the game is expected to stop)
#   PACE=HZ    each buffer swap waits for the next tick of an HZ display, as
#              with vsync (tests/e2e/pace_swap.c, found through VORTLE_PACE_LIB)
# The game starts with SIGINT at its default, as from a terminal: a background
# job of a script would otherwise inherit SIGINT ignored.
start_game() {
  GAME_DIR=$1
  shift
  local setting speed="" audio="" nowindow="" pace=""
  local env=(SDL_AUDIODRIVER=dummy)
  for setting in "$@"; do
    case "$setting" in
      SPEED=*) speed=${setting#SPEED=} ;;
      AUDIO=*) audio=${setting#AUDIO=} ;;
      NOWINDOW=1) nowindow=1 ;;
      PACE=*) pace=${setting#PACE=} ;;
      *) env+=("$setting") ;;
    esac
  done
  if [ -n "$audio" ]; then
    env+=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$audio")
  fi
  local preload=("${PRELOAD[@]}")
  if [ -n "$pace" ]; then
    [ -e "${VORTLE_PACE_LIB:-}" ] || fail "the swap pacer is not built (VORTLE_PACE_LIB=${VORTLE_PACE_LIB:-})"
    preload+=("$VORTLE_PACE_LIB")
    env+=("VORTLE_PACE_HZ=$pace")
  fi
  if [ -n "$speed" ] && [ "$speed" != 1 ]; then
    [ -e "$FAKETIME_LIB" ] || fail "libfaketime not found (run scripts/install-deps.sh)"
    # Preloaded directly rather than through the faketime program, so that the
    # pid we hold is the game's own.
    preload+=("$FAKETIME_LIB")
    env+=("FAKETIME=+0 x$speed" "FAKETIME_NO_CACHE=1")
  fi
  if [ ${#preload[@]} -gt 0 ]; then
    # AddressSanitizer wants to come first in the library list; here it comes
    # after the preloaded libraries on purpose.
    env+=("LD_PRELOAD=${preload[*]}" "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
  fi
  # A keeper process runs the game and writes down its exit status, so that
  # $GAME_PID is the game itself and a game killed by a signal is not reported
  # by this shell as a killed job.
  GAME_META=$E2E_TMP/game-$((++E2E_GAMES))-$BASHPID
  (
    cd "$GAME_DIR" || exit
    env --default-signal=INT "${env[@]}" "$VORTLE" "${GAME_ARGS[@]}" >stdout 2>stderr &
    echo $! >"$GAME_META.pid"
    wait $!
    status=$?
    # A Windows build writes its console lines with CR LF; the cases compare
    # lines, so they read them as on Linux (E2E_STRIP_CR, tests/windows/).
    if [ -n "${E2E_STRIP_CR:-}" ]; then sed -i 's/\r$//' stdout stderr; fi
    echo "$status" >"$GAME_META.status"
  ) 2>/dev/null &
  HELPER_PIDS+=($!)
  poll_until 10 test -s "$GAME_META.pid" || fail "the game did not start"
  GAME_PID=$(<"$GAME_META.pid")
  GAME_PIDS+=("$GAME_PID")
  WID=
  [ -n "$nowindow" ] && return 0
  find_window
}

# The game's window, once it has one. A game that stops first fails the case.
find_window() {
  local deadline=$(($(date +%s) + 60)) seen=""
  while :; do
    # By pid too: the window of a game killed a moment ago may linger. Only
    # once mapped: import on a window not yet shown waits for a click with the
    # X server held, and the game, waiting on the server, never shows it.
    WID=$(xdotool search --onlyvisible --pid "$GAME_PID" --name '^Vortle$' 2>/dev/null | head -n 1)
    # The window comes before the pictures load: it stays black until the
    # first frame is shown, borders and all. A window found a moment before it
    # went away is looked for again.
    if [ -n "$WID" ]; then
      seen=$WID
      if first_frame_shown; then
        # Keys go where the focus is. Without a window manager a window may be
        # given it or not; asked for before the window is mapped, it is refused.
        wait_until 10 "the keyboard focus on the game's window" focus_on_game
        return 0
      fi
    fi
    game_ended && fail "the game stopped with status $(<"$GAME_META.status") before its first frame was shown"
    if [ "$(date +%s)" -ge "$deadline" ]; then
      [ -n "$seen" ] && fail "timed out after 60 s waiting for: the first frame in the game's window ($seen)"
      fail "no window titled Vortle within 60 s"
    fi
    sleep 0.05
  done
}

focus_on_game() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" == "$WID" ] && return 0
  xdotool windowfocus --sync "$WID" 2>/dev/null
  [ "$(xdotool getwindowfocus 2>/dev/null)" == "$WID" ]
}

# The window's top-left corner is the game's border; where black bars
# surround the picture, a case names a region of the picture instead in
# $FIRST_FRAME_REGION.
first_frame_shown() {
  SHOT=$CASE_DIR/first-frame.png
  timeout 20 import -window "$WID" "$SHOT" 2>/dev/null &&
    [ "$(colours "$SHOT" "${FIRST_FRAME_REGION:-20x20+0+0}")" != "0 0 0" ]
}

game_ended() { [ -s "$GAME_META.status" ]; }

# wait_game_exit TIMEOUT: the game ends by itself within TIMEOUT seconds; its
# exit status (128 + the signal's number when a signal ended it) goes to
# $GAME_EXIT.
wait_game_exit() {
  poll_until "$1" game_ended || fail "the game was still running ${1} s later"
  GAME_EXIT=$(<"$GAME_META.status")
}

# Held Escape ends the game with status 0 (and, under AddressSanitizer,
# LeakSanitizer's verdict on the whole run).
quit_game() {
  hold_key Escape
  # Shutting down takes seconds on a busy machine.
  wait_game_exit 30
  expect_eq "exit status after Escape" 0 "$GAME_EXIT"
}

# The case's background helpers and games end with it, whatever happened.
stop_all_games() {
  local pid
  for pid in "${GAME_PIDS[@]}" "${HELPER_PIDS[@]}"; do
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
}

# ------------------------------------------------------------ the screens ----

# Where the status picture is drawn (520, 340), as a geometry.
STATUS=260x160+520+340

# status_is SHOT NAME: the status picture at (520, 340) is images/NAME.tga.
status_is() {
  region_matches "$1" "$STATUS" "$GAME_DIR/images/$2.tga" 260x160+0+0
}

# game_over_shown_in SHOT: either game-over card, the pile's or the full screen's.
game_over_shown_in() {
  status_is "$1" endGame || status_is "$1" endGame_full
}

expect_status() {
  status_is "$1" "$2" || fail "status picture of $(basename "$1")" "expected: images/$2.tga" \
    "seen:     $(which_status "$1")"
}

which_status() {
  local name
  for name in startImg playing paused endGame endGame_full; do
    status_is "$1" "$name" && echo "images/$name.tga" && return
  done
  echo "none of the four status pictures"
}

# ------------------------------------------------------------------ input ----

# hold_key KEY: held long enough for several frames to see it.
hold_key() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}

# type_word WORD: letters go as lower-case keys (the game shows capitals),
# digits as themselves, a space as the space bar.
type_word() {
  local word=${1,,} keys=() i c
  for ((i = 0; i < ${#word}; i++)); do
    c=${word:i:1}
    case "$c" in
      ' ') keys+=(space) ;;
      [a-z0-9]) keys+=("$c") ;;
      *) fail "type_word cannot type '$c'" ;;
    esac
  done
  xdotool key --delay 40 "${keys[@]}"
}

# click X Y: a left click at window pixel (X, Y).
click() {
  xdotool mousemove --window "$WID" "$1" "$2" click 1
}

# ------------------------------------------------------------ screenshots ----

# shot NAME: the window's 800 x 600 pixels, as $CASE_DIR/NAME.png; $SHOT_AT is
# when it was asked for (ns since the epoch).
shot() {
  SHOT=$CASE_DIR/$1.png
  SHOT_AT=$(date +%s%N)
  # import waits for a click on some window when the one asked for is gone,
  # holding the X server meanwhile: never let it wait long.
  timeout 20 import -window "$WID" "$SHOT" || fail "could not take screenshot $1 of window $WID"
}

# half_shot NAME: a screenshot of a window twice the game's size, scaled
# down to 800 x 600 by averaging each 2 x 2 block, as $SHOT; the full-size one
# is kept as $BIG_SHOT. The helpers above that read game pixels read it.
half_shot() {
  shot "$1-big"
  BIG_SHOT=$SHOT
  SHOT=$CASE_DIR/$1.png
  convert "$BIG_SHOT" -filter box -resize 50% -depth 8 "$SHOT"
}

# window_size: the game window's inner size, "WIDTHxHEIGHT".
window_size() {
  xdotool getwindowgeometry "$WID" | awk '/Geometry:/ {print $2}'
}

# start_window_manager: openbox on this case's display, ended with the case.
# On X11 fullscreen is carried out by the window manager; without one a
# fullscreen window keeps its size.
start_window_manager() {
  command -v openbox >/dev/null || fail "missing tool: openbox (run scripts/install-deps.sh)"
  openbox >"$CASE_DIR/openbox.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_until 10 "openbox to manage the screen" window_manager_running
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# crop IMAGE GEOMETRY OUT: a region (WxH+X+Y) as a PNG of its own.
crop() {
  convert "$1" -crop "$2" +repage -depth 8 "$3"
}

# reference IMAGE GEOMETRY OUT: a region of a picture from the assets as it
# shows on the black window: what is see-through shows the black beneath.
# ImageMagick hands out a TGA's rows in stored order and only notes the
# origin; -auto-orient puts a bottom-up file the right way up.
reference() {
  convert "$1" -auto-orient -background black -alpha remove -alpha off -crop "$2" +repage -depth 8 "$3"
}

# blended_reference BASE GEOMETRY OVER OUT: the picture OVER, see-through
# parts and all, laid on a region of the picture BASE (both from the assets),
# as the game draws an overlay on its background. Compare with a little fuzz:
# OpenGL and ImageMagick may round a blend differently.
blended_reference() {
  convert \( "$1" -auto-orient -crop "$2" +repage \) \( "$3" -auto-orient \) -compose over -composite \
    -alpha off -depth 8 "$4"
}

# write_tga OUT CONVERT_ARGS...: a 24-bit TGA picture drawn by ImageMagick,
# stored bottom row first as TGA's default origin says (ImageMagick's writer
# would store it top row first under the same header).
write_tga() {
  local out=$1
  shift
  convert "$@" -flip -type TrueColor "$out"
}

# differing_pixels A B [FUZZ%]: how many pixels of two same-sized pictures
# differ by more than FUZZ.
differing_pixels() {
  compare -metric AE -fuzz "${3:-0}%" "$1" "$2" null: 2>&1 | awk '{print int($1)}'
}

# expect_region SHOT GEOMETRY PICTURE PICTURE_GEOMETRY WHAT [FUZZ%]: the region
# of the screenshot shows that region of an asset picture, pixel for pixel (or
# within FUZZ, for blending against the background).
expect_region() {
  local shot=$1 geometry=$2 picture=$3 picture_geometry=$4 what=$5 fuzz=${6:-0}
  local seen=$CASE_DIR/seen-${RANDOM}.png expected=$CASE_DIR/expected-${RANDOM}.png n
  crop "$shot" "$geometry" "$seen"
  reference "$picture" "$picture_geometry" "$expected"
  n=$(differing_pixels "$seen" "$expected" "$fuzz")
  [ "$n" == 0 ] || fail "$what: region $geometry of $(basename "$shot") should show $(basename "$picture") ($picture_geometry)" \
    "differing pixels: $n (seen: $seen, expected: $expected)"
}

# region_matches SHOT GEOMETRY PICTURE PICTURE_GEOMETRY [FUZZ%]: as a status.
region_matches() {
  local seen=$CASE_DIR/seen.png expected=$CASE_DIR/expected.png
  crop "$1" "$2" "$seen"
  reference "$3" "$4" "$expected"
  [ "$(differing_pixels "$seen" "$expected" "${5:-0}")" == 0 ]
}

# same_region A B GEOMETRY: two screenshots agree on a region.
same_region() {
  local a=$CASE_DIR/same-a.png b=$CASE_DIR/same-b.png
  crop "$1" "$3" "$a"
  crop "$2" "$3" "$b"
  [ "$(differing_pixels "$a" "$b")" == 0 ]
}

# pixels SHOT X,Y...: "R G B" of each pixel, one line each. The screenshot is
# turned into raw bytes once; the pixels are read from those.
pixels() {
  local shot=$1 raw=${1%.png}.rgb point x y
  shift
  [ -s "$raw" ] || convert "$shot" -depth 8 "rgb:$raw"
  for point in "$@"; do
    x=${point%,*}
    y=${point#*,}
    od -An -tu1 -j $(((y * WIN_W + x) * 3)) -N3 "$raw" | awk '{print $1, $2, $3}'
  done
}

# colours SHOT GEOMETRY: the distinct colours of a region, one "R G B" a line.
colours() {
  convert "$1" -crop "$2" +repage -depth 8 -unique-colors rgb:- | od -An -v -tu1 -w3 | awk '{print $1, $2, $3}'
}

# --------------------------------------------------------- the score bar ----

# Value rows of the score bar: tiles 23 x 25 from these left edges and tops.
SCORE_X=590
SCORE_Y=82
BEST_Y=114
WORDS_X=660
WORDS_Y=146
TYPED_X=679
TYPED_Y=178
INITIALS_X=700
TILE_W=23
TILE_H=25

# calibrate_digits: the game's own digit tiles, cut from screenshots of two
# runs: one whose best score is 12345678 (eight tiles fit in the row before the
# border), with the score's 0 above it, and one whose best score is 9. Every
# value row is drawn on the same plain ground, so tiles from one row read any
# other. Sets $DIGITS_DIR with one raw tile per digit, and "blank" for ground.
calibrate_digits() {
  DIGITS_DIR=$E2E_TMP/digits
  [ -s "$DIGITS_DIR/blank.rgb" ] && return 0
  local dir=$E2E_TMP/digits-run i best first second
  mkdir -p "$DIGITS_DIR"
  make_workdir "$dir"
  for best in 12345678 9; do
    printf '%s\n' "$best" >"$dir/high.txt"
    start_game "$dir"
    shot "digits-$best"
    quit_game
    for ((i = 0; i < ${#best}; i++)); do
      convert "$SHOT" -crop "${TILE_W}x${TILE_H}+$((SCORE_X + i * TILE_W))+$BEST_Y" +repage -depth 8 \
        "rgb:$DIGITS_DIR/${best:i:1}.rgb"
    done
  done
  convert "$SHOT" -crop "${TILE_W}x${TILE_H}+$SCORE_X+$SCORE_Y" +repage -depth 8 "rgb:$DIGITS_DIR/0.rgb"
  # Right of the score's single 0: the bare ground of a value row.
  convert "$SHOT" -crop "${TILE_W}x${TILE_H}+$((SCORE_X + TILE_W))+$SCORE_Y" +repage -depth 8 \
    "rgb:$DIGITS_DIR/blank.rgb"
  # Every digit must look different, or reading numbers means nothing; and the
  # other rows' zeros must read as zeros.
  [ "$(md5sum "$DIGITS_DIR"/?.rgb | awk '{print $1}' | sort -u | wc -l)" == 10 ] ||
    fail "the ten digit tiles of the calibration runs are not all different ($SHOT)"
  expect_eq "score bar of the calibration run with best score 9" "0 9 0 0" "$(score_bar "$SHOT")"
}

# read_number SHOT X Y: the number drawn as digit tiles from (X, Y), or "?" for
# a tile that is no digit. Prints nothing for an empty row.
read_number() {
  local shot=$1 x=$2 y=$3 tiles=$CASE_DIR/tiles-$RANDOM out="" k tile d found
  mkdir -p "$tiles"
  convert "$shot" -crop "$((TILE_W * 8))x${TILE_H}+$x+$y" +repage -crop "${TILE_W}x${TILE_H}" +repage -depth 8 "rgb:$tiles/%d.rgb"
  for k in 0 1 2 3 4 5 6 7; do
    tile=$tiles/$k.rgb
    [ -s "$tile" ] || break
    found=""
    for d in 0 1 2 3 4 5 6 7 8 9; do
      if cmp -s "$tile" "$DIGITS_DIR/$d.rgb"; then
        found=$d
        break
      fi
    done
    if [ -z "$found" ]; then
      # The number ends where the digits do; a first tile that is neither a
      # digit nor bare ground is something we cannot read.
      [ -z "$out" ] && ! cmp -s "$tile" "$DIGITS_DIR/blank.rgb" && out="?"
      break
    fi
    out+=$found
  done
  rm -rf "$tiles"
  echo "$out"
}

# score_bar SHOT: "score best words typed" as the score bar shows them.
score_bar() {
  echo "$(read_number "$1" $SCORE_X $SCORE_Y) $(read_number "$1" $SCORE_X $BEST_Y)" \
    "$(read_number "$1" $WORDS_X $WORDS_Y) $(read_number "$1" $TYPED_X $TYPED_Y)"
}

# score_bar_shows EXPECTED: a fresh screenshot's score bar reads EXPECTED
# ("score best words typed"); $WAIT_SEEN keeps the latest reading.
score_bar_shows() {
  shot score-bar
  WAIT_SEEN=$(score_bar "$SHOT")
  [ "$WAIT_SEEN" == "$1" ]
}

# score_bar_matches REGEX: the same, against a pattern.
score_bar_matches() {
  shot score-bar
  WAIT_SEEN=$(score_bar "$SHOT")
  [[ "$WAIT_SEEN" =~ $1 ]]
}

# ------------------------------------------------------------- input line ----

# The typed text shows as 23 x 25 tiles from (25, 540).
INPUT_X=25
INPUT_Y=540

# remember_empty_input_line: takes the input line's look with nothing typed
# (the game must be showing it so now).
remember_empty_input_line() {
  shot empty-input-line
  crop "$SHOT" "${TILE_W}x${TILE_H}+$((INPUT_X + 2 * TILE_W))+$INPUT_Y" "$CASE_DIR/empty-input-slot.png"
}

# three_letters_typed: the third letter's place on the input line is taken:
# the game has applied the keys. Return in the same frame as the letters
# would come first (keys apply in code order), so it waits for this.
three_letters_typed() {
  shot input-line
  crop "$SHOT" "${TILE_W}x${TILE_H}+$((INPUT_X + 2 * TILE_W))+$INPUT_Y" "$CASE_DIR/input-slot.png"
  [ "$(differing_pixels "$CASE_DIR/input-slot.png" "$CASE_DIR/empty-input-slot.png")" != 0 ]
}

# ------------------------------------------------------------------ sound ----

# audio_offset FILE: seconds recorded so far (the game's sound clock, as close
# to "now" as the driver's buffering allows).
audio_offset() {
  local bytes
  bytes=$(stat -c %s "$1" 2>/dev/null || echo 0)
  awk -v b="$bytes" -v r="$AUDIO_BYTES_PER_SECOND" 'BEGIN { printf "%.3f", b / r }'
}

# sox_raw FILE ...: sox reading the driver's raw recording.
sox_raw() {
  local file=$1
  shift
  sox -t raw -r 44100 -e signed -b 16 -c 2 -L "$file" "$@"
}

# band_rms FILE START LENGTH LOW-HIGH: RMS amplitude (0..1) of a stretch of the
# left channel, through a band-pass filter of LOW to HIGH Hz.
band_rms() {
  sox_raw "$1" -n trim "$2" "$3" remix 1 sinc "$4" stat 2>&1 | awk '/RMS     amplitude/ {print $3}'
}

# band_envelope FILE START LENGTH LOW-HIGH: "SECONDS RMS" for every 10 ms of a
# stretch through the band-pass filter; SECONDS counts from the recording's
# start, RMS is 0..1.
band_envelope() {
  sox_raw "$1" -t raw -e signed -b 16 -c 1 -L - trim "$2" "$3" remix 1 sinc "$4" 2>/dev/null |
    od -An -v -td2 -w2 |
    awk -v start="$2" '{ s += $1 * $1; n++ }
      n == 441 { printf "%.2f %.5f\n", start + w * 0.01, sqrt(s / n) / 32768; s = 0; n = 0; w++ }'
}

# band_onset FILE START LENGTH LOW-HIGH THRESHOLD: the first moment (seconds
# from the recording's start, to 10 ms) at which the band reaches THRESHOLD;
# nothing when it never does.
band_onset() {
  band_envelope "$1" "$2" "$3" "$4" | awk -v t="$5" '$2 >= t { print $1; exit }'
}

# band_peak FILE START LENGTH LOW-HIGH: the loudest 10 ms of the band.
band_peak() {
  band_envelope "$1" "$2" "$3" "$4" | awk 'BEGIN { m = 0 } $2 > m { m = $2 } END { printf "%.5f\n", m }'
}

# louder A B: true when the number A is greater than B.
louder() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'
}
