#!/usr/bin/env bash
# Builds the web page and serves it on this machine, printing the address to
# open in a browser, its big files compressed as a host should send them
# (scripts/web/serve.py). Ctrl+C stops the server.
#   scripts/play-web.sh [PORT]   (default 8017)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8017}
"$root/scripts/build-web.sh"
echo "Open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)."
exec /usr/bin/python3 "$root/scripts/web/serve.py" "$root/build-web/site" "$port"
