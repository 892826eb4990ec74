#!/usr/bin/env bash
# shellcheck disable=SC2317  # functions called through until_ok
# Builds a demo workspace and runs the real program on it.
#   tools/demo.sh <build dir>
# With a display ($DISPLAY) the program runs as it would for a user. Without one it runs on a
# virtual X display: the script waits for the first confirmation, takes screenshots of the window
# and of the dialog, answers "Sí a todo" and prints where the pictures are.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:?usage: tools/demo.sh <build dir>}" && pwd)
PROGRAM="$BUILD/platform/qt/NURActualiza"
WS="$ROOT/demo-workspace"
WAIT_SECONDS=30

[ -x "$PROGRAM" ] || { echo "demo: $PROGRAM is not built" >&2; exit 1; }

# --- The workspace ---------------------------------------------------------------------------
rm -rf "$WS"
mkdir -p "$WS/app" "$WS/local/bin" "$WS/local/docs" "$WS/share/bin" "$WS/share/docs" \
  "$WS/screenshots"
cp "$PROGRAM" "$WS/app/NURActualiza"

make_file() {  # make_file <path> <date> : a small file with a known modification date
  printf 'contents of %s, dated %s\n' "${1#"$WS"/}" "$2" >"$1"
  touch -d "$2" "$1"
}
OLD="2023-03-01 09:00:00"
NEW="2024-06-15 16:30:00"

# Up to date: the same date on both sides, so the bar moves before the first question.
for n in $(seq 10); do
  make_file "$WS/local/bin/module$n.dll" "$OLD"
  make_file "$WS/share/bin/module$n.dll" "$OLD"
done
make_file "$WS/local/bin/tool.exe" "$OLD"        # outdated
make_file "$WS/share/bin/tool.exe" "$NEW"
make_file "$WS/local/bin/lib.dll" "$OLD"         # outdated, source named by its folder
make_file "$WS/share/bin/lib.dll" "$NEW"
make_file "$WS/local/bin/newer.dll" "$NEW"       # newer than its source: left alone
make_file "$WS/share/bin/newer.dll" "$OLD"
make_file "$WS/share/docs/manual.txt" "$NEW"     # missing, may be created
make_file "$WS/share/docs/notes.txt" "$NEW"      # missing, may be created
make_file "$WS/share/docs/guide.txt" "$NEW"      # missing, may not be created
make_file "$WS/local/docs/readme.txt" "$OLD"     # outdated, source of another name
make_file "$WS/share/docs/readme_v2.txt" "$NEW"

L="$WS/local"
S="$WS/share"
{
  printf '; Demo update list: target, source, create flag\r\n'
  for n in $(seq 10); do printf '%s\r\n' "$L/bin/module$n.dll,$S/bin/module$n.dll"; done
  printf '\r\n'
  printf '%s\r\n' "$L/bin/tool.exe,$S/bin/"            # source folder with final "/"
  printf '%s\r\n' "$L/bin/lib.dll,$S/bin"              # source folder without it
  printf '%s\r\n' "$L/bin/newer.dll,$S/bin/newer.dll"  # up to date: nothing asked
  printf '%s\r\n' "$L/docs/manual.txt,$S/docs/,c"      # created
  printf '%s\r\n' "$L/docs/notes.txt,$S/docs/,C"       # created
  printf '%s\r\n' "$L/docs/guide.txt,$S/docs/"         # no create flag: skipped
  printf '%s\r\n' "$L/missing/setup.ini,$S/docs/,C"    # folder missing: skipped
  printf '%s\r\n' "$L/docs/readme.txt,$S/docs/readme_v2.txt"
  printf '; %s\r\n' "$L/bin/tool.exe,$S/bin/ (a comment: ignored)"
} >"$WS/app/NURActualiza.ini"

echo "Demo workspace: $WS"

# --- With a display: the program as a user sees it -----------------------------------------
if [ -n "${DISPLAY:-}" ]; then
  status=0
  "$WS/app/NURActualiza" || status=$?
  echo "NURActualiza ended with exit code $status"
  exit "$status"
fi

# --- Without one: a virtual display, screenshots, answers ----------------------------------
XVFB_PID=""
APP_PID=""
. "$ROOT/tools/processes.sh"
trap 'end_processes "$APP_PID" "$XVFB_PID"' EXIT

fail() {
  echo "demo: $*" >&2
  exit 1
}

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || fail "no display and no $tool: run ./run deps, or set DISPLAY"
done

# until <what> <command...>: retries the command for up to WAIT_SECONDS.
until_ok() {
  local what=$1
  shift
  for _ in $(seq $((WAIT_SECONDS * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

. "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
start_virtual_display "$WS/screenshots" "$WAIT_SECONDS" || fail "timed out waiting for the virtual display"

QT_QPA_PLATFORM=xcb "$WS/app/NURActualiza" &
APP_PID=$!

find_window() {  # find_window <name pattern>: prints the id of the visible window
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
window_id() { main_window=$(find_window '^NUR Actualiza$') && [ -n "$main_window" ]; }
dialog_id() { dialog=$(find_window '^Confirmaci') && [ -n "$dialog" ]; }

until_ok "the main window" window_id
sleep 0.6  # while the up-to-date entries go by, before the first question
import -window "$main_window" "$WS/screenshots/window.png"

until_ok "the confirmation dialog" dialog_id
sleep 0.5  # let it paint
import -window "$dialog" "$WS/screenshots/dialog.png"
import -window root "$WS/screenshots/screen.png"

# "Sí a todo": this file and every later outdated one are replaced without asking.
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key --clearmodifiers alt+t

status=""
for _ in $(seq $((WAIT_SECONDS * 10))); do
  if ! kill -0 "$APP_PID" 2>/dev/null; then
    status=0
    wait "$APP_PID" || status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "the program did not end after the answer"
APP_PID=""

echo "NURActualiza ended with exit code $status"
echo "Local files now:"
(cd "$WS/local" && find . -type f -printf '  %TY-%Tm-%Td %TH:%TM  %p\n' | sort -k3)
echo "Screenshots:"
echo "  $WS/screenshots/window.png"
echo "  $WS/screenshots/dialog.png"
echo "  $WS/screenshots/screen.png"
exit "$status"
