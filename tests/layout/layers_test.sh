#!/bin/sh
# The folders are layers: a library includes only the libraries below it, and no library or
# other program includes a program's own folder (tool/, ui/, table/). Prints each include that
# points the wrong way and fails if there is any.
# Usage: layers_test.sh SOURCE_ROOT
set -eu
[ $# -eq 1 ] || { echo "usage: $0 SOURCE_ROOT" >&2; exit 2; }
cd "$1"

# Each folder, and the folders it may include besides its own.
allowed() {
  case $1 in
    item_base) echo "" ;;
    item_text) echo "item_base" ;;
    item_formats) echo "item_base item_text" ;;
    item_changes) echo "item_base item_text item_formats" ;;
    tool) echo "item_base item_text item_formats item_changes" ;;
    window_fonts) echo "" ;;
    ui) echo "item_base item_text window_fonts" ;;
    app) echo "item_base item_text window_fonts ui" ;;
    table) echo "item_base item_text item_formats item_changes window_fonts" ;;
    table_app) echo "item_base item_text item_formats item_changes window_fonts table" ;;
  esac
}

status=0
for folder in item_base item_text item_formats item_changes tool window_fonts ui app table table_app; do
  [ -d "$folder" ] || continue
  may="$folder $(allowed "$folder")"
  for file in $(find "$folder" -name '*.h' -o -name '*.cpp'); do
    for included in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*/\1/p' "$file"); do
      case " $may " in
        *" $included "*) ;;
        *)
          echo "$file includes $included/, which $folder/ may not use" >&2
          status=1
          ;;
      esac
    done
  done
done
[ "$status" -eq 0 ] && echo "layers_test: every include points down a layer"
exit "$status"
