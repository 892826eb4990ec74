# Sourced by the scripts that need a virtual X display (the demo, the display tests).
#   start_virtual_display WORK_DIR SECONDS
# starts Xvfb, sets XVFB_PID and exports DISPLAY, and returns only once the server answers a
# client: the display number is known a little before the server takes connections, and a Qt
# program started in that gap aborts. Returns 1 if the display is not ready within SECONDS.
# -noreset: by default the server resets when its last client leaves, and refuses connections
# while it does; the readiness check is such a client, and a program started right after it
# could meet the reset and abort with "could not connect to display".
start_virtual_display() {
  local work=$1 seconds=$2
  local display_file="$work/.display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
  XVFB_PID=$!
  local tenth
  for tenth in $(seq $((seconds * 10))); do
    if [ -s "$display_file" ]; then
      DISPLAY=":$(cat "$display_file")"
      export DISPLAY
      xdotool getdisplaygeometry >/dev/null 2>&1 && { rm -f "$display_file"; return 0; }
    fi
    sleep 0.1
  done
  return 1
}
