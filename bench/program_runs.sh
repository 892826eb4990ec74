#!/usr/bin/env bash
# The program on lists of up-to-date entries (nothing is asked) against a plain loop of the same
# stat calls, rsync and cp -ru over the same files; its start-up and end on an empty list against
# the toolkit alone; the processor time of a run that is mostly pauses.
# Usage: program_runs.sh BUILD_DIR WORK_DIR
set -euo pipefail
BUILD=$1
WORK=$2
source "$(dirname "$0")/table.sh"
FIXED_PAUSES=0.5  # the two 250 ms pauses every run makes

# make_workspace N DIR: N targets and their sources with equal dates, the list and the path list.
make_workspace() {
  local count=$1 dir=$2
  mkdir -p "$dir/local" "$dir/share"
  cp "$BUILD/platform/qt/NURActualiza" "$dir/"
  (cd "$dir/local" && seq -f "f%06g.dat" 1 "$count" | xargs -r touch -d '2024-01-01 12:00:00')
  (cd "$dir/share" && seq -f "f%06g.dat" 1 "$count" | xargs -r touch -d '2024-01-01 12:00:00')
  # The list's lines end with CR LF: a lone LF does not end a line.
  seq -f "$dir/local/f%06g.dat,$dir/share/" 1 "$count" | sed 's/$/\r/' >"$dir/NURActualiza.ini"
  seq -f "f%06g.dat" 1 "$count" | sed "s|.*|$dir/local/&\n$dir/share/&|" >"$dir/paths.txt"
}

# field LINE COLUMN: a column (1 wall, 2 processor, 3 peak KiB) of a line of alternate's output.
field() { awk -v c="$2" '{ print $c }' <<<"$1"; }

for count in 1000 10000 100000; do
  dir=$WORK/list$count
  make_workspace "$count" "$dir"
  rounds=16  # a multiple of the four commands: each takes every place in a round equally often
  [ "$count" -lt 100000 ] || rounds=8
  mapfile -t results < <("$BUILD/bench/alternate" "$rounds" "$dir/NURActualiza" \
    "$BUILD/bench/stat_loop $dir/paths.txt" \
    "rsync -rt --update --dry-run $dir/share/ $dir/local/" \
    "cp -ru $dir/share/. $dir/local/")
  program=$(awk -v w="$(field "${results[0]}" 1)" -v f="$FIXED_PAUSES" 'BEGIN { print w - f }')
  name="metadata pass, $count entries"
  i=1
  for peer in "stat loop" rsync "cp -ru"; do
    other=$(field "${results[$i]}" 1)
    r=$(ratio "$program" "$other")
    if [ $i -eq 1 ]; then goal="<= 2"; ok=$(met "$r" 2); else goal="< 1"; ok=$(met "$r" 0.9999); fi
    table_row 1 "$name" "$(seconds "$program")" "$peer $(seconds "$other")" "$r" "$goal" "$ok"
    name=""
    i=$((i + 1))
  done
  rm -rf "$dir"
done

dir=$WORK/empty
make_workspace 0 "$dir"
mapfile -t results < <("$BUILD/bench/alternate" 40 "$dir/NURActualiza" "$BUILD/bench/qt_floor")
program=$(awk -v w="$(field "${results[0]}" 1)" -v f="$FIXED_PAUSES" 'BEGIN { print w - f }')
floor=$(field "${results[1]}" 1)
table_row 3 "start-up and end, empty list" "$(seconds "$program")" "toolkit alone $(seconds "$floor")" \
  "$(ratio "$program" "$floor")" "<= 0.060 s" "$(met "$program" 0.060)"
table_row "" "peak resident size" "$(field "${results[0]}" 3) KiB" \
  "toolkit alone $(field "${results[1]}" 3) KiB" "" "" ""

dir=$WORK/paced
make_workspace 20 "$dir"
mapfile -t results < <("$BUILD/bench/alternate" 3 "$dir/NURActualiza")
share=$(awk -v w="$(field "${results[0]}" 1)" -v c="$(field "${results[0]}" 2)" \
  'BEGIN { printf "%.2f", 100 * c / w }')
# The reference: the same pauses waited by polling the event queue.
polling=$("$BUILD/bench/pause_bench" | awk '/polling wait/ && $5 == 100 { print $(NF - 1) }')
table_row 4 "pauses, 20 examined entries" "$share % processor" "polling wait $polling %" \
  "$(ratio "$share" "$polling")" "< 5 %" "$(met "$share" 4.9999)"
