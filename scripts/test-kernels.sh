#!/usr/bin/env bash
# The test programs that compute (solver, modes, second order, checks, design, saved results) run again under
# other OpenBLAS kernels. OpenBLAS picks its kernels by the processor, and each orders its sums in its own
# way: a test that holds a computed value to its last bits passes on the machine it was written on and fails
# on the next one. Sandybridge (AVX) and Prescott (SSE3) run on any x86-64 processor that has those
# instructions and differ from each other and from the newer kernels, so such a test fails here on any machine.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
programs=(test_analysis test_mainwindow test_codes test_concrete test_design test_climate test_assistants
          test_project)

if [ "$(uname -m)" != x86_64 ]; then
  echo "test-kernels: the OpenBLAS kernels named here are x86-64 ones; nothing to run on $(uname -m)"
  exit 0
fi
# KERNELS names fewer of them (CI runs one: a test held to its last bits fails under either).
wanted=${KERNELS:-Sandybridge Prescott}
kernels=()
[[ " $wanted " == *" Sandybridge "* ]] && grep -qw avx /proc/cpuinfo && kernels+=(Sandybridge)
[[ " $wanted " == *" Prescott "* ]] && grep -qw pni /proc/cpuinfo && kernels+=(Prescott)
# A processor without AVX still runs the SSE3 kernel.
[ ${#kernels[@]} -eq 0 ] && grep -qw pni /proc/cpuinfo && kernels+=(Prescott)

status=0
for kernel in "${kernels[@]}"; do
  logs="$BUILD_DIR/kernel-$kernel"
  mkdir -p "$logs"
  echo "Test programs under the OpenBLAS kernel $kernel"
  printf '%s\n' "${programs[@]}" | (cd "$BUILD_DIR/tests" && xargs -P "$(nproc)" -I{} sh -c \
    "OPENBLAS_CORETYPE=$kernel ./{} --gtest_brief=1 > ../kernel-$kernel/{}.log 2>&1 \
       || { cat ../kernel-$kernel/{}.log; echo 'FAILED under $kernel: {}'; exit 1; }") || status=1
done
[ "$status" -eq 0 ] && echo "test-kernels: every program passed under ${kernels[*]}"
exit "$status"
