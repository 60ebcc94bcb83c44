#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (unit, widget, integration, fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir "${ABE_BUILD_DIR:-build}" --output-on-failure -j2 --timeout 600

# The parsers' libFuzzer harnesses: a separate clang build of the Qt-free libraries.
if [ -f tests/fuzz/CMakeLists.txt ]; then
    FUZZ_DIR=${ABE_FUZZ_DIR:-build-fuzz}
    if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
        CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DABE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$FUZZ_DIR"
    ctest --test-dir "$FUZZ_DIR" --output-on-failure -j2
fi
