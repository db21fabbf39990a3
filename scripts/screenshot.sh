#!/usr/bin/env bash
# Makes the README's pictures of the real windows, on a virtual X display with a light window
# manager so that the title bar shows. Installs what is missing and builds the program when
# needed.
#   scripts/screenshot.sh        docs/window.png: the designed window with a small sample base
#   scripts/screenshot.sh table  docs/table-window.png and docs/table-window.ru.png: the table
#                                window with a full base, in English and in Russian
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-window}
case "$mode" in
  window) target=vdmitems ;;
  table) target=vdmitems-table ;;
  *) echo "usage: $0 [window|table]" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" screenshot

build=$root/build-release
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target "$target" -j"$(nproc)"

me=screenshot
# shellcheck source=scripts/lib.sh
. "$root/scripts/lib.sh"

# item CLASS GRADE NAME CRY PRICE TRADE: writes one record, the name in Windows-1251.
item() {
  local hex
  local -a name
  hex=$(cp1251 "$3")
  read -ra name <<<"$hex"
  [ ${#name[@]} -le 30 ] || fail "the name '$3' is longer than 30 bytes"
  record "$1" "$2" ${#name[@]} "$hex" 0 "$4" "$5" "$6" "00 00 00"
}

# The sample base of the designed window: four items.
sample_base() {
  item 13 5 'Excalibur' 3000 95000000 1      # Sword, S-Grade, not for sale
  item 3 1 'Лук охотника' 120 45000 0        # Bow, D-Grade
  item 10 4 'Кольцо силы' 800 1250000 0      # Jewellery, A-Grade
  item 9 0 'Iron Helm' 35 2600 0             # Helmet, NO-Grade
}

# The full base of the table window: 1001 items, every slot used, of every class and grade,
# named in Russian and in English. A fixed linear congruential sequence picks each field, so
# every run writes the same bytes.
full_base() {
  # The things of each class (by its position in the class list), two names in each language.
  local -a russian=('Булава|Молот' 'Книга|Свиток' 'Сапоги|Ботинки' 'Лук|Арбалет' 'Кинжал|Стилет'
    'Парные мечи|Парные клинки' 'Кастет|Когти' 'Доспех|Латы' 'Перчатки|Рукавицы' 'Шлем|Капюшон'
    'Кольцо|Ожерелье' 'Поножи|Штаны' 'Копье|Алебарда' 'Меч|Клинок' 'Кираса|Куртка')
  local -a english=('Mace|Hammer' 'Tome|Scroll' 'Boots|Shoes' 'Bow|Crossbow' 'Dagger|Stiletto'
    'Twin Blades|Dual Swords' 'Knuckles|Claws' 'Full Plate|Robe' 'Gauntlets|Gloves' 'Helm|Hood'
    'Ring|Necklace' 'Greaves|Leggings' 'Spear|Halberd' 'Sword|Blade' 'Breastplate|Tunic')
  # Whose or what, as a Russian genitive after the thing; what, as an English word before it.
  local -a whose=(стража охотника бури рассвета тьмы короля дракона ветра пламени мудреца
    волка теней героя странника луны севера)
  local -a what=(Iron Steel Elven Dwarven Ancient Blessed Cursed Shadow Storm Crystal Golden
    Silver Bone Mithril Demonic Holy)
  # Each grade's lowest price and Cry and the steps above them (NO-Grade to S-Grade).
  local -a price_from=(50 5000 100000 1000000 5000000 20000000)
  local -a price_step=(10 100 1000 10000 100000 500000)
  local -a cry_from=(5 50 200 500 1000 2500)
  local -a cry_step=(1 5 10 20 30 40)
  local seed=20261217 slot class part grade name thing cry price trade
  local -a things
  # next: the next number of the sequence, 0 to 32767, in $seed's high bits.
  next() { seed=$(((seed * 1103515245 + 12345) & 0x7fffffff)); draw=$((seed >> 16)); }
  local draw
  for ((slot = 0; slot < 1001; ++slot)); do
    next; class=$((draw % 15))
    # Fewer items the higher the grade: 6 parts in 21 NO-Grade, down to 1 part S-Grade.
    next; part=$((draw % 21))
    for ((grade = 0; part >= 6 - grade; ++grade)); do part=$((part - (6 - grade))); done
    next
    if ((draw % 2)); then
      IFS='|' read -ra things <<<"${russian[class]}"
      thing=${things[(draw >> 1) % 2]}
      next; name="$thing ${whose[draw % ${#whose[@]}]}"
    else
      IFS='|' read -ra things <<<"${english[class]}"
      thing=${things[(draw >> 1) % 2]}
      next; name="${what[draw % ${#what[@]}]} $thing"
    fi
    # One in four is enchanted, +1 to +12.
    next; ((draw % 4)) || name="$name +$(((draw >> 2) % 12 + 1))"
    next; price=$((price_from[grade] + (draw % 90) * price_step[grade]))
    next; cry=$((cry_from[grade] + (draw % 100) * cry_step[grade]))
    # One in eight is not for sale.
    next; trade=$((draw % 8 == 0 ? 1 : 0))
    item "$class" "$grade" "$name" "$cry" "$price" "$trade"
  done
}

# start_window_manager: openbox, with its own configuration but for its fonts: it names the
# generic "sans", which is whatever fontconfig prefers (Noto Sans where Noto's fonts are
# installed); the title bar is in DejaVu Sans, as the window's fonts are named, so the picture
# is the same on every machine.
start_window_manager() {
  sed 's|<name>sans</name>|<name>DejaVu Sans</name>|' /etc/xdg/openbox/rc.xml >"$work/openbox.xml"
  grep -q '<name>DejaVu Sans</name>' "$work/openbox.xml" || fail "no font named in openbox's rc.xml"
  openbox --sm-disable --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
  started+=($!)
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until "openbox" wm_running
}

# shoot TITLE OUT: waits for the window of this title, started as $running, and writes the
# picture of it in its frame to OUT.
shoot() {
  local title=$1 out=$2 window frame parent left top width height border
  window_mapped() { xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; }
  wait_until "the window" window_mapped
  window=$(xwininfo -name "$title" | awk '/Window id:/ { print $4; exit }')

  # The frame the window manager put around the window is the window's ancestor just below the
  # root; without a frame it is the window itself.
  frame=$window
  while :; do
    parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/ { print $4 }')
    [ "$parent" != "$(xwininfo -root | awk '/Window id:/ { print $4 }')" ] || break
    frame=$parent
  done
  geometry() { xwininfo -id "$frame" | awk -v key="$1" -F: '$1 ~ key { gsub(/ /, "", $2); print $2 }'; }
  # Let the window and its frame finish painting.
  sleep 1
  left=$(geometry 'Absolute upper-left X') top=$(geometry 'Absolute upper-left Y')
  width=$(geometry 'Width') height=$(geometry 'Height') border=$(geometry 'Border width')

  mkdir -p "$(dirname "$out")"
  xwd -root -silent >"$work/screen.xwd"
  xwdtopnm "$work/screen.xwd" 2>/dev/null |
    pnmcut -left $((left - border)) -top $((top - border)) -width $((width + 2 * border)) -height $((height + 2 * border)) |
    pnmtopng >"$out.tmp"
  mv "$out.tmp" "$out"
  echo "Wrote $out ($((width + 2 * border))x$((height + 2 * border)))"
}

base=$work/base
mkdir -p "$base/data"

if [ "$mode" = window ]; then
  sample_base >"$base/data/vdmitems.dat"
  [ "$(stat -c %s "$base/data/vdmitems.dat")" -eq $((4 * 44)) ] || fail "the sample base is malformed"
  start_display 1024x768
  start_window_manager
  (cd "$base" && exec "$build/app/vdmitems") >"$work/vdmitems.log" 2>&1 &
  running=$!
  started+=("$running")
  shoot 'База предметов ~ Редактирование' "$root/docs/window.png"
  exit 0
fi

full_base >"$base/data/vdmitems.dat"
[ "$(stat -c %s "$base/data/vdmitems.dat")" -eq $((1001 * 44)) ] || fail "the full base is malformed"
# The pointer starts in the middle of the screen: on this screen that is right of and below the
# window, so that no row or header under it is drawn as hovered.
start_display 2400x1600
start_window_manager
# table_window LANGUAGE TITLE OUT VARIABLE=VALUE...: the table window on the full base, in this
# locale, with settings of its own (no remembered size or column widths), pictured in OUT.
# -qwindowgeometry is Qt's own option (QApplication takes it out of the arguments): the window
# is 1024x700 inside its frame.
table_window() {
  local language=$1 title=$2 out=$3
  shift 3
  mkdir "$work/config-$language"
  (cd "$base" && exec env -u LC_MESSAGES "XDG_CONFIG_HOME=$work/config-$language" "$@" \
    "$build/table_app/vdmitems-table" -qwindowgeometry 1024x700) >"$work/table-$language.log" 2>&1 &
  running=$!
  started+=("$running")
  shoot "$title" "$out"
  stop "$running"
  running=
}
table_window en 'data/vdmitems.dat — Items Base Table' "$root/docs/table-window.png" \
  LC_ALL=C LANGUAGE= LANG=
table_window ru 'data/vdmitems.dat — Таблица базы предметов' "$root/docs/table-window.ru.png" \
  LC_ALL= LANGUAGE= LANG=ru_RU.UTF-8
