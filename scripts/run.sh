#!/usr/bin/env bash
# Installs what is missing, builds and starts Veltrik. Arguments are passed to the program; the program
# runs in the caller's folder, so that a relative file name means what the caller meant.
set -euo pipefail
caller="$PWD"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/install-dependencies.sh
scripts/build.sh
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cd "$caller"
exec "$build/veltrik" "$@"
