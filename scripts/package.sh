#!/usr/bin/env bash
# Builds the Debian package vdmitems_VERSION_ARCH.deb into dist/ and checks it: lintian, the
# desktop entry and the AppStream metadata it ships. Installs what is missing. The build runs
# in a temporary copy of the source, so nothing is written beside this tree but dist/ and no
# build folder of this tree gets into the package.
#
# Usage: scripts/package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$root/dist

[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }

fail() { echo "package: $*" >&2; exit 1; }

"$root/scripts/install-deps.sh" package

# One version for the build, the package and the metadata.
version=$(sed -n 's/^project(vdmitems VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
changelog_version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
  fail "debian/changelog is at $changelog_version, CMakeLists.txt at $version"
grep -q "<release version=\"$version\"" "$root/desktop/org.vardelmo.ItemsBase.metainfo.xml" ||
  fail "the metainfo has no release $version"
for page in "$root"/man/*.1; do
  grep -q "^\.TH [A-Z-]* 1 [0-9\"-]* \"vdmitems $version\"" "$page" ||
    fail "man/$(basename "$page") is not for version $version"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source=$work/vdmitems-$version

# The files git knows (tracked, and new ones not ignored) as they are now, or everything
# but build output when this is no git checkout.
mkdir "$source"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$root/$file" ] || [ -L "$root/$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar -C "$root" --null --no-recursion -T - -cf - | tar -C "$source" -xf -
else
  tar -C "$root" --exclude='./build*' --exclude=./dist --exclude=./.git -cf - . |
    tar -C "$source" -xf -
fi

echo "Building the package in $source"
(cd "$source" && dpkg-buildpackage -us -uc -b -J"$(nproc)") >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log" >&2
  fail "dpkg-buildpackage failed (the last lines of its output are above)"
}

arch=$(dpkg --print-architecture)
deb=$work/vdmitems_${version}_$arch.deb
changes=$work/vdmitems_${version}_$arch.changes
if [ ! -f "$deb" ] || [ ! -f "$changes" ]; then fail "dpkg-buildpackage made no $(basename "$deb")"; fi

# The package's own files, as installed.
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
status=0
echo "desktop-file-validate"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop || status=1
echo "appstreamcli validate --no-net"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml || status=1
echo "lintian"
lintian --fail-on error,warning --display-info "$changes" || status=1

# The package, its debugging symbols and the build's record.
mkdir -p "$dist"
cp "$work"/*_"${version}"_"$arch".{deb,buildinfo,changes} "$dist/"
echo "Wrote $dist/$(basename "$deb")"
[ "$status" -eq 0 ] || fail "the checks above found problems"
