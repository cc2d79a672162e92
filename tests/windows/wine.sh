# Sourced by the Windows tests: wine64 without wine32, quiet, in a prefix of
# the test's own (WINEPREFIX, made by wine_prefix), ended by wine_stop.
export WINEDEBUG=${WINEDEBUG:--all}
# Without wine32 the wine command says so on each start unless told it knows.
export WINELOADER=${WINELOADER:-/usr/lib/wine/wine64}
# Wine's own first-start dialogs (Mono, Gecko) are never wanted here.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# wine_prefix DIR: a fresh prefix in DIR for this test and its X display
# (wine keeps one server per prefix, bound to the display it started on).
wine_prefix() {
  export WINEPREFIX=$1
  mkdir -p "$WINEPREFIX"
  # Made here, bounded, rather than inside the first game's start.
  timeout 300 "$WINELOADER" wineboot --init >/dev/null 2>&1 || return 1
  timeout 60 wineserver --wait
}

wine_stop() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  return 0
}

# wine_path UNIX_PATH: the same file as a Windows program sees it (drive Z:).
wine_path() {
  printf 'Z:%s' "$(printf '%s' "$1" | tr / '\\')"
}
