#!/bin/sh
# The translated manual pages: every text of every English page translated in man/po (po4a
# brings a copy of the translations up to date, never the tree's own), the built pages free of
# the warnings lintian reports, and an installed tree whose `man -L ru` finds them.
# Usage: man_translations_test.sh SOURCE_ROOT BUILD_ROOT
set -eu
[ $# -eq 2 ] || { echo "usage: $0 SOURCE_ROOT BUILD_ROOT" >&2; exit 2; }
source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  printf 'FAIL: %s\n' "$1" >&2
  failures=$((failures + 1))
}

# The translations against the English pages as they are now.
mkdir "$work/tree"
cp -R "$source/man" "$work/tree/man"
(cd "$work/tree" && po4a --no-translations --quiet man/po4a.cfg) >"$work/po4a.log" 2>&1 ||
  fail "po4a could not update the translations: $(cat "$work/po4a.log")"
for po in "$work"/tree/man/po/*.po; do
  language=$(basename "$po" .po)
  missing=$(msgattrib --untranslated --no-obsolete --no-wrap "$po" | grep -c '^msgid ' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete --no-wrap "$po" | grep -c '^msgid ' || true)
  # A count of 1 is the header alone.
  if [ "$missing" -gt 1 ] || [ "$fuzzy" -gt 1 ]; then
    fail "man/po/$language.po lacks texts of the English pages; run 'po4a man/po4a.cfg' and translate these:"
    msgattrib --untranslated --no-obsolete "$po" | sed -n '/^msgid ""$/,/^$/!p' | grep -v '^#' >&2 || true
    msgattrib --only-fuzzy --no-obsolete "$po" | sed -n '/^msgid ""$/,/^$/!p' | grep -v '^#' >&2 || true
  fi
done

# The built pages as lintian reads them.
for page in "$build"/man/*.*.1; do
  [ -e "$page" ] || { fail "no translated page in $build/man"; break; }
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
# Every page, English and translated, as a terminal of 80 columns shows it, its tables laid out
# (which lintian's reading leaves out), as the package test reads the installed ones.
for page in "$source"/man/*.1 "$build"/man/*.*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page") at 80 columns: $warnings"
done

# Installed by the install rules of man/ (the whole tree's would write its record into the
# build folder), beside the English pages as they are.
cmake -DCMAKE_INSTALL_PREFIX="$work/usr" -P "$build/man/cmake_install.cmake" >"$work/install.log" 2>&1 ||
  fail "the install rules of man/: $(cat "$work/install.log")"
mkdir -p "$work/usr/share/man/man1"
cp "$source"/man/*.1 "$work/usr/share/man/man1/"
# man -M would search no language's folder, so the tree goes on MANPATH.
MANPATH=$work/usr/share/man
export MANPATH
for name in vdmitems vdmitems-tool; do
  found=$(man -L ru -w "$name" 2>&1) || true
  [ "$found" = "$MANPATH/ru/man1/$name.1" ] || fail "man -L ru -w $name: $found"
  english=$(man -L C -w "$name" 2>&1) || true
  [ "$english" = "$MANPATH/man1/$name.1" ] || fail "man -L C -w $name: $english"
  heading=$(MANWIDTH=80 man -L ru "$name" 2>/dev/null | sed -n 3p)
  [ "$heading" = "НАЗВАНИЕ" ] || fail "man -L ru $name begins: $heading"
done

[ "$failures" -eq 0 ] || exit 1
echo "man_translations: every page translated, clean and installed"
