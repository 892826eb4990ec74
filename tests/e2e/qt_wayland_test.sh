#!/usr/bin/env bash
# The built program under a Wayland compositor that never activates its window (a headless one:
# no keyboard, no user), with -CREATEALL on a list with one outdated file: the window is only
# shown and exposed, and the walk must still run to its end and replace the file.
#   qt_wayland_test.sh PROGRAM
# Exits 77, the code of a skipped test, when weston is not installed.
set -uo pipefail
PROGRAM=$1
. "$(dirname "${BASH_SOURCE[0]}")/program_folder.sh"
WAIT_TENTHS=300
SOCKET=nur-test

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools weston

WORK=$(mktemp -d)
WESTON_PID=""
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/processes.sh"
trap 'end_processes "$WESTON_PID"; rm -rf "$WORK"' EXIT

# A compositor of its own, on a socket in a runtime folder of its own.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket="$SOCKET" --no-config --idle-time=0 \
  >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
# The socket is bound and listening once it exists; a client that connects before the
# compositor's loop runs is answered as soon as it does.
for _ in $(seq $WAIT_TENTHS); do
  [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$SOCKET" ]; then
  echo "FAILED: weston did not start"
  sed 's/^/  weston: /' "$WORK/weston.log"
  exit 1
fi

dir=$WORK/app
make_program_folder "$dir" "$PROGRAM"
printf '%s\r\n' "$dir/target.txt,$dir/share/" >"$dir/NURActualiza.ini"

# Only the compositor: no X display to fall back on. The bound only keeps a failing run from
# hanging the suite.
status=0
env -u DISPLAY WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland \
  timeout --kill-after=10 120 "$dir/NURActualiza" -CREATEALL 2>"$WORK/program.stderr" ||
  status=$?

NO_DISPLAY_NOTICE="sin pantalla"
failed=0
fail() {
  echo "FAILED: $1"
  failed=1
}
[ "$status" -ne 124 ] || fail "the walk did not end"
[ "$status" -eq 0 ] || fail "exit code $status, not 0"
[ "$(cat "$dir/target.txt")" = new ] || fail "the outdated file was not replaced"
# Without a display the program would still replace the file, but without its window.
! grep -q "$NO_DISPLAY_NOTICE" "$WORK/program.stderr" || fail "no window: the compositor was not used"
[ "$failed" -eq 0 ] || sed 's/^/  stderr: /' "$WORK/program.stderr"
[ "$failed" -eq 0 ] && echo "passed"
exit "$failed"
