#!/usr/bin/env bash
# One of the end-to-end scripts of tests/e2e, played by the Windows game
# unpacked from its zip, under wine64 on the script's own Xvfb:
#   tests/windows/e2e.sh SCRIPT ZIP
# Cases that test what Windows does not have are skipped, each saying why.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script=${1:?usage: e2e.sh SCRIPT ZIP}
zip=${2:?usage: e2e.sh SCRIPT ZIP}
# shellcheck source=tests/windows/wine.sh
. "$here/wine.sh"
[ -f "$zip" ] || { echo "no Windows zip at $zip: run scripts/build-windows.sh" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vortle-windows-e2e.XXXXXX")
finish() {
  wine_stop
  rm -rf "$tmp"
}
trap finish EXIT
unzip -q "$zip" -d "$tmp/unpacked"
VORTLE_EXE=$(ls "$tmp"/unpacked/*/vortle.exe)
export VORTLE_EXE
wine_prefix "$tmp/prefix" || { echo "could not make a wine prefix in $tmp/prefix" >&2; exit 2; }
# One server and one desktop for the whole script. Left to itself, wine shuts
# the desktop down a second after the last game ends (a tenth of one when that
# game's clock ran ten times fast), and a game started in that moment joins the
# dying server and finds "No displays available". The desktop then opens on
# the display of the script's first game: every script keeps one X server.
wineserver -p

export E2E_STRIP_CR=1
case "$script" in
  startup_and_shutdown)
    E2E_SKIP="signals_end_the_game: a Windows program gets no SIGTERM or SIGINT (under wine, SIGINT does not end a windowed program either); Escape ends it"
    ;;
  on_screen_keyboard)
    E2E_SKIP="accents_on_azerty: under wine the press of a dead key does not reach the game at its key's place, only the letter it makes as text, so the lit dead key gives way only once its letter is typed"
    ;;
  progress)
    E2E_SKIP="a_pipe_in_the_historys_place: a POSIX pipe; Windows' own refusals are in the unit tests"
    ;;
esac
export E2E_SKIP=${E2E_SKIP:-}
bash "$here/../e2e/$script.sh" "$here/vortle-wine"
