#!/usr/bin/env bash
# Builds the consumer project outside the tree against the installed package and against the
# source tree, and runs each build: once at scale 1, once under QT_SCALE_FACTOR=2.
#   consumer_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
consumer="$source_dir/tests/package/consumer"

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S "$consumer" -B "$work/installed" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/installed"

cmake -S "$consumer" -B "$work/subdirectory" -G Ninja -DPROGRESSCYL_SOURCE_DIR="$source_dir" \
  >/dev/null
cmake --build "$work/subdirectory"
# Added to another project, the control builds its libraries and nothing else.
for unwanted in NURActualiza progresscyl-snapshot progresscyl-gallery qt_control_tests \
  libprogresscyl_designer.so; do
  if [ -n "$(find "$work/subdirectory" -name "$unwanted" -type f)" ]; then
    echo "the consumer's build made $unwanted" >&2
    exit 1
  fi
done

for build in installed subdirectory; do
  echo "== $build"
  QT_QPA_PLATFORM=offscreen "$work/$build/consumer"
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$work/$build/consumer"
done
