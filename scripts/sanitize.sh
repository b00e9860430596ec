#!/usr/bin/env bash
# The core tests (no Qt Widgets) and a replay of the fuzz corpus and its reproducers, built and run once
# under AddressSanitizer and UndefinedBehaviorSanitizer with the alignment check on, in a build folder of
# their own (build-sanitize/). The first finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${SANITIZE_BUILD_DIR:-build-sanitize}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIK_CORE_ONLY=ON -DVELTRIK_SANITIZE=ON \
    -DVELTRIK_BUILD_FUZZ=ON -DVELTRIK_BUILD_BENCH=OFF
fi
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$BUILD_DIR"
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900
