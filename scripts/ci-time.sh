#!/usr/bin/env bash
# Runs .ci/run as CI may: on a fresh clone of this checkout's HEAD, pinned to two cores, with an empty ccache,
# and prints the wall and CPU time of each phase (install, configure, build of the libraries, build of the
# tests, test run, sanitizer build, sanitizer run, other kernels, files compiled on their own).
#
#   scripts/ci-time.sh [--busy] [--landed REV] [cores (0,1)]
#     cores      the cores as taskset takes them; the work folder is kept on failure
#     --busy     keeps every other core of the machine busy meanwhile, each with a loop of compiles of the
#                project's own files (a machine that runs other builds beside CI); the load average is printed
#     --landed   the commit .ci/run takes as the last one that landed (every file changed since is compiled on
#                its own); a commit far back measures a change that reaches every file
set -euo pipefail
busy=0
landed=""
while [ $# -gt 0 ]; do
  case "$1" in
    --busy) busy=1; shift ;;
    --landed) landed=$2; shift 2 ;;
    *) break ;;
  esac
done
cores=${1:-0,1}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/veltrik-ci-time.XXXXXX")
git clone -q "$source_dir" "$work/veltrik"
mkdir -p "$work/ccache"
log="$work/phases"
: >"$log"

loaders=()
stop_load() {
  [ ${#loaders[@]} -eq 0 ] || kill "${loaders[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop_load EXIT
if [ "$busy" -eq 1 ]; then
  # The cores taskset was not given: every core of the machine less those of the run.
  others=$(python3 - "$cores" <<'PY'
import os, sys
chosen = set()
for part in sys.argv[1].split(","):
    a, _, b = part.partition("-")
    chosen.update(range(int(a), int(b or a) + 1))
print(" ".join(str(c) for c in sorted(os.sched_getaffinity(0) - chosen)))
PY
)
  # Heavy files of the logic, compiled over and over without a cache, as another build would.
  mapfile -t sources < <(cd "$work/veltrik" && ls -S src/analysis/*.cpp src/codes/*.cpp src/model/*.cpp | head -n 24)
  for core in $others; do
    taskset -c "$core" bash -c 'cd "$1"; shift; while :; do for f in "$@"; do
        g++ -std=c++20 -O2 -Isrc -c "$f" -o /dev/null 2>/dev/null || true; done; done' \
      load "$work/veltrik" "${sources[@]}" &
    loaders+=($!)
  done
  echo "CI run on cores $cores in $work, cores $others kept busy" >&2
else
  echo "CI run on cores $cores in $work" >&2
fi

status=0
TIMEFORMAT="total %R %U %S"
{ time taskset -c "$cores" env CI=true CCACHE_DIR="$work/ccache" VELTRIK_ALONE_CACHE="$work/alone-cache" \
    VELTRIK_PHASE_LOG="$log" ${landed:+VELTRIK_LANDED="$landed"} \
    bash "$work/veltrik/.ci/run" >"$work/ci.log" 2>&1; } 2>>"$log" || status=$?
load=$(cut -d' ' -f1-3 /proc/loadavg)
stop_load

awk '{ printf "%-16s wall %6.1f min   cpu %6.1f min (user %6.1f, system %5.1f)\n", $1, $2 / 60, ($3 + $4) / 60, $3 / 60, $4 / 60 }' "$log"
echo "load average at the end: $load"
if [ "$status" -ne 0 ]; then
  echo ".ci/run failed ($status); its output: $work/ci.log" >&2
  tail -n 40 "$work/ci.log" >&2
  exit "$status"
fi
grep -E '^check-alone:' "$work/ci.log" || true
tail -n 3 "$work/ci.log"
# The build logs of both build folders stay (the time of every compile and link, for scripts/build-costs.py).
kept="${TMPDIR:-/tmp}/veltrik-ci-time-last"
rm -rf "$kept" && mkdir -p "$kept"
cp "$work/veltrik/build/.ninja_log" "$kept/build.ninja_log"
cp "$work/veltrik/build-sanitize/.ninja_log" "$kept/build-sanitize.ninja_log"
cp "$log" "$kept/phases"
echo "build logs kept in $kept" >&2
rm -rf "$work"
