#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and end-to-end,
# in the normal build (with the Debian package's checks and its installed
# game, the Windows build's zip and installer under wine, and the web page in
# a real browser) and again under AddressSanitizer + UBSan + LeakSanitizer;
# then the fuzzers, 60 seconds each (fuzz/run.sh).
#
#   scripts/test.sh          everything, as CI runs it
#   scripts/test.sh --busy [CTEST ARGUMENTS...]
#                            the normal build's tests only (or those CTest
#                            picks, e.g. -L e2e), with every core kept busy by
#                            a busy loop, as on a laptop beside a build: the
#                            tests must hold however slow the game
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

busy=""
case "${1:-}" in
  "") ;;
  --busy)
    busy=1
    shift
    ;;
  *)
    echo "usage: $0 [--busy [CTEST ARGUMENTS...]]" >&2
    exit 2
    ;;
esac

"$root/scripts/install-deps.sh"

"$root/scripts/build.sh" release
# The Windows zip and installer, which the normal build's tests play under
# wine, and the web site, which they play in headless chromium.
"$root/scripts/build-windows.sh"
"$root/scripts/build-web.sh"

if [ -n "$busy" ]; then
  loops=()
  # The loops end with the script, however it ends: passed, failed or
  # interrupted.
  stop_loops() {
    local pid
    for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${loops[@]}"; do wait "$pid" 2>/dev/null || true; done
  }
  trap stop_loops EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  for _ in $(seq "$(nproc)"); do
    yes >/dev/null &
    loops+=($!)
  done
  echo "Running the normal build's tests beside ${#loops[@]} busy loops (pids ${loops[*]})."
  started=$(date +%s)
  (cd "$root/build" && ctest --output-on-failure --timeout 1800 "$@")
  echo "All tests passed beside the busy loops in $(($(date +%s) - started)) s."
  exit 0
fi

(cd "$root/build" && ctest --output-on-failure --timeout 1800)

# The tests above install the package into a scratch root. As root on a
# machine without it (CI's fresh one), it is also installed for real with apt,
# played through /usr/games/vortle, and removed again.
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' vortle 2>/dev/null | grep -q "install ok installed"; then
  deb=$("$root/scripts/make-package.sh" "$root/build" "$root/build/package-system")
  "$root/tests/e2e/installed_package.sh" "$deb" --system
fi

"$root/scripts/build.sh" asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
# Under the sanitizers every unit test runs, and the end-to-end scripts but
# seven that play long in real time what the normal build has just played the
# same way (frame rates, the whole play script, panels with sound, big
# screens, two copies on one record, other keyboards, whole lessons; the unit
# tests drive their code under the sanitizers): with the Windows and web
# builds in the run, they would take CI past its hour. VORTLE_ASAN_ALL=1 runs
# every one.
asan_skip=()
[ -n "${VORTLE_ASAN_ALL:-}" ] ||
  asan_skip=(-E '^e2e_(players_machines|play|panels_and_sound|big_screens|shared_record|keyboards|lessons)$')
(cd "$root/build-asan" && ctest --output-on-failure --timeout 1800 "${asan_skip[@]}")

"$root/fuzz/run.sh" 60
echo "All tests passed."
