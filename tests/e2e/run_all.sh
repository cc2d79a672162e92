#!/usr/bin/env bash
# Runs every end-to-end script against one game binary and sums up:
#   tests/e2e/run_all.sh path/to/vortle
# (CTest runs each script as a test of its own: ctest -L e2e.)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=${1:?usage: run_all.sh path/to/vortle}
failed=()
started=$(date +%s)
for script in startup_and_shutdown play game_over_and_best_score best_score_crash_safety panels_and_sound bad_inputs players_machines big_screens; do
  echo "== $script"
  bash "$here/$script.sh" "$binary" || failed+=("$script")
done
echo "== end-to-end: $(($(date +%s) - started)) s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
