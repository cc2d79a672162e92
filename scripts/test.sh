#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and end-to-end,
# in the normal build and again under AddressSanitizer + UBSan + LeakSanitizer;
# then the fuzzers, 60 seconds each (fuzz/run.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh" release
(cd "$root/build" && ctest --output-on-failure --timeout 1800)

"$root/scripts/build.sh" asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
(cd "$root/build-asan" && ctest --output-on-failure --timeout 1800)

"$root/fuzz/run.sh" 60
echo "All tests passed."
