# Sourced by the tool's git tests: the tool from the first argument, a scratch home of its own
# removed at the end, fail() for the test named by $test, and a new repository "base" with an
# identity, entered, with data/ made.
tool=$(realpath "${1:?usage: $test.sh VDMITEMS_TOOL}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$test: FAIL: $*" >&2; exit 1; }

cd "$work"
export GIT_CONFIG_NOSYSTEM=1 HOME=$work LC_ALL=C.UTF-8
git init -q -b main base && cd base
git config user.name Tester && git config user.email tester@example.invalid
mkdir data
