#!/usr/bin/env bash
# Installs what is missing, builds and starts Veltrik. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/veltrik" "$@"
