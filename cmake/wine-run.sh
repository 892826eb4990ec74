#!/usr/bin/env bash
# Runs a Windows program under Wine: wine-run.sh [--display] PREFIX PROGRAM [ARGUMENTS...]
# The prefix is the build's own, with no Wine messages, so only the program speaks. A console
# program runs with no display; with --display a windowed one runs on the X display in DISPLAY,
# and the prefix's Wine processes are ended after it: they are bound to that display, which
# will not outlive this run. WINE_RUN_DEBUG, when set, takes the place of WINEDEBUG's default
# "-all" (for instance "fixme-all" to see Wine's own errors).
set -euo pipefail
with_display=false
if [ "${1:-}" = --display ]; then
  with_display=true
  shift
fi
export WINEPREFIX=$1
shift
export WINEDEBUG=${WINE_RUN_DEBUG:--all}
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# Tests running side by side must not both set up a new prefix. It is set up with no display, so
# that Wine offers no installers in windows nobody answers, and its Wine processes are waited
# for, so that none of them, bound to no display, serves the program. Wine draws the windows'
# frames itself: a virtual display has no window manager, and Wine would wait in vain for one
# each time a framed window is hidden.
mkdir -p "$(dirname "$WINEPREFIX")"
flock "$WINEPREFIX.lock" env -u DISPLAY -u WAYLAND_DISPLAY bash -c '
  [ -d "$WINEPREFIX" ] || {
    "$0" wineboot --init &&
      "$0" reg add "HKCU\Software\Wine\X11 Driver" /v Managed /d N /f && "$1" -w
  } >/dev/null 2>&1' "$WINE" "$WINESERVER"
if ! $with_display; then
  unset DISPLAY WAYLAND_DISPLAY
  exec "$WINE" "$@"
fi
status=0
"$WINE" "$@" || status=$?
# The next run on this prefix may follow at once, on another display: it is to start a server of
# its own rather than meet this one while it ends.
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -w 2>/dev/null || true
exit "$status"
