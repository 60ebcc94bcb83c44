#!/usr/bin/env bash
# Builds the program and starts it on a simulated ZP-DN41 on loopback.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BIN=${ABE_BUILD_DIR:-build}/bin

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. Run the program under a virtual X server:" >&2
    echo "    xvfb-run -a -s '-screen 0 1280x900x24' scripts/run.sh" >&2
    exit 1
fi

exec "$BIN/address-book-editor" "$@"
