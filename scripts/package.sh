#!/usr/bin/env bash
# Builds the Debian packages into build/packages (or $ABE_BUILD_DIR/packages): the editor,
# the simulator and the library's development files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR=${ABE_BUILD_DIR:-build}
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$BUILD_DIR/packages"
ls -1 "$BUILD_DIR"/packages/*.deb
