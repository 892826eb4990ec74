#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: virtual-display-run.sh COMMAND [ARGUMENTS...]
# DISPLAY is set for the command; the display ends with it. Exits 77, the code of a skipped
# test, when Xvfb or xdotool is missing.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../tests/checks.sh"
require_tools Xvfb xdotool
WORK=$(mktemp -d)
XVFB_PID=""
. "$(dirname "${BASH_SOURCE[0]}")/../tools/processes.sh"
trap 'end_processes "$XVFB_PID"; rm -rf "$WORK"' EXIT
. "$(dirname "${BASH_SOURCE[0]}")/../tools/virtual_display.sh"
if ! start_virtual_display "$WORK" 30; then
  echo "FAILED: the virtual display did not start"
  exit 1
fi
"$@"
