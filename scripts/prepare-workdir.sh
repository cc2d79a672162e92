#!/usr/bin/env bash
# Makes a working directory for the game from the shipped assets:
#   scripts/prepare-workdir.sh DIR [--keep-words]
# Pictures and sounds are refreshed; the word lists (words.txt and the lists
# in other languages) too, unless --keep-words is given: then a list is copied
# only where none exists, so a player's edited list survives. high.txt is
# created with a best score of 0 only where none exists, so a saved record
# survives.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: prepare-workdir.sh DIR [--keep-words]}
keep_words=${2:-}
case "$keep_words" in
  '' | --keep-words) ;;
  *) echo "usage: prepare-workdir.sh DIR [--keep-words]" >&2; exit 2 ;;
esac
mkdir -p "$dir"
cp -R "$root/assets/images" "$root/assets/sounds" "$dir/"
for list in "$root"/assets/words.txt "$root"/assets/words-*.txt; do
  if [ -z "$keep_words" ] || [ ! -e "$dir/$(basename "$list")" ]; then
    cp "$list" "$dir/"
  fi
done
if [ ! -e "$dir/high.txt" ]; then
  printf '0\n' > "$dir/high.txt"
fi
