#!/usr/bin/env bash
# Runs every fuzz harness of a sanitizer build for a fixed time each, from the checked-in seeds.
# Usage: run_fuzzers.sh BUILD_DIR SECONDS. A crash leaves its input in BUILD_DIR/fuzz/.
set -euo pipefail
build=$1
seconds=$2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
for harness in update_list progress_cyl; do
  corpus=$build/fuzz/corpus/$harness
  mkdir -p "$corpus"
  echo "== $harness: $seconds s"
  (cd "$build/fuzz" && "./${harness}_fuzz" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=1024 -max_len=1048576 -print_final_stats=1 "$corpus" "$seeds/$harness")
done
