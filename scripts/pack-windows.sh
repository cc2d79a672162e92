#!/usr/bin/env bash
# Packs a Windows build made by scripts/build-windows.sh:
#   scripts/pack-windows.sh BUILD_DIR
# into BUILD_DIR/dist: vortle-VERSION-windows-x64.zip, a folder that plays
# where it is unpacked, and vortle-VERSION-setup.exe, which installs the same
# files for the current user (packaging/windows/installer.nsi).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: pack-windows.sh BUILD_DIR}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
licences=$(sed -n 's/^VORTLE_WINDOWS_LICENCES:[A-Z]*=//p' "$build/CMakeCache.txt")
dist="$build/dist"
name="vortle-$version"
stage="$build/stage/$name"

rm -rf "$build/stage" "$dist"
mkdir -p "$stage/licences" "$dist"

x86_64-w64-mingw32-strip -o "$stage/vortle.exe" "$build/vortle.exe"
cp -R "$root/assets/images" "$root/assets/sounds" "$root/assets/words.txt" "$stage/"
# The lists in other languages: --words plays them, and an installed game's
# first start on a French, German or Spanish system takes its own.
cp "$root/assets/words-fr.txt" "$root/assets/words-de.txt" "$root/assets/words-es.txt" "$stage/"
# The player's record starts at 0, as scripts/prepare-workdir.sh makes it.
printf '0\n' >"$stage/high.txt"

# The game's own terms, then those of everything linked into vortle.exe.
[ -f "$root/LICENSE" ] && cp "$root/LICENSE" "$stage/LICENSE.txt"
[ -f "$root/assets/LICENSE" ] && cp "$root/assets/LICENSE" "$stage/licences/assets.txt"
cp "$licences"/*.txt "$stage/licences/"
# libstdc++, libgcc and libssp under GCC's runtime library exception;
# the mingw-w64 runtime and winpthread under their own.
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-runtime.txt"
cat >"$stage/README.txt" <<TEXT
Vortle $version for 64-bit Windows

Type the falling words before the pile reaches the top.

Start vortle.exe in this folder. It plays with the pictures, sounds,
words.txt and high.txt beside it, and saves your best score in high.txt
here. Keys: Left starts, pauses and resumes; Right starts a new game;
Escape quits.

From a command prompt: vortle.exe --help, --version, --check-words.

Licences: LICENSE.txt (the game), licences\\ (its pictures and sounds,
and the libraries built into vortle.exe).
TEXT
# Windows' own editors want CR LF in the notes for people.
sed -i 's/$/\r/' "$stage/README.txt"

(cd "$build/stage" && cmake -E tar cf "$dist/$name-windows-x64.zip" --format=zip "$name")

makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$dist/$name-setup.exe" \
  "$root/packaging/windows/installer.nsi"
ls -l "$dist"
