#!/usr/bin/env bash
# The player's progress with the real game: the line each game leaves in
# history.csv (ended by Escape, by Right and by game over), a history that
# cannot be written, the progress page that Tab opens (the pause it makes,
# its chart's bars and its missed keys' tiles read off the screen, the page
# for a player with no history yet) and `vortle --progress`.
#   tests/e2e/progress.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

HEADER=ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,word_list,missed_keys,missed_words,seed,typing_wpm
# The prepared histories are of the layout before the typing speed's column.
OLDER_HEADER=${HEADER%,typing_wpm}
# Where a falling word is looked for: the top of the play area, above where
# the get-ready card shows until the first word comes.
WORD_AREA=460x60+30+25
# The page lies over the play area at (20, 20), 480 x 480.
PAGE_X=20
PAGE_Y=20

# a_word_falls: something is drawn over the clouds in the word area.
a_word_falls() {
  shot falling
  crop "$SHOT" "$WORD_AREA" "$CASE_DIR/area.png"
  [ -s "$CASE_DIR/clouds.png" ] ||
    reference "$GAME_DIR/images/cloud_background.tga" "$WORD_AREA" "$CASE_DIR/clouds.png"
  [ "$(differing_pixels "$CASE_DIR/area.png" "$CASE_DIR/clouds.png")" != 0 ]
}

# play_toe DIR [VAR=VALUE...]: a game whose every word is TOE, started with a
# tap of Left; once a TOE falls it is typed with one slip, corrected: t, x,
# Backspace, o, e. Three keystrokes of four are right; O was due at the x.
play_toe() {
  local dir=$1
  shift
  make_workdir "$dir"
  write_words "$dir" TOE
  start_game "$dir" "$@"
  xdotool key Left
  wait_until 30 "a TOE to fall" a_word_falls
  xdotool key --delay 50 t x BackSpace o e
  wait_until 20 "TOE to score" score_bar_matches '^3 0 [0-9]+ 1$'
}

# history_line DIR: the one game line of DIR/history.csv, after its header.
history_line() {
  local file=$1/history.csv
  [ -f "$file" ] || fail "no history.csv in $1"
  expect_eq "the first line of history.csv" "$HEADER" "$(head -n 1 "$file")"
  expect_eq "games in history.csv" 1 "$(($(wc -l <"$file") - 1))"
  tail -n 1 "$file"
}

# expect_toe_line LINE LANDED MISSED_WORDS: the TOE game's line, field by field.
expect_toe_line() {
  local line=$1 fields
  IFS=, read -r -a fields <<<"$line"
  [[ "${fields[0]}" =~ ^20[0-9]{2}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-6][0-9][+-][0-9]{2}:[0-9]{2}$ ]] ||
    fail "the end time ${fields[0]} is not local ISO 8601 with its offset"
  [[ "${fields[1]}" =~ ^[0-9]+\.[0-9]$ ]] || fail "play time ${fields[1]}"
  expect_eq "score, words typed, words landed, characters" "3 1 $2 3" \
    "${fields[2]} ${fields[3]} ${fields[4]} ${fields[5]}"
  [[ "${fields[6]}" =~ ^[0-9]+\.[0-9]$ ]] && [ "${fields[6]}" != 0.0 ] || fail "speed ${fields[6]}"
  expect_eq "accuracy, pace, category, list, missed keys, missed words" \
    "75.0 normal default words.txt O:1 $3" \
    "${fields[7]} ${fields[8]} ${fields[9]} ${fields[10]} ${fields[11]} ${fields[12]}"
  [[ "${fields[14]}" =~ ^[0-9]+\.[0-9]$ ]] && [ "${fields[14]}" != 0.0 ] ||
    fail "typing speed ${fields[14]}"
}

ended_by_escape() {
  calibrate_digits
  play_toe "$CASE_DIR/run"
  quit_game
  expect_toe_line "$(history_line "$CASE_DIR/run")" 0 ""
}

# Right ends the game and starts another, in which nothing is typed: that one
# is not recorded when Escape ends it.
ended_by_right() {
  calibrate_digits
  play_toe "$CASE_DIR/run"
  xdotool key Right
  wait_until 20 "the new game" score_bar_matches '^0 0 [0-9]+ 0$'
  quit_game
  expect_toe_line "$(history_line "$CASE_DIR/run")" 0 ""
}

# At five times speed the TOEs that follow pile up and end the game; its
# line is written as it ends, with every word that landed.
ended_by_game_over() {
  calibrate_digits
  play_toe "$CASE_DIR/run" SPEED=5
  wait_until 120 "game over" game_over_now
  local line landed words
  line=$(history_line "$CASE_DIR/run")
  landed=$(cut -d, -f5 <<<"$line")
  [ "$landed" -ge 3 ] || fail "only $landed words landed before game over: $line"
  words=$(printf 'TOE|%.0s' $(seq "$landed"))
  expect_toe_line "$line" "$landed" "${words%|}"
  quit_game
}

# A challenge's game in a folder whose history an earlier version wrote: the
# history takes the seed and typing speed columns, its old line empty ones,
# and the game's line names the challenge.
a_challenge_and_an_older_history() {
  calibrate_digits
  local dir=$CASE_DIR/run old line
  make_workdir "$dir"
  write_words "$dir" TOE
  old="2027-01-01T10:00:00+01:00,60.0,30,10,2,30,6.0,90.0,normal,default,words.txt,E:1,CAT"
  printf '%s\n%s\n' "${OLDER_HEADER%,seed}" "$old" >"$dir/history.csv"
  GAME_ARGS=(--seed "Class 7B")
  start_game "$dir"
  GAME_ARGS=()
  xdotool key Left
  wait_until 30 "a TOE to fall" a_word_falls
  xdotool key --delay 50 t x BackSpace o e
  wait_until 20 "TOE to score" score_bar_matches '^3 0 [0-9]+ 1$'
  quit_game
  expect_eq "the history's header" "$HEADER" "$(head -n 1 "$dir/history.csv")"
  expect_eq "the older game's line" "$old,," "$(sed -n 2p "$dir/history.csv")"
  line=$(sed -n 3p "$dir/history.csv")
  expect_eq "lines in history.csv" 3 "$(wc -l <"$dir/history.csv")"
  [[ "$line" =~ ,O:1,,Class\ 7B,[0-9]+\.[0-9]$ ]] || fail "the challenge's line: $line"
  expect_toe_line "$line" 0 ""
}

# The pile or the screen full of words ends it, each with its own card.
game_over_now() {
  shot status
  game_over_shown_in "$SHOT"
}

status_is_now() {
  shot status
  status_is "$SHOT" "$1"
}

# A folder in history.csv's place: the game plays on, says once on standard
# error that this game's progress was not saved and why, and ends as usual.
unwritable_history() {
  calibrate_digits
  local dir=$CASE_DIR/run
  mkdir -p "$dir/history.csv"
  play_toe "$dir"
  quit_game
  expect_eq "what the game says of the history" \
    "vortle: the progress of this game was not saved to history.csv: Is a directory" \
    "$(grep 'progress' "$dir/stderr")"
}

# A pipe in history.csv's place, which would block a reader for ever: the
# adaptive pace starts as a newcomer's, Tab shows no history, Escape still
# ends the game, and the game's line starts a new history beside the pipe,
# kept aside.
a_pipe_in_the_historys_place() {
  calibrate_digits
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  write_words "$dir" TOE
  mkfifo "$dir/history.csv"
  # --progress refuses it at once.
  (cd "$dir" && timeout 10 "$VORTLE" --progress history.csv) >"$CASE_DIR/out" 2>"$CASE_DIR/err"
  expect_eq "--progress of a pipe: status" 1 $?
  grep -q 'cannot read the history history.csv: it is a pipe' "$CASE_DIR/err" ||
    fail "--progress of a pipe says: $(cat "$CASE_DIR/err")"
  GAME_ARGS=(--pace adaptive)
  start_game "$dir"
  xdotool key Tab
  wait_until 10 "the page for no history yet" page_shows progress_empty
  xdotool key Tab
  wait_until 10 "the page to close" status_is_now startImg
  xdotool key Left
  wait_until 30 "a TOE to fall" a_word_falls
  xdotool key --delay 50 t x BackSpace o e
  wait_until 20 "TOE to score" score_bar_matches '^3 0 [0-9]+ 1$'
  quit_game
  [ -f "$dir/history.csv" ] || fail "no new history in the pipe's place"
  expect_eq "lines in the new history" 2 "$(wc -l <"$dir/history.csv")"
  local aside
  aside=$(ls "$dir" | grep '^history\.csv\.bad-')
  [ -p "$dir/$aside" ] || fail "the pipe was not kept aside: $(ls -l "$dir")"
  grep -q "history.csv was not a Vortle history; it is kept as $aside" "$dir/stderr" ||
    fail "the game says: $(cat "$dir/stderr")"
}

# Tab on the start screen with no history: the friendly page; in play it
# pauses the game, and the game stays paused when it closes; Left resumes.
tab_opens_pauses_and_closes() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  start_game "$dir"
  xdotool key Tab
  wait_until 10 "the page for no history yet" page_shows progress_empty
  xdotool key Tab
  wait_until 10 "the page to close" status_is_now startImg
  xdotool key Left
  wait_until 10 "the game to play" status_is_now playing
  xdotool key Tab
  wait_until 10 "the page over a paused game" page_and_status progress_empty paused
  xdotool key Tab
  sleep 0.3
  shot closed
  status_is "$SHOT" paused || fail "closing the page resumed the game ($SHOT)"
  xdotool key Left
  wait_until 10 "Left to resume" status_is_now playing
  quit_game
}

# page_shows PICTURE: the play area shows images/PICTURE.tga whole.
page_shows() {
  shot page
  region_matches "$SHOT" "480x480+$PAGE_X+$PAGE_Y" "$GAME_DIR/images/$1.tga" 480x480+0+0
}

page_and_status() {
  page_shows "$1" && status_is "$SHOT" "$2"
}

# A history with known speeds: each bar of the chart rises from the floor in
# proportion to its game's speed (the scale's top is 40 for a best of 40),
# and the keys missed most show as the game's own tiles on red blocks, the
# space bar by its name.
chart_and_missed_keys() {
  local dir=$CASE_DIR/run i wpm
  make_workdir "$dir"
  {
    echo "$OLDER_HEADER"
    for wpm in 10.0 20.0 40.0 30.0 5.0; do
      echo "2027-01-01T10:00:00+01:00,60.0,10,2,1,10,$wpm,96.0,normal,default,words.txt,E:4 R:2 Space:1,CAT,"
    done
  } >"$dir/history.csv"
  start_game "$dir"
  xdotool key Tab
  wait_until 10 "the progress page" page_drawn
  local heights=(34 68 136 102 17) x top
  for i in 0 1 2 3 4; do
    x=$((PAGE_X + 40 + 14 * i + 6))
    top=$(bar_top "$SHOT" "$x")
    expect_eq "the height of bar $i at x $x ($SHOT)" "${heights[i]}" "$((PAGE_Y + 280 - top))"
  done
  local tile
  for tile in "0 e" "1 r"; do
    set -- $tile
    blended_reference "$dir/images/red_block.tga" 23x25+0+0 "$dir/images/$2.tga" "$CASE_DIR/tile-$2.png"
    region_matches "$SHOT" "23x25+$((PAGE_X + 30 + 88 * $1))+$((PAGE_Y + 310))" "$CASE_DIR/tile-$2.png" \
      23x25+0+0 2 || fail "missed key $1 is not the $2 tile on a red block ($SHOT)"
  done
  # Its rounded corners show the page beneath.
  blended_reference "$dir/images/progress.tga" "44x25+$((30 + 88 * 2))+310" \
    "$dir/images/progress_key_space.tga" "$CASE_DIR/space-key.png"
  region_matches "$SHOT" "44x25+$((PAGE_X + 30 + 88 * 2))+$((PAGE_Y + 310))" \
    "$CASE_DIR/space-key.png" 44x25+0+0 2 || fail "the missed space bar is not named ($SHOT)"
  quit_game
}

# The page itself shows, whatever the game draws on it.
page_drawn() {
  shot page
  region_matches "$SHOT" "480x40+$PAGE_X+$PAGE_Y" "$GAME_DIR/images/progress.tga" 480x40+0+0
}

# bar_top SHOT X: the top of the bar at column X: the highest row of the run
# of rows, up from the chart's floor, that differ from the page's own picture
# there (the best speed's line, higher up, is not part of it).
bar_top() {
  local shot=$1 x=$2 column=$CASE_DIR/column.txt expected=$CASE_DIR/expected-column.txt y
  convert "$shot" -crop "1x136+$x+$((PAGE_Y + 144))" +repage -depth 8 txt:- | tail -n +2 |
    awk '{print $3}' >"$column"
  convert "$GAME_DIR/images/progress.tga" -auto-orient -background black -alpha remove \
    -crop "1x136+$((x - PAGE_X))+144" +repage -depth 8 txt:- | tail -n +2 | awk '{print $3}' >"$expected"
  y=$(paste -d' ' "$column" "$expected" | awk '{same[NR - 1] = $1 == $2}
    END {y = NR; while (y > 0 && !same[y - 1]) y--; print y}')
  echo $((PAGE_Y + 144 + y))
}

# --progress on a prepared history and on none, and on one it cannot read.
progress_report() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  {
    echo "$OLDER_HEADER"
    echo "2027-01-01T10:00:00+01:00,60.0,10,2,1,10,12.5,96.0,normal,default,words.txt,E:4 Space:3 R:2,CAT,"
    echo "a line torn by a crash"
    echo "2027-01-02T11:30:00+01:00,60.0,30,5,0,30,22.5,90.0,gentle,default,words.txt,E:1,,week-3"
  } >"$dir/history.csv"
  (cd "$dir" && "$VORTLE" --progress) >"$CASE_DIR/out" 2>"$CASE_DIR/err"
  expect_eq "--progress status" 0 $?
  expect_eq "--progress says" "Vortle progress in history.csv: 2 games played
Last 2 games, newest last:
  2027-01-01 10:00    12.5 WPM   96.0 %  score 10  pace normal, no challenge
  2027-01-02 11:30    22.5 WPM   90.0 %  score 30  pace gentle, challenge \"week-3\"
Best speed: 22.5 WPM, 2027-01-02 11:30
Typing speed, timing only the keys of each word: none yet
Average speed of the last 2 games: 17.5 WPM
Keys missed most in the last 2: E 5, Space 3, R 2
Lines skipped: 1" "$(tr -d '\r' <"$CASE_DIR/out")"
  # A file named that is not there is a mistyped name, not a history with no games.
  (cd "$dir" && "$VORTLE" --progress none.csv) >"$CASE_DIR/out" 2>"$CASE_DIR/err"
  expect_eq "--progress of a missing file: status" 1 $?
  expect_eq "--progress of a missing file says" \
    "vortle: cannot read the history none.csv: no such file" "$(tr -d '\r' <"$CASE_DIR/err")"
  # The player's own history not there yet is one with no games.
  (cd "$dir" && mv history.csv kept.csv && "$VORTLE" --progress) >"$CASE_DIR/out" 2>&1
  expect_eq "--progress of no history yet: status" 0 $?
  grep -q '^No games yet' "$CASE_DIR/out" || fail "--progress of no history says: $(cat "$CASE_DIR/out")"
  printf 'name,mark\nAda,9\n' >"$dir/marks.csv"
  (cd "$dir" && "$VORTLE" --progress marks.csv) >"$CASE_DIR/out" 2>"$CASE_DIR/err"
  expect_eq "--progress of a file that is not a history: status" 1 $?
  grep -q 'marks.csv is not a Vortle history' "$CASE_DIR/err" ||
    fail "--progress of a file that is not a history says: $(cat "$CASE_DIR/err")"
  mkdir "$dir/folder.csv"
  (cd "$dir" && "$VORTLE" --progress folder.csv) >"$CASE_DIR/out" 2>"$CASE_DIR/err"
  expect_eq "--progress of a folder: status" 1 $?
  grep -q 'cannot read the history' "$CASE_DIR/err" || fail "--progress of a folder says: $(cat "$CASE_DIR/err")"
}

run_case ended_by_escape ended_by_escape
run_case ended_by_right ended_by_right
run_case ended_by_game_over ended_by_game_over
run_case unwritable_history unwritable_history
run_case a_challenge_and_an_older_history a_challenge_and_an_older_history
run_case a_pipe_in_the_historys_place a_pipe_in_the_historys_place
run_case tab_opens_pauses_and_closes tab_opens_pauses_and_closes
run_case chart_and_missed_keys chart_and_missed_keys
run_case progress_report progress_report
e2e_finish
