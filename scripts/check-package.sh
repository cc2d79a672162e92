#!/usr/bin/env bash
# Checks a built Debian package as Debian's own tools see it:
#   scripts/check-package.sh path/to/vortle_VERSION_ARCH.deb
# lintian with no errors (warnings and notes are printed), the menu entry with
# desktop-file-validate, the metainfo with appstreamcli, the games layout and
# icon sizes, the dependencies found by dpkg-shlibdeps, and apt's own verdict
# on installing it (simulated: nothing is installed).
set -euo pipefail
deb=$(cd "$(dirname "${1:?usage: check-package.sh VORTLE.deb}")" && pwd)/$(basename "$1")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vortle-package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {
  local what=$1
  shift
  if "$@" >"$tmp/out" 2>&1; then
    echo "ok    $what"
  else
    echo "FAIL  $what"
    sed 's/^/    | /' "$tmp/out"
    failures=$((failures + 1))
  fi
}

# lintian refuses nothing as root but says so on stderr; its findings go to stdout.
lintian_clean() {
  lintian --display-info --display-experimental --pedantic "$deb" 2>/dev/null >"$tmp/lintian" || true
  ! grep -q '^E:' "$tmp/lintian"
}
check "lintian reports no errors" lintian_clean
# What remains is shown, so that a new warning or note does not go unseen.
grep '^[EWIPX]:' "$tmp/lintian" | sed 's/^/      lintian /' || true

dpkg-deb -x "$deb" "$tmp/root"
check "desktop-file-validate" desktop-file-validate "$tmp/root/usr/share/applications/vortle.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$tmp/root"/usr/share/metainfo/*.metainfo.xml

layout() {
  local path
  for path in usr/games/vortle usr/lib/games/vortle/vortle; do
    [ -x "$tmp/root/$path" ] || { echo "missing or not executable: /$path"; return 1; }
  done
  for path in usr/share/games/vortle/words.txt usr/share/games/vortle/images/logo.tga \
    usr/share/games/vortle/images/fr/startImg.tga usr/share/games/vortle/images/de/startImg.tga \
    usr/share/games/vortle/images/es/startImg.tga usr/share/games/vortle/words-fr.txt \
    usr/share/games/vortle/sounds/background_music.mp3 usr/share/man/man6/vortle.6.gz \
    usr/share/doc/vortle/copyright usr/share/doc/vortle/changelog.gz; do
    [ -f "$tmp/root/$path" ] || { echo "missing: /$path"; return 1; }
  done
  # Nothing outside /usr: the player's files are never the package's.
  [ "$(ls "$tmp/root")" == usr ] || { echo "installs outside /usr: $(ls "$tmp/root")"; return 1; }
}
check "games layout" layout

icons() {
  local size file
  for size in 48 64 128 256; do
    file=$tmp/root/usr/share/icons/hicolor/${size}x${size}/apps/vortle.png
    [ "$(identify -format '%wx%h' "$file")" == "${size}x${size}" ] || { echo "bad icon: $file"; return 1; }
  done
  grep -qx 'Icon=vortle' "$tmp/root/usr/share/applications/vortle.desktop"
}
check "hicolor icons at 48, 64, 128 and 256 pixels" icons

# The package says under which licences it may be shared: Debian's
# machine-readable copyright file, with the full text of each licence.
licences() {
  local copyright=$tmp/root/usr/share/doc/vortle/copyright
  head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "copyright is not in the machine-readable format"; return 1; }
  grep -qx 'License: MIT' "$copyright" && grep -q 'Permission is hereby granted, free of charge' "$copyright" ||
    { echo "no MIT licence text for the code"; return 1; }
  grep -qx 'License: CC-BY-4.0' "$copyright" && grep -q 'Attribution 4.0 International Public License' "$copyright" ||
    { echo "no CC BY 4.0 licence text for the assets"; return 1; }
  grep -q '<project_license>MIT AND CC-BY-4.0</project_license>' "$tmp/root"/usr/share/metainfo/*.metainfo.xml ||
    { echo "the metainfo does not name MIT AND CC-BY-4.0"; return 1; }
}
check "licences in the copyright file and the metainfo" licences

manual() { man -l "$tmp/root/usr/share/man/man6/vortle.6.gz" | grep -q -- '--check-words'; }
check "manual page vortle(6)" manual

depends() {
  local field
  field=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $field"
  for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libglew2.2 libc6; do
    grep -q "$lib" <<<"$field" || { echo "no $lib"; return 1; }
  done
}
check "dependencies from dpkg-shlibdeps" depends

# apt resolves the package and its dependencies on this system.
check "apt can install it" apt-get install --simulate -o Debug::NoLocking=1 "$deb"

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "the package passes every check"
