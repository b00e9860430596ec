#!/usr/bin/env bash
# The core tests (no Qt Widgets) and a replay of the fuzz corpus and its reproducers, built and run once
# under AddressSanitizer and UndefinedBehaviorSanitizer with the alignment check on, in a build folder of
# their own (build-sanitize/). The first finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase.sh
BUILD_DIR=${SANITIZE_BUILD_DIR:-build-sanitize}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

build_sanitized() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIK_CORE_ONLY=ON -DVELTRIK_SANITIZE=ON \
      -DVELTRIK_BUILD_FUZZ=ON -DVELTRIK_BUILD_BENCH=OFF -DVELTRIK_UNITY_BUILD=${VELTRIK_UNITY_BUILD:-ON}
  fi
  cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}"
}

run_sanitized() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  cd "$BUILD_DIR"
  # Each test program runs all its tests in one process: under the sanitizers the start of a process costs
  # seconds, and one process per test made this run many times longer than the tests themselves.
  local status=0
  find tests -maxdepth 1 -name 'test_*' -type f -executable | xargs -P "${JOBS:-$(nproc)}" -I{} sh -c \
    '{} --gtest_brief=1 > {}.sanitize.log 2>&1 || { cat {}.sanitize.log; echo "FAILED: {}"; exit 1; }' || status=1
  [ "$status" -eq 0 ] || return 1
  # The fuzz corpus and the reproducers of earlier findings, replayed once.
  ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900 -R '^fuzz_'
}

phase sanitizer-build build_sanitized
phase sanitizer-run run_sanitized
