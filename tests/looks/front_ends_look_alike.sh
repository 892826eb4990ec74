#!/usr/bin/env bash
# The Linux and the Windows program side by side on one X display: both stop at the same question
# of the same list, and the progress bar's pixels away from its caption must be identical.
#   front_ends_look_alike.sh QT_PROGRAM WINDOWS_PROGRAM WINE_PREFIX OUTPUT_DIR
# Runs with DISPLAY set (cmake/virtual-display-run.sh gives it one). Leaves in OUTPUT_DIR each side's
# window, bar and question (linux.png, linux-bar.png, linux-dialog.png, windows...) and both.png.
set -uo pipefail
QT_PROGRAM=$1
WINDOWS_PROGRAM=$2
WINE_PREFIX=$3
OUT=$4
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WINE_RUN="$HERE/../../cmake/wine-run.sh"
WAIT_TENTHS=600
# The bar inside the window, and the part of it the caption may cover.
BAR_X=4 BAR_Y=87 BAR_W=470 BAR_H=22 CAPTION_FROM=200 CAPTION_TO=270

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools xdotool import compare convert

WORK=$(mktemp -d)
APP_PID=""
. "$HERE/../../tools/processes.sh"
trap 'end_processes "$APP_PID"; rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

fail() {
  echo "FAILED: $*"
  exit 1
}

# The same system colours on both sides: Wine takes the ones Qt's own palette gives the Linux
# program (button face, highlight, the bevel shades, window and texts).
set_wine_colors() {
  local name value
  while read -r name value; do
    "$WINE_RUN" "$WINE_PREFIX" reg add 'HKCU\Control Panel\Colors' /v "$name" /t REG_SZ \
      /d "$value" /f >/dev/null 2>&1 || fail "cannot set the Wine colour $name"
  done <<'COLORS'
ButtonFace 239 239 239
Hilight 48 140 198
HilightText 255 255 255
ButtonShadow 159 159 159
ButtonHilight 255 255 255
ButtonDkShadow 118 118 118
ButtonLight 202 202 202
Window 255 255 255
WindowText 0 0 0
ButtonText 0 0 0
COLORS
  # Those runs had no display: their Wine processes must be gone before the program runs on one,
  # or its windows are made on a desktop without a display and cannot be created.
  WINEPREFIX=$WINE_PREFIX /usr/lib/wine/wineserver -w
}

# make_workspace DIR SEPARATOR PREFIX: two files up to date and one outdated; the program asks about
# the third with the bar at two thirds.
make_workspace() {
  local dir=$1 sep=$2 prefix=$3 name
  mkdir -p "$dir/share"
  for name in a b c; do
    printf 'old %s\n' "$name" >"$dir/$name.txt"
    printf 'new %s\n' "$name" >"$dir/share/$name.txt"
    touch -d '2024-01-01 10:00:00' "$dir/$name.txt" "$dir/share/$name.txt"
  done
  touch -d '2023-01-01 10:00:00' "$dir/c.txt"
  local root="$prefix${dir//\//$sep}"
  for name in a b c; do
    printf '%s\r\n' "$root$sep$name.txt,$root${sep}share$sep"
  done >"$dir/NURActualiza.ini"
}

window_of() {  # window_of <name pattern>: the first visible window of that name
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# capture <side> <command...>: starts the program, waits for its question, moves the dialog off
# the main window, takes the main window, answers Cancel.
capture() {
  local side=$1
  shift
  "$@" 2>"$WORK/$side.stderr" &
  APP_PID=$!
  local dialog="" main=""
  for _ in $(seq $WAIT_TENTHS); do
    dialog=$(window_of '^Confirmaci')
    [ -n "$dialog" ] && break
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$dialog" ] || { cat "$WORK/$side.stderr"; fail "$side: no question appeared"; }
  main=$(window_of '^NUR Actualiza$')
  [ -n "$main" ] || fail "$side: no main window"
  import -window "$dialog" "$OUT/$side-dialog.png" || fail "$side: no screenshot of the question"
  xdotool windowmove "$dialog" 0 0 2>/dev/null
  sleep 1  # the uncovered part of the window repaints
  import -window "$main" "$OUT/$side.png" || fail "$side: no screenshot"
  convert "$OUT/$side.png" -crop "${BAR_W}x${BAR_H}+${BAR_X}+${BAR_Y}" +repage "$OUT/$side-bar.png"
  xdotool windowactivate --sync "$dialog" 2>/dev/null
  xdotool key --window "$dialog" Escape 2>/dev/null
  # The dialog goes on the key's press; a release sent to a window already gone may be lost,
  # and the server would then repeat the key into the next program's question.
  xdotool keyup Escape 2>/dev/null
  for _ in $(seq $WAIT_TENTHS); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "$side: the program did not end on Cancel"
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

set_wine_colors
make_workspace "$WORK/linux" / ""
cp "$QT_PROGRAM" "$WORK/linux/NURActualiza"
capture linux env QT_QPA_PLATFORM=xcb "$WORK/linux/NURActualiza"

make_workspace "$WORK/windows" '\' 'Z:'
cp "$WINDOWS_PROGRAM" "$WORK/windows/NURActualiza.exe"
capture windows "$WINE_RUN" --display "$WINE_PREFIX" "$WORK/windows/NURActualiza.exe"

# bar_part <side> <from> <to>: the bar's columns from..to-1
bar_part() {
  convert "$OUT/$1-bar.png" -crop "$(($3 - $2))x${BAR_H}+$2+0" +repage "$WORK/$1-$2.png"
  echo "$WORK/$1-$2.png"
}
differing=0
for range in "0 $CAPTION_FROM" "$CAPTION_TO $BAR_W"; do
  set -- $range
  count=$(compare -metric AE "$(bar_part linux "$1" "$2")" "$(bar_part windows "$1" "$2")" null: 2>&1)
  echo "bar columns $1..$(($2 - 1)): $count pixels differ"
  differing=$((differing + ${count%%.*}))
done
colors=$(identify -format '%k' "$OUT/linux-bar.png")
echo "the bar shows $colors colours"
[ "$colors" -ge 8 ] || fail "the bar shows too few colours to be a shaded cylinder"
convert "$OUT/linux.png" "$OUT/windows.png" -background white -splice 0x10 -append "$OUT/both.png"
[ "$differing" -eq 0 ] || fail "the bars differ in $differing pixels away from the caption"
echo "the bars are identical away from the caption"
