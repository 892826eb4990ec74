#!/usr/bin/env bash
# The built Windows program under Wine on the X display in DISPLAY, run as a user would start it
# with "-CREATEALL" on a list with every kind of entry: no dialog may come up, and each file must
# end up as the list says (content and last-write time), with exit code 0.
#   win32_program_run_test.sh PREFIX PROGRAM [SCREENSHOT_DIR]
# With SCREENSHOT_DIR, a picture of the screen while the window is up is left there as window.png.
# When a check fails, the program's record (-LOG=) and Wine's own errors are shown.
set -uo pipefail
PREFIX=$1
PROGRAM=$2
SHOTS=${3:-}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WINE_RUN="$HERE/../../cmake/wine-run.sh"
WAIT_SECONDS=120

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
APP=$WORK/app LOCAL=$WORK/local SHARE=$WORK/share
mkdir -p "$APP" "$LOCAL/sub" "$SHARE/folder"
cp "$PROGRAM" "$APP/NURActualiza.exe"

OLD='2023-03-01 10:00:00'
NEW='2024-05-02 12:30:00'
put() {  # put FILE CONTENT TIME
  printf '%s\n' "$2" >"$1"
  touch -d "$3" "$1"
}
win() { printf 'Z:%s' "${1//\//\\}"; }  # the Windows path Wine gives a file of this machine

put "$LOCAL/outdated.dll" "old outdated" "$OLD"
put "$SHARE/outdated.dll" "new outdated" "$NEW"
put "$LOCAL/sub/folder_source.exe" "old folder source" "$OLD"
put "$SHARE/folder/folder_source.exe" "new folder source" "$NEW"
put "$SHARE/created.txt" "created" "$NEW"
put "$SHARE/created_lower.txt" "created lower" "$NEW"
put "$SHARE/not_created.txt" "not created" "$NEW"
put "$LOCAL/current.cfg" "local current" "$NEW"
put "$SHARE/current.cfg" "shared current" "$NEW"
put "$LOCAL/renamed.ini" "old renamed" "$OLD"
put "$SHARE/other_name.ini" "new other name" "$NEW"
put "$LOCAL/commented.dll" "old commented" "$OLD"
put "$SHARE/commented.dll" "new commented" "$NEW"

{
  printf '; a comment line, then entries of every kind\r\n'
  printf '%s,%s\\\r\n' "$(win "$LOCAL/outdated.dll")" "$(win "$SHARE")"
  printf '%s , %s\r\n' "$(win "$LOCAL/sub/folder_source.exe")" "$(win "$SHARE/folder")"
  printf '%s,%s\\,C\r\n' "$(win "$LOCAL/created.txt")" "$(win "$SHARE")"
  printf '%s,%s\\, c \r\n' "$(win "$LOCAL/created_lower.txt")" "$(win "$SHARE")"
  printf '%s,%s\\\r\n' "$(win "$LOCAL/not_created.txt")" "$(win "$SHARE")"
  printf '\r\n'
  printf '%s,%s\\\r\n' "$(win "$LOCAL/current.cfg")" "$(win "$SHARE")"
  printf '%s,%s\r\n' "$(win "$LOCAL/renamed.ini")" "$(win "$SHARE/other_name.ini")"
  printf ';%s,%s\\\r\n' "$(win "$LOCAL/commented.dll")" "$(win "$SHARE")"
} >"$APP/NURActualiza.ini"

(cd "$WORK" && WINE_RUN_DEBUG=fixme-all timeout "$WAIT_SECONDS" "$WINE_RUN" --display "$PREFIX" \
  "$APP/NURActualiza.exe" " -createall " -LOG=run.log) >"$WORK/wine.log" 2>&1 &
RUN=$!
if [ -n "$SHOTS" ]; then
  # Until the window is up, or the program has ended without one (the checks below say why).
  until xdotool search --onlyvisible --name '^NUR Actualiza$' >/dev/null 2>&1; do
    kill -0 "$RUN" 2>/dev/null || break
    sleep 0.05
  done
  mkdir -p "$SHOTS" && import -window root "$SHOTS/window.png"
fi
status=0
wait "$RUN" || status=$?

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
holds() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ] && [ "$(stat -c %Y "$1")" = "$(date -d "$3" +%s)" ]; }

check "exit code 0, no dialog left waiting (was $status)" test "$status" -eq 0
check "outdated: replaced from the source folder" holds "$LOCAL/outdated.dll" "new outdated" "$NEW"
check "source folder without its final backslash" \
  holds "$LOCAL/sub/folder_source.exe" "new folder source" "$NEW"
check "missing with the create flag: created" holds "$LOCAL/created.txt" "created" "$NEW"
check "missing with a lower-case create flag: created" \
  holds "$LOCAL/created_lower.txt" "created lower" "$NEW"
check "missing without the create flag: still missing" test ! -e "$LOCAL/not_created.txt"
check "up to date: untouched" holds "$LOCAL/current.cfg" "local current" "$NEW"
check "source file of another name: its content" holds "$LOCAL/renamed.ini" "new other name" "$NEW"
check "comment line: untouched" holds "$LOCAL/commented.dll" "old commented" "$OLD"
check "no other file in the local folders" test \
  "$(cd "$LOCAL" && find . -type f | sort | xargs)" = \
  "./commented.dll ./created.txt ./created_lower.txt ./current.cfg ./outdated.dll ./renamed.ini ./sub/folder_source.exe"
check "the share untouched" test "$(cat "$SHARE/outdated.dll")" = "new outdated"
if [ "$failed" -ne 0 ]; then
  sed 's/^/  record: /' "$WORK/run.log" 2>/dev/null || echo "  no record: the program did not start"
  sed 's/^/  wine: /' "$WORK/wine.log"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
