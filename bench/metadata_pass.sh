#!/usr/bin/env bash
# The updater on lists of up-to-date entries (nothing is asked) against a plain loop of the same
# stat calls, and the processor time of a run that is mostly pauses.
# Usage: metadata_pass.sh BUILD_DIR WORK_DIR
set -euo pipefail
BUILD=$1
WORK=$2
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

# median_of CSV ROW: the median seconds of a hyperfine CSV row (1 = first command).
median_of() { awk -F, -v row="$2" 'NR == row + 1 { print $4 }' "$1"; }
cpu_of() { awk -F, -v row="$2" 'NR == row + 1 { print $5 + $6 }' "$1"; }

echo "== Metadata pass: program (beyond its ${FIXED_PAUSES}s of pauses) against a plain stat loop"
printf '%10s %14s %14s %8s\n' entries "program (s)" "stat loop (s)" ratio
# An empty list shows the program's fixed start-up and end, which weigh on the short lists.
for count in 0 1000 10000 100000; do
  dir=$WORK/list$count
  make_workspace "$count" "$dir"
  hyperfine -N --warmup 1 --runs 5 --export-csv "$dir/times.csv" \
    "$dir/NURActualiza" "$BUILD/bench/stat_loop $dir/paths.txt" >/dev/null 2>&1
  program=$(median_of "$dir/times.csv" 1)
  loop=$(median_of "$dir/times.csv" 2)
  awk -v n="$count" -v p="$program" -v l="$loop" -v f="$FIXED_PAUSES" \
    'BEGIN { printf "%10d %14.4f %14.4f %8.2f\n", n, p - f, l, l > 0 ? (p - f) / l : 0 }'
done

echo
echo "== Processor time of a run of 20 examined entries (20 pauses of 100 ms)"
dir=$WORK/paced
make_workspace 20 "$dir"
hyperfine -N --runs 3 --export-csv "$dir/times.csv" "$dir/NURActualiza" >/dev/null 2>&1
awk -v wall="$(median_of "$dir/times.csv" 1)" -v cpu="$(cpu_of "$dir/times.csv" 1)" \
  'BEGIN { printf "wall %.3f s, processor %.3f s: %.1f %% of the wall time\n", wall, cpu, 100 * cpu / wall }'
