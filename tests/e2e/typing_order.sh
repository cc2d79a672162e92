#!/usr/bin/env bash
# Keys typed as the player typed them: a fast typist's overlapping keys, the
# second sometimes let go before the first, typed in the order they went down;
# and characters that come with no key (on-screen keyboards, remote desktops,
# xdotool type of a character the layout has no key for). The real game,
# its swap paced to a 60 Hz display (30 Hz for one burst, where several
# releases share a frame), real X key events, the score read off the screen.
#   tests/e2e/typing_order.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
# xdotool reads é from its argument by the locale's encoding.
export LC_ALL=C.UTF-8
command -v setxkbmap >/dev/null || {
  echo "missing tool: setxkbmap (run scripts/install-deps.sh)" >&2
  exit 2
}
e2e_init "$@"

# A Windows game under wine cannot take the Linux swap pacer: it plays at the
# rate wine gives it (tests/windows/e2e.sh runs the cases that mean the same).
paced() { [ -n "${VORTLE_EXE:-}" ] || echo "PACE=$1"; }

use_layout() {
  setxkbmap -display "$DISPLAY" -layout "$1" || fail "setxkbmap could not switch to $1"
}

# burst STROKE...: one xdotool process for the whole burst, so its timing
# holds. Each STROKE is "KEY DOWN_MS UP_MS" from the start of the burst; the
# presses and releases are sent in time order, a press before a release of
# the same moment.
burst() {
  local stroke key down up events=() args=() at=0 t kind
  for stroke in "$@"; do
    read -r key down up <<<"$stroke"
    events+=("$down 0 keydown $key" "$up 1 keyup $key")
  done
  while read -r t _ kind key; do
    [ "$t" -gt "$at" ] && args+=(sleep "$(printf '%d.%03d' $(((t - at) / 1000)) $(((t - at) % 1000)))")
    at=$t
    args+=("$kind" --delay 0 "$key")
  done < <(printf '%s\n' "${events[@]}" | sort -s -n -k1,1 -k2,2)
  xdotool "${args[@]}"
}

# every_70_ms WORD: a key every 70 ms, held 150 and 40 ms in turn, so that
# every second key comes up before the one pressed before it.
every_70_ms() {
  local word=${1,,} strokes=() i hold
  for ((i = 0; i < ${#word}; i++)); do
    hold=40
    [ $((i % 2)) == 0 ] && hold=150
    strokes+=("${word:i:1} $((70 * i)) $((70 * i + hold))")
  done
  burst "${strokes[@]}"
}

# typed_scores WORD HZ TYPING...: a game whose every word is WORD, paced to
# HZ; each TYPING (a command line) runs in turn once the game is started, and
# WORD must score in full. Typed before the word falls, the text waits and
# destroys it as it appears.
typed_scores() {
  local word=$1 hz=$2 dir typing
  shift 2
  dir=$CASE_DIR/$(printf '%s' "$word" | md5sum | cut -c1-8)
  make_workdir "$dir"
  write_words "$dir" "$word"
  start_game "$dir" $(paced "$hz")
  hold_key Right
  for typing in "$@"; do
    eval "$typing"
  done
  local letters
  letters=$(printf '%s' "$word" | wc -m)
  wait_until 20 "$word to score $letters (typed: $*)" \
    score_bar_matches "^$letters 0 [0-9]+ 1\$"
  quit_game
}

# The reversed pair alone, as the Windows game under wine plays it too.
reversed_pair() {
  calibrate_digits
  use_layout us
  typed_scores TOE 60 "burst 't 0 90' 'o 60 80' 'e 170 230'"
}

# Overlapping keys at 60 Hz: the second let go first, three let go
# backwards, a word at a key every 70 ms; and Shift let go before its key,
# which already typed the character the press gave.
overlapping_keys_at_60_hz() {
  calibrate_digits
  use_layout us
  typed_scores TOE 60 "burst 't 0 90' 'o 60 80' 'e 170 230'"
  typed_scores CAT 60 "burst 'c 0 160' 'a 40 130' 't 80 100'"
  typed_scores KEYBOARD 60 "every_70_ms keyboard"
  typed_scores 'A!' 60 "burst 'a 0 40' 'shift 100 200' '1 150 250'"
}

# At 30 Hz the releases of a burst share frames.
overlapping_keys_at_30_hz() {
  calibrate_digits
  use_layout us
  typed_scores KEYBOARD 30 "every_70_ms keyboard"
  typed_scores CAT 30 "burst 'c 0 30' 'a 10 25' 't 20 22'"
}

# Characters the layout has no key for: xdotool maps them to a spare key for
# the moment, and the game sees only their text, with no key around it. On
# us, é; on fr, ê (whose own way is the dead ^ then e). The game's X library
# looks the spare key up as it reads the event, so xdotool must not take the
# mapping back before then: half the delay comes after the press, half after
# the release, and a busy machine may take a few frames to read it.
text_with_no_key() {
  calibrate_digits
  use_layout us
  typed_scores 'CÉ' 60 "xdotool type --delay 400 'cé'"
  use_layout fr
  typed_scores 'CÊ' 60 "xdotool type --delay 400 'cê'"
  use_layout us
}

if [ -n "${VORTLE_EXE:-}" ]; then
  run_case reversed_pair reversed_pair
else
  run_case overlapping_keys_at_60_hz overlapping_keys_at_60_hz
  run_case overlapping_keys_at_30_hz overlapping_keys_at_30_hz
fi
run_case text_with_no_key text_with_no_key
e2e_finish
