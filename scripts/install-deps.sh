#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that are missing for running the program
# ("run"), for building and running every test ("test"), for making the screenshot
# ("screenshot") or for building and checking the Debian package ("package").
set -euo pipefail

# fonts-dejavu-extra: DejaVu Sans Condensed, the window font; fonts-dejavu-core: DejaVu Sans
# Mono, the edit boxes' font, and DejaVu Sans, the boxes' and menus' (window_fonts/named_fonts.h).
# qt6-tools-dev and qt6-l10n-tools: qt_add_translations, lupdate and lrelease;
# qt6-translations-l10n: Qt's own Russian (qtbase_ru.qm); po4a: the Russian manual pages.
run_packages=(g++ make cmake qt6-base-dev nlohmann-json3-dev libsimdjson-dev libxlsxwriter-dev
              libzip-dev pkg-config qt6-tools-dev qt6-l10n-tools qt6-translations-l10n po4a
              fonts-dejavu-extra fonts-dejavu-core)
# man-db: the test of the translated manual pages.
test_packages=("${run_packages[@]}" man-db libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
               libx11-dev xvfb xauth xdotool x11-utils git python3 python3-openpyxl
               python3-pyatspi at-spi2-core dbus-daemon dbus-bin procps
               fonts-noto-core fonts-noto-mono fonts-liberation2 fonts-crosextra-carlito
               fonts-crosextra-caladea fonts-droid-fallback)
# The fonts above are the ones a usual desktop (GNOME, KDE) brings: with Noto's,
# fontconfig's generic families are Noto Sans and Noto Sans Mono, so the tests see that the
# windows name their fonts. LibreOffice Calc runs the xlsx round trip (tests/tool/
# xlsx_calc_test.sh); it comes with its recommended packages, as apt installs it by default
# (on Debian 12 they bring fonts-liberation2 but none of Noto's, hence the list above).
test_recommended_packages=(libreoffice-calc-nogui)
# xvfb: the display; openbox: the title bar; x11-utils: xwininfo; x11-apps: xwd;
# netpbm: cropping and PNG.
screenshot_packages=("${run_packages[@]}" xvfb openbox x11-utils x11-apps netpbm)
# dpkg-buildpackage and the package's Build-Depends; then the checkers of the package, its
# desktop entry, its metadata and its manual pages.
package_packages=("${run_packages[@]}" build-essential dpkg-dev debhelper fakeroot lintian
                  desktop-file-utils appstream man-db)

recommended=()
case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") recommended=("${test_recommended_packages[@]}") ;;
  screenshot) wanted=("${screenshot_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  *) echo "usage: $0 run|test|screenshot|package" >&2; exit 2 ;;
esac

installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }
missing=() missing_recommended=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
for package in "${recommended[@]}"; do
  installed "$package" || missing_recommended+=("$package")
done
all_missing=("${missing[@]}" "${missing_recommended[@]}")
[ ${#all_missing[@]} -eq 0 ] && exit 0

echo "Installing: ${all_missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another program may hold the dpkg or apt lock for a while (an upgrade, another build's
# install); apt-get waits for it up to this long instead of failing at once.
wait_seconds=900
apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$wait_seconds)
# That wait is dpkg's lock only: apt-get update fails at once while another program's update
# holds the package lists' lock, so the update is tried again until it is free. A failed update
# (a mirror briefly away) is tried twice more, then the lists are used as they are, which
# usually still have every package; the install says so if they do not.
update_log=$(mktemp)
trap 'rm -f "$update_log"' EXIT
deadline=$((SECONDS + wait_seconds)) failures=0
until "${apt_get[@]}" update -qq >"$update_log" 2>&1; do
  if grep -q 'Could not get lock' "$update_log" && [ "$SECONDS" -lt "$deadline" ]; then
    sleep 2
  elif [ $((failures += 1)) -lt 3 ]; then
    sleep 10
  else
    cat "$update_log" >&2
    echo "install-deps: apt-get update failed; installing from the package lists as they are" >&2
    break
  fi
done
[ ${#missing[@]} -eq 0 ] ||
  "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}" ||
  { echo "install-deps: apt-get could not install: ${missing[*]}" >&2; exit 1; }
[ ${#missing_recommended[@]} -eq 0 ] ||
  "${apt_get[@]}" install -y -qq "${missing_recommended[@]}" ||
  { echo "install-deps: apt-get could not install: ${missing_recommended[*]}" >&2; exit 1; }
