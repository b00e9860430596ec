#!/usr/bin/env bash
# Configures (once) and builds Veltrik with its tests and benchmarks in build/. Given target names, builds only
# those (scripts/run.sh: the program, which brings its plug-ins, the section library and the data files).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase.sh
BUILD_DIR=${BUILD_DIR:-build}
# Let ccache share results between checkouts in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# VELTRIK_OPTIMISATION=-O1 compiles the libraries at -O1 (CI) instead of -O2.
# VELTRIK_BUILD_BENCH=OFF leaves the benchmarks out (CI does not run them); VELTRIK_CORE_TESTS=OFF leaves out the
# test programs of the logic (CI builds and runs them under the sanitizers instead). A build folder made here compiles
# in batches (VELTRIK_UNITY_BUILD, see CMakeLists.txt); VELTRIK_UNITY_BUILD=OFF compiles file by file.
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  phase configure cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} \
    -DVELTRIK_BUILD_BENCH=${VELTRIK_BUILD_BENCH:-ON} -DVELTRIK_UNITY_BUILD=${VELTRIK_UNITY_BUILD:-ON} \
    -DVELTRIK_CORE_TESTS=${VELTRIK_CORE_TESTS:-ON} -DVELTRIK_OPTIMISATION=${VELTRIK_OPTIMISATION:--O2}
else
  options=()
  [ -n "${VELTRIK_BUILD_BENCH:-}" ] && options+=(-DVELTRIK_BUILD_BENCH=$VELTRIK_BUILD_BENCH)
  [ -n "${VELTRIK_UNITY_BUILD:-}" ] && options+=(-DVELTRIK_UNITY_BUILD=$VELTRIK_UNITY_BUILD)
  [ -n "${VELTRIK_CORE_TESTS:-}" ] && options+=(-DVELTRIK_CORE_TESTS=$VELTRIK_CORE_TESTS)
  [ -n "${VELTRIK_OPTIMISATION:-}" ] && options+=(-DVELTRIK_OPTIMISATION=$VELTRIK_OPTIMISATION)
  if [ ${#options[@]} -ne 0 ]; then cmake "$BUILD_DIR" "${options[@]}" >/dev/null; fi
fi
# Timed by phases (scripts/ci-time.sh), the libraries and the program are built first, then the rest.
if [ -n "${VELTRIK_PHASE_LOG:-}" ]; then
  phase build-libraries cmake --build "$BUILD_DIR" -j "$(nproc)" --target veltrik
fi
if [ $# -ne 0 ]; then
  targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  phase build-program cmake --build "$BUILD_DIR" -j "$(nproc)" "${targets[@]}"
  exit 0
fi
phase build-tests cmake --build "$BUILD_DIR" -j "$(nproc)"
