#!/usr/bin/env bash
# The habits the build holds the tree to: every C and C++ file formatted by .clang-format, and the
# core (the updater and the control, as the native build compiles them) clean under .clang-tidy.
# Usage: tools/check_style.sh <native build folder with compile_commands.json>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
status=0

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "Formatting differs from .clang-format: run clang-format -i on the files above." >&2
  status=1
fi

mapfile -t core < <(jq -r '.[].file' "$build/compile_commands.json" |
  grep -E "^$PWD/(updater|progress_control)/" | sort -u)
if ! printf '%s\n' "${core[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null; then
  echo "clang-tidy found the problems above in the core." >&2
  status=1
fi
exit "$status"
