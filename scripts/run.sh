#!/usr/bin/env bash
# Builds the program and starts it on a simulated ZP-DN41 on loopback that holds a small sample
# book (built from tools/sample-book/sample-book.txt). Everything the demo writes stays in a
# run folder of its own: the device's book, the PC Fax Address Book file and the settings, with
# the device search limited to the loopback network. The simulator stops when the editor ends.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BUILD=${ABE_BUILD_DIR:-build}
BIN=$BUILD/bin

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. Run the program under a virtual X server:" >&2
    echo "    xvfb-run -a -s '-screen 0 1280x900x24' scripts/run.sh" >&2
    exit 1
fi

# The simulated device: its own loopback address, unprivileged ports.
ADDRESS=${ABE_DEMO_ADDRESS:-127.41.0.1}
PORT=${ABE_DEMO_PORT:-19141}
SNMP_PORT=${ABE_DEMO_SNMP_PORT:-19161}

RUN=$(mktemp -d "${TMPDIR:-/tmp}/abe-demo.XXXXXX")
SIM_PID=
cleanup() {
    if [ -n "$SIM_PID" ]; then
        kill "$SIM_PID" 2>/dev/null || true
        wait "$SIM_PID" 2>/dev/null || true
    fi
    rm -rf "$RUN"
}
trap cleanup EXIT

cp "$BUILD/sample/sample-printer.sbk" "$RUN/device-book.sbk"
cp "$BUILD/sample/sample-pcfax.sad" "$RUN/Sample.sad"

# Settings of the demo: a device search reaches loopback devices only.
mkdir -p "$RUN/config/KORVA_P2/ZP-DN41" "$RUN/data" "$RUN/runtime"
chmod 700 "$RUN/runtime"
cat > "$RUN/config/KORVA_P2/ZP-DN41/Address Book Editor.conf" <<'CONF'
[General]
Subnet=127.255.255.255
CONF

"$BIN/zpdn41-sim" --address "$ADDRESS" --port "$PORT" --snmp-port "$SNMP_PORT" \
    --book "$RUN/device-book.sbk" --name "ZP-DN41 Demo" --location "Loopback" 2> "$RUN/simulator.log" &
SIM_PID=$!

# Wait until the device answers on its port.
for _ in $(seq 1 50); do
    if (exec 3<> "/dev/tcp/$ADDRESS/$PORT") 2> /dev/null; then
        break
    fi
    if ! kill -0 "$SIM_PID" 2> /dev/null; then
        echo "The device simulator did not start:" >&2
        cat "$RUN/simulator.log" >&2
        exit 1
    fi
    sleep 0.1
done

echo "Simulated ZP-DN41 on $ADDRESS (port $PORT); demo files in $RUN"
STATUS=0
XDG_CONFIG_HOME="$RUN/config" XDG_DATA_HOME="$RUN/data" XDG_RUNTIME_DIR="$RUN/runtime" \
    ABIFLINK_PORT="$PORT" ABE_SNMP_PORT="$SNMP_PORT" ABE_INSTANCE_NAME="Address Book Editor ZP-DN41 demo" \
    "$BIN/address-book-editor" /NET "$ADDRESS" "$RUN/Sample.sad" "$@" || STATUS=$?
exit "$STATUS"
