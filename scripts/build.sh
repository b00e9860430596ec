#!/usr/bin/env bash
# Configures (once) and builds Veltrik with its tests and benchmarks in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# Let ccache share results between checkouts in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# VELTRIK_BUILD_BENCH=OFF leaves the benchmarks out (CI does not run them).
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} -DVELTRIK_BUILD_BENCH=${VELTRIK_BUILD_BENCH:-ON}
elif [ -n "${VELTRIK_BUILD_BENCH:-}" ]; then
  cmake "$BUILD_DIR" -DVELTRIK_BUILD_BENCH=$VELTRIK_BUILD_BENCH >/dev/null
fi
cmake --build "$BUILD_DIR" -j "$(nproc)"
