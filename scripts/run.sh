#!/usr/bin/env bash
# Installs what is missing, builds and starts Veltrik. Arguments are passed to the program; the program
# runs in the caller's folder, so that a relative file name means what the caller meant.
set -euo pipefail
caller="$PWD"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/install-dependencies.sh
# Only the program and what it loads or reads (its plug-ins, the section library, the data files): the tests
# and benchmarks are built by scripts/test.sh.
scripts/build.sh veltrik
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cd "$caller"
exec "$build/veltrik" "$@"
