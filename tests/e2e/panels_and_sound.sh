#!/usr/bin/env bash
# The Help, About and Options panels of the real game, its option check marks,
# and what it plays: recorded with SDL's disk driver (44100 Hz, 16-bit,
# stereo, in real time) and told apart by frequency band. The sounds' bands are
# documented in assets/README.md:
#   music          55 Hz - 1.2 kHz, nothing above 1.5 kHz
#   explode        40 - 400 Hz, most of it below 180 Hz
#   lost_points    390 - 530 Hz
#   score_sound    1.0 - 2.1 kHz
#   option_select  2.4 - 3.0 kHz, 75 ms
#   tests/e2e/panels_and_sound.sh path/to/vortle
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

OPTIONS_BUTTON=(600 238)
HELP_BUTTON=(570 278)
ABOUT_BUTTON=(575 320)
ANIMALS_BOX=(756 320)
MUSIC_BOX=(756 498)

# Where a check mark (images/selected.tga) is drawn: (left + 1, top + 2) of its
# box, as x y.
DEFAULT_MARK=(746 288)
ANIMALS_MARK=(746 314)
MUSIC_MARK=(746 492)

MUSIC_BAND=55-1200
EXPLODE_BAND=40-180
LOST_BAND=390-530
SCORE_BAND=1000-2100
SELECT_BAND=2400-3000
# Seconds that sounds/option_select.wav lasts.
SELECT_LENGTH=0.075

# mark_state SHOT X Y [MARK]: "marked" when the mark (images/MARK.tga: the
# music's tick unless named; a category's is the round box's dot) shows at
# (X, Y) over the Options panel, "empty" when the panel's own box shows there.
mark_state() {
  local shot=$1 x=$2 y=$3 local_geometry="20x15+$(($2 - 520))+$(($3 - 220))"
  local marked=$CASE_DIR/mark-$x-$y.png
  [ -s "$marked" ] || blended_reference "$GAME_DIR/images/options_open.tga" "$local_geometry" \
    "$GAME_DIR/images/${4:-selected}.tga" "$marked"
  if region_matches "$shot" "20x15+$x+$y" "$marked" 20x15+0+0 2; then
    echo marked
  elif region_matches "$shot" "20x15+$x+$y" "$GAME_DIR/images/options_open.tga" "$local_geometry"; then
    echo empty
  else
    echo "neither mark nor box (see $shot)"
  fi
}

# expect_marks SHOT DEFAULT ANIMALS MUSIC: the three marks' states.
expect_marks() {
  expect_eq "check marks of default, animals, music in $(basename "$1")" "$2 $3 $4" \
    "$(mark_state "$1" "${DEFAULT_MARK[@]}" radio_dot) $(mark_state "$1" "${ANIMALS_MARK[@]}" radio_dot) $(mark_state "$1" "${MUSIC_MARK[@]}")"
}

# see_region NAME GEOMETRY PICTURE PICTURE_GEOMETRY WHAT: a click shows in
# the frame that takes it, which on a busy machine comes a while later: waits
# for screenshot NAME to show the region of the asset picture, then checks it
# as expect_region does.
see_region() {
  poll_until 10 shows_region "$1" "$2" "$3" "$4"
  expect_region "$SHOT" "$2" "$3" "$4" "$5"
}

shows_region() {
  shot "$1"
  region_matches "$SHOT" "$2" "$3" "$4"
}

# see_marks NAME DEFAULT ANIMALS MUSIC: the same for the three check marks.
see_marks() {
  poll_until 10 shows_marks "$@"
  expect_marks "$SHOT" "$2" "$3" "$4"
}

shows_marks() {
  shot "$1"
  [ "$(mark_state "$SHOT" "${DEFAULT_MARK[@]}" radio_dot) $(mark_state "$SHOT" "${ANIMALS_MARK[@]}" radio_dot) $(mark_state "$SHOT" "${MUSIC_MARK[@]}")" == "$2 $3 $4" ]
}

# Help, About and Options open on a click on their buttons and show their
# pictures; Help takes the place of the clouds; a click on the open panel's
# button closes it. In Options, a category click moves the category's check
# mark and a click on the music option hides and shows its mark.
panels() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  start_game "$dir"
  local cloud=$dir/images/cloud_background.tga

  click "${HELP_BUTTON[@]}"
  # Less the markers at the play area's top corners, which are drawn over it.
  see_region help 460x480+30+20 "$dir/images/help_instructions.tga" 460x480+10+0 "help page"
  expect_region "$SHOT" 260x40+520+260 "$dir/images/help_open.tga" 260x40+0+0 "open Help button"
  click "${HELP_BUTTON[@]}"
  # Above the start screen's begin overlay.
  see_region help-closed 460x180+30+20 "$cloud" 460x180+30+20 "clouds after Help closed"
  expect_region "$SHOT" 260x40+520+260 "$dir/images/help.tga" 260x40+0+0 "closed Help button"

  click "${ABOUT_BUTTON[@]}"
  # Its last 30 rows lie under the typing area.
  see_region about 260x220+520+300 "$dir/images/about_open.tga" 260x220+0+0 "about panel"
  expect_region "$SHOT" 260x40+520+220 "$dir/images/options.tga" 260x40+0+0 "Options button beside About"
  click "${ABOUT_BUTTON[@]}"
  see_region about-closed 260x40+520+300 "$dir/images/about.tga" 260x40+0+0 "closed About button"

  click "${OPTIONS_BUTTON[@]}"
  # Left of the check boxes, which carry the marks.
  see_region options 225x300+520+220 "$dir/images/options_open.tga" 225x300+0+0 "options panel"
  expect_marks "$SHOT" marked empty marked
  click "${ANIMALS_BOX[@]}"
  see_marks animals empty marked marked
  click "${MUSIC_BOX[@]}"
  see_marks music-off empty marked empty
  click "${MUSIC_BOX[@]}"
  see_marks music-on empty marked marked
  click "${OPTIONS_BUTTON[@]}"
  see_region options-closed 260x40+520+220 "$dir/images/options.tga" 260x40+0+0 "closed Options button"
  quit_game
}

# select_heard_after REC OFFSET WHAT: the option-select blip sounds after
# OFFSET, however long the game takes to see the click, and did not in the
# half second before it. Sets $SELECT_AT, where the blip starts, and returns
# once that blip and half a second of quiet after it are recorded, so that the
# next click's half second before is not still ringing with this one.
select_heard_after() {
  wait_until 10 "the option-select sound after the click on $3 (from $2 s)" select_blip_after "$1" "$2"
  local before
  before=$(band_peak "$1" "$(awk -v t="$2" 'BEGIN { print t - 0.5 }')" 0.4 "$SELECT_BAND")
  louder 0.01 "$before" || fail "option-select band already loud before the click on $3 ($before)"
  wait_until 10 "the option-select sound after the click on $3 to ring out" \
    recorded_at_least "$1" "$(awk -v t="$SELECT_AT" -v d="$SELECT_LENGTH" 'BEGIN { print t + d + 0.5 }')"
}

# select_blip_after REC OFFSET: the option-select band reaches 0.05 somewhere
# after OFFSET in what is recorded so far.
select_blip_after() {
  local from len
  from=$(awk -v t="$2" 'BEGIN { print t - 0.05 }')
  len=$(awk -v t="$(audio_offset "$1")" -v f="$from" 'BEGIN { print t - f }')
  SELECT_AT=$(band_onset "$1" "$from" "$len" "$SELECT_BAND" 0.05)
  WAIT_SEEN="a peak of $(band_peak "$1" "$from" "$len" "$SELECT_BAND") in $SELECT_BAND Hz up to $(audio_offset "$1") s"
  [ -n "$SELECT_AT" ]
}

# music_recorded REC: the music's band has come up, at $MUSIC_AT seconds into
# the recording, and 1.3 s more have been recorded.
music_recorded() {
  MUSIC_AT=$(band_onset "$1" 0 "$(audio_offset "$1")" "$MUSIC_BAND" 0.01)
  WAIT_SEEN="music from ${MUSIC_AT:-nowhere} in $(audio_offset "$1") s of recording"
  [ -n "$MUSIC_AT" ] && recorded_at_least "$1" "$(awk -v t="$MUSIC_AT" 'BEGIN { print t + 1.3 }')"
}

# recorded_at_least REC SECONDS
recorded_at_least() {
  louder "$(audio_offset "$1")" "$2"
}

# samples_after_onset REC START: one second of the left channel, below 1.5 kHz
# (the music's range), from the first sample after START that stands out of
# at least 50 ms of silence. The onset is looked for to the end of the
# recording: on a loaded machine the click that brings the music back can
# come several seconds after START.
samples_after_onset() {
  sox_raw "$1" -t raw -e signed -b 16 -c 1 -L - trim "$2" remix 1 sinc -1500 2>/dev/null |
    od -An -v -td2 -w2 | awk '
      !started && ($1 > 200 || $1 < -200) && quiet >= 2205 { started = 1 }
      !started { quiet = ($1 > 200 || $1 < -200) ? 0 : quiet + 1; next }
      { print $1; if (++n == 44100) exit }'
}

# What is played, and when: the music from start-up; the option-select blip
# after clicks; silence while the music option is off; the score sound with the
# explode sound when a typed word is destroyed, the lost-points sound with the
# explode sound when VORTLE destroys one; the music again, from its beginning,
# when the option is switched back on. CAT is the only animal; the other
# categories hold DOG, so only with "animals" chosen is every word CAT.
sounds() {
  local dir=$CASE_DIR/run rec=$CASE_DIR/run/recording.raw t
  make_workdir "$dir"
  printf '#ANIMALS\nCAT\n#PLACES\nDOG\n#THINGS\nDOG\n#TRANSPORTATION\nDOG\n#MUSIC\nDOG\n#ANIME\nDOG\n' >"$dir/words.txt"
  calibrate_digits
  start_game "$dir" "AUDIO=$rec"
  # The recording starts when the sound device opens; the music, once the
  # pictures have loaded, which on a busy machine takes seconds.
  wait_until 30 "the music to start, and a second of it to be recorded" music_recorded "$rec"

  local level
  level=$(band_rms "$rec" "$(awk -v t="$MUSIC_AT" 'BEGIN { print t + 0.2 }')" 1 "$MUSIC_BAND")
  louder "$level" 0.01 || fail "no music in its first second (from $MUSIC_AT s)" "expected: RMS above 0.01 in $MUSIC_BAND Hz" "seen:     $level"

  t=$(audio_offset "$rec")
  click "${OPTIONS_BUTTON[@]}"
  select_heard_after "$rec" "$t" "Options"

  t=$(audio_offset "$rec")
  click "${MUSIC_BOX[@]}"
  # The blip plays in the frame after the one that stopped the music.
  select_heard_after "$rec" "$t" "the music option"
  wait_until 10 "a second of recording after the music was switched off" recorded_at_least "$rec" "$(awk -v t="$SELECT_AT" 'BEGIN { print t + 1.3 }')"
  level=$(band_rms "$rec" "$(awk -v t="$SELECT_AT" 'BEGIN { print t + 0.25 }')" 1 20-20000)
  louder 0.0005 "$level" || fail "sound while the music is off and nothing else plays" \
    "expected: RMS below 0.0005" "seen:     $level (from $SELECT_AT s + 0.25 s)"
  local music_off=$t

  t=$(audio_offset "$rec")
  click "${ANIMALS_BOX[@]}"
  select_heard_after "$rec" "$t" "the animals category"

  # Typed ahead, the word is destroyed the moment it appears.
  type_word cat
  t=$(audio_offset "$rec")
  hold_key Right
  # The next word may be counted before the score bar is read.
  wait_until 15 "the typed word to score (score 3, typed 1)" score_bar_matches '^3 0 [0-9]+ 1$'
  check_destruction "$rec" "$t" typed
  # Read before typing: the word may blow up before typing has returned. Not
  # before the typed word's own sounds are past, though: the recording can
  # lag the game (under wine on a busy machine it does), and CAT's explosion
  # would then be heard as VORTLE's. VORTLE waits for the next word, which
  # comes seconds later.
  t=$(awk -v now="$(audio_offset "$rec")" -v typed="$DESTRUCTION_AT" \
    'BEGIN { after = typed + 2.5; print (now > after ? now : after) }')
  type_word vortle
  wait_until 15 "VORTLE to cost half of CAT (score 2, typed 1)" score_bar_matches '^2 0 [0-9]+ 1$'
  check_destruction "$rec" "$t" special
  # The lost-points (0.9 s) and explode sounds ring out, and some silence
  # follows, before the music comes back.
  local music_back_from
  music_back_from=$(awk -v t="$DESTRUCTION_AT" 'BEGIN { print t + 1.0 }')
  wait_until 5 "the VORTLE sounds to end" recorded_at_least "$rec" \
    "$(awk -v t="$DESTRUCTION_AT" 'BEGIN { print t + 1.4 }')"

  t=$(audio_offset "$rec")
  click "${MUSIC_BOX[@]}"
  select_heard_after "$rec" "$t" "the music option"
  wait_until 10 "a second of recording after the music was switched on" recorded_at_least "$rec" "$(awk -v t="$SELECT_AT" 'BEGIN { print t + 1.5 }')"
  level=$(band_rms "$rec" "$(awk -v t="$SELECT_AT" 'BEGIN { print t + 0.3 }')" 1 "$MUSIC_BAND")
  louder "$level" 0.01 || fail "no music after it was switched back on" "expected: RMS above 0.01 in $MUSIC_BAND Hz" "seen:     $level"
  quit_game

  # From its beginning: the second after the music comes back is, sample for
  # sample, the second after it first started (the option-select blip is
  # filtered out with everything else above the music's range).
  samples_after_onset "$rec" 0 >"$CASE_DIR/music-first.txt"
  samples_after_onset "$rec" "$music_back_from" >"$CASE_DIR/music-again.txt"
  local difference
  difference=$(paste "$CASE_DIR/music-first.txt" "$CASE_DIR/music-again.txt" |
    awk 'NF == 2 { d += ($1 - $2) ^ 2; a += $1 ^ 2; n++ } END { if (n < 44000 || a == 0) print "none"; else printf "%.4f\n", sqrt(d / a) }')
  [ "$difference" != none ] && louder 0.05 "$difference" ||
    fail "the music did not start again from its beginning (off at $music_off s, on at $t s)" \
      "expected: the same samples as at start-up (relative difference below 0.05)" "seen:     $difference"
}

# check_destruction REC FROM typed|special: after FROM, the explode sound
# starts with the score sound (a typed word) or with the lost-points sound
# (VORTLE), and not with the other one. Sets $DESTRUCTION_AT.
check_destruction() {
  local rec=$1 from=$2 kind=$3 len boom lead lost score
  len=$(awk -v t="$(audio_offset "$rec")" -v f="$from" 'BEGIN { print t - f }')
  boom=$(band_onset "$rec" "$from" "$len" "$EXPLODE_BAND" 0.02)
  [ -n "$boom" ] || fail "no explode sound after $from s ($kind word)"
  case "$kind" in
    typed) lead=$(band_onset "$rec" "$from" "$len" "$SCORE_BAND" 0.05) ;;
    special) lead=$(band_onset "$rec" "$from" "$len" "$LOST_BAND" 0.04) ;;
  esac
  [ -n "$lead" ] || fail "no $([ "$kind" == typed ] && echo score || echo lost-points) sound after $from s"
  DESTRUCTION_AT=$lead
  awk -v a="$boom" -v b="$lead" 'BEGIN { d = a - b; exit !(d < 0.05 && d > -0.05) }' ||
    fail "the explode sound ($boom s) and the $kind word's sound ($lead s) do not start together"
  # The two lead sounds share little: the score chime has nothing at 390-530
  # Hz, the lost-points notes only weak harmonics at 1-2 kHz.
  lost=$(band_rms "$rec" "$lead" 0.6 "$LOST_BAND")
  score=$(band_rms "$rec" "$lead" 0.6 "$SCORE_BAND")
  case "$kind" in
    typed) louder "$score" "$(awk -v l="$lost" 'BEGIN { print l * 4 }')" ||
      fail "a typed word does not sound like the score chime" "score band $score, lost-points band $lost" ;;
    special) louder "$lost" "$score" ||
      fail "VORTLE does not sound like the lost-points notes" "lost-points band $lost, score band $score" ;;
  esac
}

run_case panels panels
run_case sounds sounds
e2e_finish
