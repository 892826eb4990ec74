#!/usr/bin/env bash
# The built program on a real X display (a virtual one), answered through its real dialogs with
# real key presses, as a user would: what each answer leaves on disk and the exit code.
#   qt_virtual_display_test.sh PROGRAM
set -uo pipefail
PROGRAM=$1
WAIT_TENTHS=300

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools Xvfb xdotool

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/processes.sh"
trap 'end_processes "$APP_PID" "$XVFB_PID"; rm -rf "$WORK"' EXIT

. "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual_display.sh"
. "$(dirname "${BASH_SOURCE[0]}")/program_folder.sh"
if ! start_virtual_display "$WORK" $((WAIT_TENTHS / 10)); then
  echo "FAILED: the virtual display did not start"
  exit 1
fi

# run_case <case> <dialog title> <key> <expected target content> <exit code> [list line]
# With a list line the folder holds one outdated target; without one there is no list at all.
run_case() {
  local name=$1 title=$2 key=$3 expected=$4 expected_status=$5 line=${6:-}
  local dir=$WORK/$name
  make_program_folder "$dir" "$PROGRAM"
  [ -n "$line" ] && printf '%s\r\n' "${line//DIR/$dir}" >"$dir/NURActualiza.ini"

  QT_QPA_PLATFORM=xcb "$dir/NURActualiza" 2>"$WORK/$name.stderr" &
  APP_PID=$!
  local dialog=""
  for _ in $(seq $WAIT_TENTHS); do
    dialog=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  check "$name: the dialog \"$title\" appears" test -n "$dialog"
  # The key follows the focus change through the same server: the dialog has the focus first.
  xdotool windowfocus --sync "$dialog" 2>/dev/null
  xdotool key --clearmodifiers "$key"
  local status=0
  for _ in $(seq $WAIT_TENTHS); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  wait "$APP_PID" || status=$?
  APP_PID=""
  check "$name: exit code $expected_status (was $status)" test "$status" -eq "$expected_status" ||
    sed 's/^/  stderr: /' "$WORK/$name.stderr"
  check "$name: the target holds \"$expected\"" test "$(cat "$dir/target.txt")" = "$expected"
  local expected_files="NURActualiza share target.txt"
  [ -n "$line" ] && expected_files="NURActualiza NURActualiza.ini share target.txt"
  check "$name: no other file in the folder" test "$(ls -A "$dir" | xargs)" = "$expected_files"
}

ENTRY='DIR/target.txt,DIR/share/'
run_case missing_list Error Return old 3
run_case enter_answers_yes 'Confirmación' Return new 0 "$ENTRY"
run_case escape_answers_cancel 'Confirmación' Escape old 1 "$ENTRY"
run_case shortcut_no 'Confirmación' alt+n old 0 "$ENTRY"
run_case shortcut_yes_to_all 'Confirmación' alt+t new 0 "$ENTRY"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
