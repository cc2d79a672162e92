#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them one after another:
#   fuzz/run.sh [SECONDS]        (default 60 seconds each)
# The committed seeds (fuzz/corpus/NAME, and the GIMP pictures of
# tests/data/tga-corpus for the TGA decoder) are only read; what the fuzzers
# find goes to build-fuzz/corpus/NAME. A crash, a leak, undefined behaviour, a
# hang (10 s for one input) or a broken check ends that fuzzer, leaves the input
# in build-fuzz/artifacts/ and makes this script fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build-fuzz

command -v clang++ >/dev/null || {
  echo "missing: clang++ (run scripts/install-deps.sh)" >&2
  exit 2
}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVORTLE_FUZZ=ON -DVORTLE_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target fuzz_tga fuzz_word_list fuzz_high_score fuzz_history fuzz_word_link >/dev/null
mkdir -p "$build/artifacts"
export UBSAN_OPTIONS=print_stacktrace=1

failed=()
# fuzz NAME [OPTIONS...] -- SEED_DIRS...
fuzz() {
  local name=$1 options=() log=$build/fuzz-$1.log
  shift
  while [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  shift
  mkdir -p "$build/corpus/$name"
  echo "== fuzz_$name for $seconds s"
  if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" "${options[@]}" "$build/corpus/$name" "$@" \
    >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | sed 's/^/   /'
    echo "   corpus: $(find "$build/corpus/$name" -type f | wc -l) inputs found so far"
  else
    echo "   FAILED; the end of $log:"
    tail -n 40 "$log" | sed 's/^/   | /'
    failed+=("$name")
  fi
}

fuzz tga -- "$root/fuzz/corpus/tga" "$root/tests/data/tga-corpus"
fuzz word_list -dict="$root/fuzz/words.dict" -- "$root/fuzz/corpus/word_list"
fuzz high_score -- "$root/fuzz/corpus/high_score"
fuzz history -dict="$root/fuzz/history.dict" -- "$root/fuzz/corpus/history"
fuzz word_link -- "$root/fuzz/corpus/word_link"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzers that found a fault: ${failed[*]}"
  exit 1
fi
echo "No fuzzer found a fault."
