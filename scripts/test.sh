#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase.sh
phase install scripts/install-dependencies.sh
scripts/build.sh
cd "${BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
phase test-run ctest --output-on-failure -j "$(nproc)" --timeout 600
