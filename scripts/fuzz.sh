#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each target for a given time on the seed corpus and the saved reproducers, at most
# FUZZ_JOBS targets at a time. Prints the runs and the coverage of each target, and every finding with the
# command that reproduces it; a finding's input belongs in fuzz/reproducers/<target>/ once it is mended.
#
#   scripts/fuzz.sh [seconds per target (600)] [target ...]      targets: see fuzz/CMakeLists.txt
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-600}
shift || true
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
FUZZ_JOBS=${FUZZ_JOBS:-3}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
scripts/install-dependencies.sh --fuzz
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIK_CORE_ONLY=ON \
    -DVELTRIK_SANITIZE=ON -DVELTRIK_BUILD_FUZZ=ON -DVELTRIK_BUILD_TESTS=OFF -DVELTRIK_BUILD_BENCH=OFF
fi
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-4}"

fuzz="$BUILD_DIR/fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$fuzz"/fuzz_*; do
    name=$(basename "$t")
    [ "$name" = fuzz_seeds ] || targets+=("${name#fuzz_}")
  done
fi
rm -rf "$fuzz/corpus"
"$fuzz/fuzz_seeds" "$fuzz/corpus"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
run_target() {
  local t=$1
  local work="$fuzz/work/$t" findings="$fuzz/findings/$t/"
  mkdir -p "$work" "$findings"
  local inputs=("$work" "$fuzz/corpus/$t")
  [ -d "fuzz/reproducers/$t" ] && inputs+=("fuzz/reproducers/$t")
  "$fuzz/fuzz_$t" -max_total_time="$SECONDS_PER_TARGET" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$findings" "${inputs[@]}" >"$fuzz/$t.log" 2>&1 || true
}
running=0
for t in "${targets[@]}"; do
  run_target "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$FUZZ_JOBS" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
for t in "${targets[@]}"; do
  log="$fuzz/$t.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  printf '%-18s runs %-10s %s\n' "$t" "${runs:-?}" "${cov:-}"
  for f in "$fuzz/findings/$t/"*; do
    [ -e "$f" ] || continue
    echo "  finding: $f"
    echo "    reproduce: $fuzz/fuzz_$t $f"
    status=1
  done
  if ! grep -q 'Done [0-9]* runs' "$log"; then
    echo "  the run did not end normally: see $log"
    status=1
  fi
done
exit $status
