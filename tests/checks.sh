# Sourced by the test scripts. `check WHAT CONDITION...` runs the condition: one that holds counts
# as passed, one that fails counts as failed, prints "FAILED: WHAT" and returns 1, so that the
# caller may say more (`check ... || show_details`). The script ends with
# `echo "$passed passed, $failed failed"` and its exit status.
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAILED: $what"
    return 1
  fi
}

# `require_tools TOOL...` ends the script with 77, the code of a skipped test, naming the first
# tool that is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: no $tool (./run deps installs it)"
      exit 77
    fi
  done
}
