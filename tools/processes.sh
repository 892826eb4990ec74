# Sourced by the scripts that start programs in the background (the demo, the display tests).
#   end_processes PID...
# ends each process and waits for it, so that none outlives the script; empty ids are skipped.
# Always succeeds: it is meant for exit traps, also under `set -e`.
end_processes() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
