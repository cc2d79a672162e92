#!/usr/bin/env bash
# Tab, the adaptive pace's start and --progress on a 200 MB history: seconds
# and peak memory of each, as /usr/bin/time measures one run.
#   bench/big_history.sh [BEFORE_TREE]
# Builds vortle_history_read (bench/history_read.cpp) here in build-bench/;
# with BEFORE_TREE, a built source tree of an earlier version (its
# build/libvortle_core.a), the same reader is built against it too, running
# the calls that version's game made, and both are measured on one file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
before=${1:-}
build=$root/build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTLE_BENCH=ON \
  -DVORTLE_TESTS=ON >/dev/null
cmake --build "$build" -j2 --target vortle_history_read >/dev/null
readers=("after:$build/bench/vortle_history_read")
if [ -n "$before" ]; then
  # shellcheck disable=SC2046
  g++ -std=c++17 -O2 -DVORTLE_HISTORY_BEFORE -I"$before/src" "$root/bench/history_read.cpp" \
    "$before/build/libvortle_core.a" $(pkg-config --libs sdl2 SDL2_mixer) -o "$work/before_read"
  readers=("before:$work/before_read" "${readers[@]}")
fi

# 200 MB of games: a million lines, each with a few missed keys and words.
history=$work/history.csv
python3 - "$history" <<'PY'
import sys
header = ("ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,"
          "category,word_list,missed_keys,missed_words,seed\n")
with open(sys.argv[1], "w") as out:
    out.write(header)
    size, n = len(header), 0
    while size < 200 * 1000 * 1000:
        line = ("2027-01-02T09:%02d:%02d+01:00,%d.5,%d,%d,3,%d,%d.2,93.4,normal,animals,"
                "animals.txt,E:3 R:2 Space:1 T:1,SEA LION|CAT|ELEPHANT|GIRAFFE|HIPPOPOTAMUS"
                "|CROCODILE|ALLIGATOR|KANGAROO,Class 7B %d\n"
                % (n // 60 % 60, n % 60, 60 + n % 90, n % 997, 10 + n % 40, 200 + n % 300,
                   20 + n % 60, n % 100))
        out.write(line)
        size += len(line)
        n += 1
PY
echo "history: $(du -m "$history" | cut -f1) MB, $(wc -l < "$history") lines"
printf '| build | reader | seconds | peak memory (MB) |\n|---|---|---|---|\n'
for entry in "${readers[@]}"; do
  name=${entry%%:*} reader=${entry#*:}
  for mode in page adaptive progress; do
    /usr/bin/time -f '%e %M' -o "$work/time" "$reader" "$mode" "$history" >/dev/null
    read -r seconds kilobytes < "$work/time"
    printf '| %s | %s | %s | %s |\n' "$name" "$mode" "$seconds" "$((kilobytes / 1024))"
  done
done
