#!/usr/bin/env bash
# Installs what is missing, builds, prepares run/ from the shipped assets and
# starts the game there with the options given (scripts/play.sh --scale 2).
# A saved best score in run/high.txt is never replaced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
"$root/scripts/prepare-workdir.sh" "$root/run"
cd "$root/run"
exec "$root/build/vortle" "$@"
