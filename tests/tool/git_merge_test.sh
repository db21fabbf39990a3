#!/usr/bin/env bash
# The merge driver of docs/git.md, for real: two branches that change adjacent slots merge cleanly to
# both changes; two that change one slot differently conflict, and the file keeps ours.
#
# Usage: git_merge_test.sh VDMITEMS_TOOL
set -euo pipefail

test=git_merge_test
. "$(dirname "$0")/git_repo.sh"
echo 'data/vdmitems.dat merge=vdmitems diff=vdmitems' > .gitattributes
git config merge.vdmitems.driver "'$tool' merge %O %A %B"
git config diff.vdmitems.textconv "'$tool' export"

header='slot,class,name,grade,cry,price,trade'
printf '%s\n0,Sword,Меч,S-Grade,1500,45000,Продается\n1,Bow,Лук,D-Grade,10,400,Не продается\n' \
  "$header" | "$tool" import || fail "the base was not imported"
git add .gitattributes data/vdmitems.dat && git commit -qm base

# Each branch sets the rows it is given over the base and commits.
change() {  # change BRANCH FROM ROWS...
  local branch=$1 from=$2; shift 2
  git checkout -q -b "$branch" "$from"
  { "$tool" export | sed 1d | tr -d '\r' | grep -v -E "^($(printf '%s|' "${@%%,*}" | sed 's/|$//')),"
    printf '%s\n' "$@"; } | sort -t, -k1,1n | { echo "$header"; cat; } | "$tool" import ||
    fail "$branch: the change was not imported"
  git commit -qam "$branch"
}
change ours main '0,Sword,Меч,S-Grade,1500,47500,Продается'
change theirs main '1,Bow,Лук,D-Grade,10,450,Не продается'
change same-slot main '0,Sword,Меч,S-Grade,1500,50000,Продается'

# Adjacent slots: a clean merge holding both changes.
git checkout -q ours
git merge -q --no-edit theirs >/dev/null 2>&1 || fail "adjacent slots did not merge cleanly"
listing=$("$tool" list)
expected=$'0 Sword Меч S-Grade 1500 47500 Продается\n1 Bow Лук D-Grade 10 450 Не продается'
[ "$listing" = "$expected" ] || fail "the clean merge holds:
$listing"

# One slot, two prices: a conflict; the file holds ours and the conflict is told.
git checkout -q -b conflict ours~1
if git merge --no-edit same-slot >"$work/merge.out" 2>&1; then
  fail "one slot changed on both branches merged without a conflict"
fi
grep -q 'slot 0: ours price 47500, theirs price 50000' "$work/merge.out" ||
  fail "the conflict is not told: $(cat "$work/merge.out")"
git ls-files -u data/vdmitems.dat | grep -q . || fail "git does not mark the file conflicted"
listing=$("$tool" list)
expected=$'0 Sword Меч S-Grade 1500 47500 Продается\n1 Bow Лук D-Grade 10 400 Не продается'
[ "$listing" = "$expected" ] || fail "the conflicted file holds:
$listing"
cat "$work/merge.out"
echo "git_merge_test: ok"
