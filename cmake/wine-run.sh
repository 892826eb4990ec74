#!/usr/bin/env bash
# Runs a Windows console program under Wine: wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# The prefix is the build's own; no display and no Wine messages, so only the program speaks.
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
WINE=/usr/lib/wine/wine64
# Tests running side by side must not both set up a new prefix.
mkdir -p "$(dirname "$WINEPREFIX")"
flock "$WINEPREFIX.lock" \
  bash -c '[ -d "$WINEPREFIX" ] || "$0" wineboot --init >/dev/null 2>&1' "$WINE"
exec "$WINE" "$@"
