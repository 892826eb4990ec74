# Sourced by the test scripts. `check WHAT CONDITION...` runs the condition: one that holds counts
# as passed, one that fails counts as failed and prints "FAILED: WHAT". The script ends with
# `echo "$passed passed, $failed failed"` and its exit status.
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}
