#!/usr/bin/env bash
# Release build, then one table: each row measured side by side with what it is held against, in
# the same run, alternating the runs and taking medians.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$ROOT/build-release
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUR_BUILD_BENCH=ON \
  -DNUR_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" >/dev/null
source "$ROOT/bench/table.sh"

WORK=$(mktemp -d "${TMPDIR:-/var/tmp}/nur-bench.XXXXXX")
XVFB_PID=""
trap '[ -z "$XVFB_PID" ] || kill "$XVFB_PID"; rm -rf "$WORK"' EXIT
# On a virtual X display: the program shows its window and paces its walk as a person sees it
# (under the offscreen platform it would run without a window, as an unattended run does).
source "$ROOT/tools/virtual_display.sh"
start_virtual_display "$WORK" 30 || { echo "the virtual display did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

echo "Machine: $(nproc) processors, $(free -g | awk '/^Mem:/ { print $2 }') GiB memory," \
  "$(df -T "$WORK" | awk 'NR == 2 { print $2 }') file system under $WORK;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo "Times beyond the program's fixed pauses; medians of alternating runs."
echo
table_header
"$ROOT/bench/program_runs.sh" "$BUILD" "$WORK"
"$ROOT/bench/copy_pass.sh" "$BUILD" "$WORK"

# The paint in plain fills of the same FrameBuffer, medians of repetitions.
"$BUILD/bench/paint_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json 2>/dev/null >"$WORK/paint.json"
jq -r '.benchmarks[] | select(.aggregate_name == "median" and (.run_name | startswith("BM_Paint")))
  | [.run_name, .fills] | @tsv' "$WORK/paint.json" |
  while IFS=$'\t' read -r name fills; do
    # BM_Paint/width:W/height:H/vertical:V/effect:E
    IFS=/ read -r _ w h v e <<<"$name"
    bar=$([ "${v#*:}" = 0 ] && echo horizontal || echo vertical)
    effects=("no caption" "caption feNone" "caption feInvert" "caption feShadowTopLeft"
      "caption feShadowBottomRight")
    effect=${effects[$((${e#*:} + 1))]}
    goal="" ok=""
    if [ "${e#*:}" = -1 ]; then goal="<= 3 fills"; ok=$(met "$fills" 3); fi
    table_row 5 "paint ${w#*:}x${h#*:} $bar, $effect" "$(printf '%.2f fills' "$fills")" \
      "one plain fill" "" "$goal" "$ok"
  done

# A repaint at device pixel ratio 2, against the toolkit's progress bar in the same run.
read -r cylinder_ns bar_ns < <("$BUILD/bench/repaint_bench")
microseconds() { awk -v n="$1" 'BEGIN { printf "%.1f us", n / 1000 }'; }
r=$(ratio "$cylinder_ns" "$bar_ns")
table_row 6 "repaint 470x22 at device pixel ratio 2" "$(microseconds "$cylinder_ns")" \
  "QProgressBar $(microseconds "$bar_ns")" "$r" "<= 1.00" "$(met "$r" 1)"
echo
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
