#!/bin/sh
# vortle: starts the installed game in the player's own folder.
#
# The game reads its pictures, sounds, words.txt and high.txt from the folder
# it runs in, and writes high.txt there. Each player gets a folder under the
# XDG data home: the shipped pictures and sounds are linked into it (never
# copied, so an upgrade's pictures show at once), words.txt and high.txt are
# created only when missing, so a player's own list and record are never
# replaced. Everything is found relative to this script, so the game also
# runs from a package unpacked anywhere (dpkg-deb -x).
set -eu

self=$(readlink -f -- "$0")
prefix=$(dirname -- "$(dirname -- "$self")")
data=$prefix/share/games/vortle
program=$prefix/lib/games/vortle/vortle

fail() {
  printf 'vortle: %s\n' "$*" >&2
  exit 1
}

[ -x "$program" ] || fail "the game is not installed at $program"
[ -d "$data" ] || fail "the game's data is not installed at $data"

# XDG says a relative XDG_DATA_HOME is to be ignored.
case ${XDG_DATA_HOME:-} in
  /*) data_home=$XDG_DATA_HOME ;;
  *)
    [ -n "${HOME:-}" ] || fail "HOME is not set, so there is no folder to keep your scores in"
    data_home=$HOME/.local/share
    ;;
esac
folder=$data_home/vortle

# A word list the player names (to check or to play), and a history to
# report on, are found from where the command was typed, before the game
# moves into the player's folder.
previous=
language=
for arg do
  shift
  case $previous in --lang) language=$arg ;; esac
  case $arg in --lang=*) language=${arg#--lang=} ;; esac
  if [ "$previous" = --check-words ] || [ "$previous" = --progress ]; then
    case $arg in
      -* | /* | '') ;;
      *) arg=$PWD/$arg ;;
    esac
  fi
  # --words always takes the next argument as its list, whatever it starts with.
  if [ "$previous" = --words ]; then
    case $arg in
      /* | '') ;;
      *) arg=$PWD/$arg ;;
    esac
    previous=
    set -- "$@" "$arg"
    continue
  fi
  case $arg in
    --check-words=/* | --check-words=) ;;
    --check-words=*) arg=--check-words=$PWD/${arg#--check-words=} ;;
    --progress=/* | --progress=) ;;
    --progress=*) arg=--progress=$PWD/${arg#--progress=} ;;
    --words=/* | --words=) ;;
    --words=*) arg=--words=$PWD/${arg#--words=} ;;
  esac
  set -- "$@" "$arg"
  previous=$arg
done

mkdir -p -- "$folder" || fail "cannot make your folder $folder"

# Pictures and sounds: links to the shipped ones. A link from an earlier
# install is pointed here again; a real folder the player put in its place is
# left alone.
for name in images sounds; do
  if [ -L "$folder/$name" ] || [ ! -e "$folder/$name" ]; then
    ln -sfn -- "$data/$name" "$folder/$name" || fail "cannot link $folder/$name"
  fi
done

# words.txt and high.txt only where there is none. Both are written under a
# temporary name and hard-linked into place, which fails rather than replaces
# when a file of that name has appeared meanwhile (two launches at once).
put_if_missing() {
  target=$folder/$1
  if [ ! -e "$target" ] && [ ! -L "$target" ]; then
    temporary=$folder/.$1.$$
    if [ -n "$2" ]; then
      cp -- "$2" "$temporary" || fail "cannot write $temporary"
    else
      printf '0\n' >"$temporary" || fail "cannot write $temporary"
    fi
    ln -- "$temporary" "$target" 2>/dev/null || true
    rm -f -- "$temporary"
  fi
}
# The language part of a locale: fr of fr_FR.UTF-8, de of de-AT.
language_of() {
  printf '%s\n' "$1" | sed 's/[_.@-].*//' | tr '[:upper:]' '[:lower:]'
}

# A first start plays the shipped list in the player's language: the one
# --lang names, else the system's, read as the game reads it (gettext's
# order: LC_ALL, LC_MESSAGES, LANG give the locale; under C or POSIX nothing
# else counts; otherwise LANGUAGE's first language the game speaks comes first).
if [ -z "$language" ]; then
  locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
  case $locale in
    '' | C | POSIX | C.*) language=en ;;
    *)
      saved_ifs=$IFS
      IFS=:
      for name in ${LANGUAGE:-}; do
        case $(language_of "$name") in
          en | fr | de | es)
            language=$(language_of "$name")
            break
            ;;
        esac
      done
      IFS=$saved_ifs
      [ -n "$language" ] || language=$(language_of "$locale")
      ;;
  esac
fi
first_list=$data/words.txt
case $language in
  fr | de | es) [ -f "$data/words-$language.txt" ] && first_list=$data/words-$language.txt ;;
esac
put_if_missing words.txt "$first_list"
put_if_missing high.txt ""

cd -- "$folder"
exec "$program" "$@"
