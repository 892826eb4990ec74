#!/usr/bin/env bash
# The program replacing outdated files (answered by -CREATEALL) against cp followed by sync of the
# same files, and against the program's own way of replacing a file in a plain loop: one file of
# 1 GiB, and 1,000 files of 100 KiB.
# Usage: copy_pass.sh BUILD_DIR WORK_DIR
set -euo pipefail
BUILD=$1
WORK=$2
source "$(dirname "$0")/table.sh"

# measure NAME DIR FILES PAUSES: DIR holds src/ with FILES and dst/ with older copies of them.
measure() {
  local name=$1 dir=$2 files=$3 pauses=$4
  cp "$BUILD/platform/qt/NURActualiza" "$dir/"
  sed "s|.*|$dir/dst/&,$dir/src/\r|" "$files" >"$dir/NURActualiza.ini"
  local targets sources
  targets=$(sed "s|^|$dir/dst/|" "$files" | tr '\n' ' ')
  sources=$(sed "s|^|$dir/src/|" "$files" | tr '\n' ' ')
  # Every run starts from older targets, sources read into memory and no data left to write:
  # each run replaces every file, and none pays for what another left behind.
  local results
  mapfile -t results < <("$BUILD/bench/alternate" 9 \
    -p "touch -d 2020-01-01 $targets && cat $sources >/dev/null && sync" \
    "$dir/NURActualiza -CREATEALL" \
    "cp --preserve=mode,timestamps $sources $dir/dst/ && sync $targets" \
    "$BUILD/bench/replace_loop $dir/src $dir/dst $files")
  local program other loop r
  program=$(awk -v w="${results[0]%% *}" -v f="$pauses" 'BEGIN { print w - f }')
  other=${results[1]%% *}
  loop=${results[2]%% *}
  r=$(ratio "$program" "$other")
  table_row 2 "$name" "$(seconds "$program")" "cp + sync $(seconds "$other")" "$r" "<= 1.1" \
    "$(met "$r" 1.1)"
  table_row "" "" "" "replace_loop $(seconds "$loop")" "$(ratio "$program" "$loop")" "" ""
}

dir=$WORK/copy_big
mkdir -p "$dir/src" "$dir/dst"
head -c 1073741824 /dev/urandom >"$dir/src/big.dat"
cp "$dir/src/big.dat" "$dir/dst/"
echo big.dat >"$dir/files.txt"
measure "copy, one file of 1 GiB" "$dir" "$dir/files.txt" 0.65  # 250 + 150 + 250 ms of pauses
rm -rf "$dir"

dir=$WORK/copy_small
mkdir -p "$dir/src" "$dir/dst"
seq -f "f%04g.dat" 1 1000 >"$dir/files.txt"
while read -r name; do head -c 102400 /dev/urandom >"$dir/src/$name"; done <"$dir/files.txt"
cp "$dir"/src/* "$dir/dst/"
measure "copy, 1000 files of 100 KiB" "$dir" "$dir/files.txt" 0.5
rm -rf "$dir"
