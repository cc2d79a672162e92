#!/usr/bin/env bash
# Installs what building the game needs where it is missing, builds the game
# alone (no tests), prepares run/ from the shipped assets and starts the game
# there with the options given (scripts/play.sh --scale 2, or --words
# words-fr.txt for the French list). A saved best score in run/high.txt and
# word lists already in run/ (words.txt edited as the README suggests) are
# never replaced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build
"$root/scripts/build.sh" game
"$root/scripts/prepare-workdir.sh" "$root/run" --keep-words
cd "$root/run"
exec "$root/build/vortle" "$@"
