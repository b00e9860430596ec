#!/usr/bin/env bash
# Runs .ci/run as CI may: on a fresh clone of this checkout's HEAD, pinned to two cores, with an empty ccache,
# and prints the wall and CPU time of each phase (install, configure, build of the libraries, build of the
# tests, test run, sanitizer build, sanitizer run).
#
#   scripts/ci-time.sh [cores (0,1)]          the cores as taskset takes them; the work folder is kept on failure
set -euo pipefail
cores=${1:-0,1}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/veltrik-ci-time.XXXXXX")
git clone -q "$source_dir" "$work/veltrik"
mkdir -p "$work/ccache"
log="$work/phases"
: >"$log"
echo "CI run on cores $cores in $work" >&2
status=0
TIMEFORMAT="total %R %U %S"
{ time taskset -c "$cores" env CI=true CCACHE_DIR="$work/ccache" VELTRIK_ALONE_CACHE="$work/alone-cache" \
    VELTRIK_PHASE_LOG="$log" \
    bash "$work/veltrik/.ci/run" >"$work/ci.log" 2>&1; } 2>>"$log" || status=$?

awk '{ printf "%-16s wall %6.1f min   cpu %6.1f min (user %6.1f, system %5.1f)\n", $1, $2 / 60, ($3 + $4) / 60, $3 / 60, $4 / 60 }' "$log"
if [ "$status" -ne 0 ]; then
  echo ".ci/run failed ($status); its output: $work/ci.log" >&2
  tail -n 40 "$work/ci.log" >&2
  exit "$status"
fi
tail -n 3 "$work/ci.log"
# The build logs of both build folders stay (the time of every compile and link, for scripts/build-costs.py).
kept="${TMPDIR:-/tmp}/veltrik-ci-time-last"
rm -rf "$kept" && mkdir -p "$kept"
cp "$work/veltrik/build/.ninja_log" "$kept/build.ninja_log"
cp "$work/veltrik/build-sanitize/.ninja_log" "$kept/build-sanitize.ninja_log"
cp "$log" "$kept/phases"
echo "build logs kept in $kept" >&2
rm -rf "$work"
