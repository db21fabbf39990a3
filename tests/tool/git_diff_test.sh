#!/usr/bin/env bash
# The version-control recipe of docs/git.md, for real: a base kept in git with the tool's export as
# its diff text; one price changed with the tool must show as exactly that one changed row.
#
# Usage: git_diff_test.sh VDMITEMS_TOOL
set -euo pipefail

test=git_diff_test
. "$(dirname "$0")/git_repo.sh"
echo 'data/vdmitems.dat diff=vdmitems' > .gitattributes
git config diff.vdmitems.textconv "$tool export"

printf 'slot,class,name,grade,cry,price,trade\n0,Sword,Меч,S-Grade,1500,2215248,Продается\n1,Bow,Лук,D-Grade,10,400,Не продается\n2,Ring,Кольцо,NO-Grade,0,99,Продается\n' |
  sed 's/Ring/Jewellery/' | "$tool" import || fail "the base was not imported"
git add .gitattributes data/vdmitems.dat && git commit -qm base

# A price changed the way docs/git.md shows: export, edit the CSV, import.
"$tool" export > items.csv
sed -i 's/^1,Bow,Лук,D-Grade,10,400,/1,Bow,Лук,D-Grade,10,450,/' items.csv
"$tool" import items.csv || fail "the edited CSV was not imported"
rm items.csv

changed=$(git diff --no-color -U0 data/vdmitems.dat | grep -E '^[-+][^-+]' || true)
expected=$(printf '%s\r\n%s\r' '-1,Bow,Лук,D-Grade,10,400,Не продается' \
                                  '+1,Bow,Лук,D-Grade,10,450,Не продается')
[ "$changed" = "$expected" ] || fail "git diff shows:
$(git diff --no-color data/vdmitems.dat)"
hunks=$(git diff --no-color -U0 data/vdmitems.dat | grep -c '^@@')
[ "$hunks" = 1 ] || fail "$hunks hunks instead of one"
echo "git_diff_test: ok"
