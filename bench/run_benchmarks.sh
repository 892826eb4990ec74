#!/usr/bin/env bash
# Release build, then every benchmark side by side with the reference it is measured against.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$ROOT/build-release
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUR_BUILD_BENCH=ON \
  -DNUR_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

echo "== Control paint against a plain fill of the same FrameBuffer"
"$BUILD/bench/paint_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== Paced wait: processor time of a run of pauses"
"$BUILD/bench/pause_bench"

echo
"$ROOT/bench/metadata_pass.sh" "$BUILD" "$WORK"
