#!/usr/bin/env bash
# Frames drawn through the real OpenGL backend with the real driver under
# Xvfb: planned (hidden parts left out, words flattened) against every quad
# drawn whole, scene by scene, pixel for pixel. The check program stands in
# for the game in the end-to-end harness.
#   tests/e2e/planned_drawing.sh path/to/vortle_planned_drawing_check
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
e2e_init "$@"

every_scene_matches() {
  local dir=$CASE_DIR/run
  make_workdir "$dir"
  start_game "$dir" NOWINDOW=1
  wait_game_exit 120
  expect_eq "exit status of the check (1: some scene differs)" 0 "$GAME_EXIT"
  note "$(grep -c ' 0 pixels differ' "$dir/stdout") scenes match"
}

run_case every_scene_matches every_scene_matches
e2e_finish
