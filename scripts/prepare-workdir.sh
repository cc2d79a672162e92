#!/usr/bin/env bash
# Makes a working directory for the game from the shipped assets:
#   scripts/prepare-workdir.sh DIR
# Pictures, sounds and words are refreshed; high.txt is created with a best
# score of 0 only where none exists, so a saved record survives.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: prepare-workdir.sh DIR}
mkdir -p "$dir"
cp -R "$root/assets/images" "$root/assets/sounds" "$root/assets/words.txt" "$dir/"
if [ ! -e "$dir/high.txt" ]; then
  printf '0\n' > "$dir/high.txt"
fi
