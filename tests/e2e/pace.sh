#!/usr/bin/env bash
# The pace with the real game: an unknown pace refused before any window; the
# gentle pace's badge, fall and beat; the normal pace's fall and beat with no
# badge; the rising pace asking more after three minutes of a game kept going;
# the adaptive pace starting from a fast history and from none. Falls and beats
# are read off screenshots, in seconds of the game's own clock.
#   tests/e2e/pace.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

BADGE_INSIDE=240x14+530+503
# The top of the play area, under its frame and above where the get-ready
# card shows until the first word comes.
FALL_AREA=440x170+40+22

refused_pace() {
  local status=0
  (cd "$CASE_DIR" && env -u DISPLAY "$VORTLE" --pace fast >out 2>err) || status=$?
  expect_eq "status of vortle --pace fast" 2 "$status"
  expect_eq "lines on stderr" 1 "$(wc -l <"$CASE_DIR/err")"
  grep -q "^vortle: --pace takes gentle, normal, rising or adaptive, not 'fast'; usage: vortle " \
    "$CASE_DIR/err" || fail "no usage line naming the pace" "$(cat "$CASE_DIR/err")"
  expect_eq "stdout" "" "$(cat "$CASE_DIR/out")"
}

# word_top SHOT: the row under the lowest in the fall area where the
# screenshot differs from the clouds (a word's bottom edge, which the frame
# above never hides), or nothing when no word is there.
word_top() {
  crop "$1" "$FALL_AREA" "$CASE_DIR/fall.png"
  [ -s "$CASE_DIR/clouds.png" ] ||
    reference "$GAME_DIR/images/cloud_background.tga" "$FALL_AREA" "$CASE_DIR/clouds.png"
  convert "$CASE_DIR/fall.png" "$CASE_DIR/clouds.png" -compose difference -composite \
    -threshold 2% -format '%@' info: 2>/dev/null | awk -F'[x+]' '$2 > 0 {print $4 + $2}'
}

# start_at DIR PACE [CLOCK]: the game in DIR at PACE, its clock CLOCK times as
# fast as real time (1 unless given), which the timings then read it by.
start_at() {
  local dir=$1 pace=$2
  CLOCK=${3:-1}
  GAME_ARGS=(--pace "$pace")
  start_game "$dir" SPEED="$CLOCK"
  GAME_ARGS=()
}

a_word_shows() {
  shot falling
  [ -n "$(word_top "$SHOT")" ]
}

gentle_badge_and_fall() {
  local dir=$CASE_DIR/game first second
  make_workdir "$dir"
  write_words "$dir" TOE
  start_at "$dir" gentle
  shot start
  # Inside its rounded frame: the corners let the column show through.
  expect_region "$SHOT" "$BADGE_INSIDE" "$dir/images/pace_gentle.tga" 240x14+10+2 "the gentle badge"
  xdotool key Left
  wait_until 30 "a word to fall" a_word_shows
  first=$(word_top "$SHOT")
  sleep 3
  shot later
  second=$(word_top "$SHOT")
  note "the word's bottom went from $first to $second in 3 s"
  # 12 px a second: about 36 px; the normal pace would have gone 300.
  [ "$((second - first))" -ge 20 ] && [ "$((second - first))" -le 60 ] ||
    fail "a gentle word fell $((second - first)) px in 3 s"
  quit_game
}

# ------------------------------------------------ falls and beats, timed ----

# Where falling words are followed: the play area under its frame, down to
# where a second word landed on the floor would begin.
WATCH_AREA=440x450+40+22
WATCH_ROWS=450
# A word spawns at the top of the play area, hidden by the frame but for the
# bottom of its block, 25 px down: 3 rows into the watched area.
SPAWN_BOTTOM=3
# A fall is timed while the word's bottom is above this row: above any pile of
# landed words a case makes.
TIMED_ROWS=300
# The game's clock runs this many times faster than real time (start_game's
# SPEED); what timed_words reports is in the game's seconds.
CLOCK=1
WATCHES=0

# word_rows SHOT [PERCENT]: the runs of rows of the watched area where the
# screenshot differs from the clouds by more than PERCENT (2 unless told), one
# "TOP BOTTOM" line each, from the top (BOTTOM is one past the run's last row).
# Where it differs is kept in $CASE_DIR/watch-differs.png.
word_rows() {
  crop "$1" "$WATCH_AREA" "$CASE_DIR/watch-area.png"
  [ -s "$CASE_DIR/watch-clouds.png" ] ||
    reference "$GAME_DIR/images/cloud_background.tga" "$WATCH_AREA" "$CASE_DIR/watch-clouds.png"
  convert "$CASE_DIR/watch-area.png" "$CASE_DIR/watch-clouds.png" -compose difference -composite \
    -threshold "${2:-2}%" -colorspace gray -write "$CASE_DIR/watch-differs.png" \
    -scale "1x$WATCH_ROWS!" -depth 8 gray:- | od -An -v -tu1 -w1 |
    awk '{on = $1 > 0} on && !was {top = NR - 1} !on && was {print top, NR - 1} {was = on}
      END {if (was) print top, NR}'
}

# highest_word SHOT: the bottom row of the highest run of rows when it is word
# high (a block is 25 px; fewer while it comes out from under the frame), or
# "-" when there is none or it is something else (the get-ready card, a pile).
highest_word() {
  word_rows "$1" | awk 'NR == 1 {b = $2 - $1 <= 26 ? $2 : "-"} END {print (NR ? b : "-")}'
}

# watch_words SECONDS [WORDS]: screenshot after screenshot for SECONDS of real
# time, or until WORDS falls have been timed; each is noted in
# $CASE_DIR/watch.txt as "MS BOTTOM": when it was taken (ms) and the bottom row
# of the highest word.
watch_words() {
  local deadline=$(($(date +%s%N) + $1 * 1000000000)) words=${2:-}
  : >"$CASE_DIR/watch.txt"
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    shot watch
    echo "$((SHOT_AT / 1000000)) $(highest_word "$SHOT")" >>"$CASE_DIR/watch.txt"
    [ -n "$words" ] && [ "$(timed_words | awk '$1 == "words" {print $2}')" -ge "$words" ] && break
  done
  cp "$CASE_DIR/watch.txt" "$CASE_DIR/watch-$((++WATCHES)).txt"
}

# timed_words: what $CASE_DIR/watch.txt shows, in the game's clock:
#   words N     how many words were seen at two heights at least
#   speed PX    their fall, pixels a second
#   gaps S...   seconds from each word's spawn to the next word's
# A new word is where the highest word's bottom is higher than in the
# screenshot before; it is followed down while it is lower in each next one
# and above TIMED_ROWS. All fall at the pace's one speed of the moment: the
# speed is a least-squares fit of all of them together, and a word spawned
# where its fall at that speed meets its bottom's first row.
timed_words() {
  awk -v clock="$CLOCK" -v timed="$TIMED_ROWS" -v spawn="$SPAWN_BOTTOM" '
    $2 == "-" { next }
    { t = $1; b = $2 + 0 }
    n == 0 || b < last { n++; ft[n] = t; fb[n] = b; k[n] = 0 }
    (k[n] == 0 || b > last) && b <= timed { k[n]++; T[n, k[n]] = t; B[n, k[n]] = b }
    { last = b }
    END {
      for (i = 1; i <= n; i++) {
        if (k[i] < 2) continue
        words++
        tm = 0; bm = 0
        for (j = 1; j <= k[i]; j++) { tm += T[i, j]; bm += B[i, j] }
        tm /= k[i]; bm /= k[i]
        for (j = 1; j <= k[i]; j++) { sxy += (T[i, j] - tm) * (B[i, j] - bm); sxx += (T[i, j] - tm) ^ 2 }
      }
      printf "words %d\n", words
      if (sxx > 0 && sxy > 0) {
        v = sxy / sxx
        printf "speed %.1f\n", v * 1000 / clock
        printf "gaps"
        for (i = 1; i <= n; i++) {
          s = ft[i] - (fb[i] - spawn) / v
          if (i > 1) printf " %.2f", (s - previous) * clock / 1000
          previous = s
        }
        print ""
      }
    }' "$CASE_DIR/watch.txt"
}

# time_falls SECONDS WORDS: watch_words, then $FALL_SPEED and $GAPS (an array)
# from timed_words; fails the case when fewer than WORDS falls were timed.
time_falls() {
  watch_words "$1" "$2"
  local timed words
  timed=$(timed_words)
  words=$(awk '$1 == "words" {print $2}' <<<"$timed")
  FALL_SPEED=$(awk '$1 == "speed" {print $2}' <<<"$timed")
  read -r -a GAPS <<<"$(awk '$1 == "gaps" {$1 = ""; print}' <<<"$timed")"
  note "$words words timed in $1 s at most: falling ${FALL_SPEED:-?} px/s, spawned ${GAPS[*]:-?} s apart"
  [ "$words" -ge "$2" ] || fail "only $words falls of $2 timed in $1 s ($CASE_DIR/watch-$WATCHES.txt)"
}

# expect_within WHAT LOW HIGH VALUE: LOW <= VALUE <= HIGH, as numbers.
expect_within() {
  awk -v v="$4" -v low="$2" -v high="$3" 'BEGIN {exit !(v != "" && v + 0 >= low && v + 0 <= high)}' ||
    fail "$1: ${4:-nothing}, not within $2 .. $3 ($CASE_DIR/watch-$WATCHES.txt)"
}

# expect_gaps LOW HIGH: every gap of $GAPS within LOW .. HIGH seconds.
expect_gaps() {
  local gap
  [ ${#GAPS[@]} -gt 0 ] || fail "no gap between two words timed ($CASE_DIR/watch-$WATCHES.txt)"
  for gap in "${GAPS[@]}"; do expect_within "seconds between two words" "$1" "$2" "$gap"; done
}

# mean_gap: the mean of $GAPS.
mean_gap() {
  printf '%s\n' "${GAPS[@]}" | awk '{s += $1} END {if (NR) printf "%.2f\n", s / NR}'
}

# no_badge SHOT: none of the three badges shows.
no_badge() {
  local pace
  for pace in gentle rising adaptive; do
    ! region_matches "$1" "$BADGE_INSIDE" "$GAME_DIR/images/pace_$pace.tga" 240x14+10+2 ||
      fail "the $pace badge shows at the normal pace ($1)"
  done
}

# normal: no badge; every 5 counted seconds (5.005 s) a word, falling
# 100 px a second. The word's first show is 5 s after Left.
normal_fall_and_beat() {
  local dir=$CASE_DIR/game
  make_workdir "$dir"
  write_words "$dir" TOE
  start_game "$dir"
  xdotool key Left
  shot playing
  no_badge "$SHOT"
  time_falls 30 3
  # Gentle would fall 12 px a second and come every 14 s; adaptive's newcomer,
  # with a word this short, every 3 s at about 30 px a second. Rising starts
  # as normal plays: here only its badge tells it apart.
  expect_within "the normal fall, px a second" 85 115 "$FALL_SPEED"
  expect_eq "gaps timed" 2 "${#GAPS[@]}"
  expect_gaps 4.5 5.5
  quit_game
}

# gentle: a word every 14 counted seconds (14.014 s), falling 12 px a second,
# on a clock four times as fast. The first word comes after the 5 s every game
# starts with.
gentle_beat() {
  local dir=$CASE_DIR/game
  make_workdir "$dir"
  write_words "$dir" TOE
  start_at "$dir" gentle 4
  xdotool key Right
  time_falls 20 3
  # Normal would come every 5 s; a beat of 13 or 15 counted seconds fails too.
  expect_eq "gaps timed" 2 "${#GAPS[@]}"
  expect_gaps 13.5 14.5
  expect_within "the gentle fall, px a second" 9 15 "$FALL_SPEED"
  quit_game
}

# The typing area's first letter place, with nothing typed.
remember_empty_slot() {
  crop "$1" "${TILE_W}x${TILE_H}+$INPUT_X+$INPUT_Y" "$CASE_DIR/empty-slot.png"
}

nothing_typed() {
  crop "$1" "${TILE_W}x${TILE_H}+$INPUT_X+$INPUT_Y" "$CASE_DIR/slot.png"
  [ "$(differing_pixels "$CASE_DIR/slot.png" "$CASE_DIR/empty-slot.png")" == 0 ]
}

nothing_typed_now() {
  shot typing
  nothing_typed "$SHOT"
}

# a_word_in SHOT: a run of rows of the watched area as high as a word's block
# (25 px, fewer while it comes out from under the frame) and as wide as two of
# its 23 px tiles (the area leaves out 20 px of the leftmost place a word can
# spawn), where the screenshot differs by more than 10 %. A typed word's
# explosion is taller while it is that wide, its sparks are a ball 26 px
# across, and its smoke differs by less.
a_word_in() {
  local top bottom width
  while read -r top bottom; do
    [ $((bottom - top)) -le 26 ] || continue
    width=$(convert "$CASE_DIR/watch-differs.png" -crop "440x$((bottom - top))+0+$top" +repage \
      -format '%@' info: 2>/dev/null | cut -dx -f1)
    [ "${width:-0}" -ge $((2 * TILE_W)) ] && return 0
  done < <(word_rows "$1" 10)
  return 1
}

# type_words_until NS WORD: until that moment (ns since the epoch), WORD typed
# whenever a word shows and nothing is typed yet. The explosion a typed word
# leaves may look word high in some of its frames: for 2.5 s of the game's
# clock after a word is typed (the explosion lasts 1.6 s; in the first three
# minutes of rising words come 3 counted seconds apart at least), nothing is.
type_words_until() {
  local quiet=0 now
  TYPED_WORDS=0
  while now=$(date +%s%N) && [ "$now" -lt "$1" ]; do
    shot playing
    if [ "$now" -ge "$quiet" ] && a_word_in "$SHOT" && nothing_typed "$SHOT"; then
      type_word "$2"
      TYPED_WORDS=$((TYPED_WORDS + 1))
      quiet=$((now + 2500000000 / CLOCK))
    fi
  done
}

# rising: 100 e^(t/540) px a second and a word every 5 / e^(t/540) counted
# seconds. A game on a clock four times as fast, every word typed as it comes,
# then left alone from 3 min 5 s while six words fall: about 145 px a second
# and gaps of 3 and 4 counted seconds, 3.5 on average.
rising_asks_more_after_three_minutes() {
  local dir=$CASE_DIR/game started line fields
  make_workdir "$dir"
  write_words "$dir" TOE
  start_at "$dir" rising 4
  shot start
  remember_empty_slot "$SHOT"
  xdotool key Right
  started=$(date +%s%N)
  type_words_until $((started + 185 * 1000000000 / CLOCK)) TOE
  note "$TYPED_WORDS words typed in the first 185 s of the game's clock"
  expect_status "$SHOT" playing
  # Text typed ahead would take the next word at its spawn.
  wait_until 5 "nothing typed" nothing_typed_now
  time_falls 12 6
  # At the start, and at the normal pace, 100 px a second and 5 s.
  expect_within "the rising fall after three minutes, px a second" 120 200 "$FALL_SPEED"
  expect_gaps 2.5 4.5
  expect_within "the mean gap after three minutes" 2.8 4.2 "$(mean_gap)"
  quit_game
  # The game's own count of its play, from the line it left in history.csv.
  line=$(tail -n 1 "$dir/history.csv")
  IFS=, read -r -a fields <<<"$line"
  note "history.csv: $line"
  expect_eq "the pace history.csv names" rising "${fields[8]}"
  expect_within "seconds of play in history.csv" 185 260 "${fields[1]}"
}

# Written before the seed column, as a player's older history is.
HISTORY_HEADER=ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,word_list,missed_keys,missed_words

# adaptive: from the mean speed of the last five games of history.csv. Every
# word is PENGUIN, 7 letters, longer than the shipped words' mean (6.35), for
# which a newcomer is no faster than normal. After five games at 80 WPM it asks
# about 105 WPM: a word every counted second after the first. A newcomer is
# taken for 7 WPM: 6 s to the second word, falling 15 px a second.
adaptive_follows_the_history() {
  local dir=$CASE_DIR/fast day
  make_workdir "$dir"
  write_words "$dir" PENGUIN
  {
    echo "$HISTORY_HEADER"
    for day in 1 2 3 4 5; do
      echo "2027-01-0${day}T10:00:00+01:00,120.0,560,80,0,560,80.0,100.0,normal,default,words.txt,E:1,"
    done
  } >"$dir/history.csv"
  start_at "$dir" adaptive 2
  xdotool key Right
  time_falls 15 4
  expect_gaps 0.5 2.5
  quit_game

  dir=$CASE_DIR/newcomer
  make_workdir "$dir"
  write_words "$dir" PENGUIN
  start_at "$dir" adaptive 4
  xdotool key Right
  time_falls 15 2
  expect_gaps 4.8 20
  expect_within "a newcomer's fall, px a second" 1 105 "$FALL_SPEED"
  quit_game
}

# A windowed case first: under wine (tests/windows/e2e.sh) the script's first
# game opens the desktop every later one joins, and a game started with no
# display would leave them none.
run_case gentle_badge_and_fall gentle_badge_and_fall
run_case refused_pace refused_pace
run_case normal_fall_and_beat normal_fall_and_beat
run_case gentle_beat gentle_beat
# Three minutes of play on a clock four times as fast: under wine the pace
# code is the same, and the minute is spared there.
[ -n "${VORTLE_EXE:-}" ] ||
  run_case rising_asks_more_after_three_minutes rising_asks_more_after_three_minutes
run_case adaptive_follows_the_history adaptive_follows_the_history
e2e_finish
