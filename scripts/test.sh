#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and end-to-end,
# in the normal build (with the Debian package's checks, its installed game
# and the web page in a real browser) and again under AddressSanitizer + UBSan + LeakSanitizer; then the
# fuzzers, 60 seconds each (fuzz/run.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh" release
# The web page's tests (label web) run with the normal build's, on the site.
"$root/scripts/build-web.sh"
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
(cd "$root/build-asan" && ctest --output-on-failure --timeout 1800)

"$root/fuzz/run.sh" 60
echo "All tests passed."
