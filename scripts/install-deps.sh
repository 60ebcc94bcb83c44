#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run script need.
# Idempotent: when everything is present it returns at once without touching apt.
set -euo pipefail

PACKAGES=(
    g++ cmake ninja-build ccache pkg-config git python3
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    libsnmp-dev snmpd snmp
    samba smbclient acl libacl1-dev pkexec policykit-1
    xvfb xauth desktop-file-utils iproute2 procps
    qt6-svg-dev appstream dpkg-dev file binutils
    python3-vobject poppler-utils
    fonts-noto-cjk qt6-translations-l10n
    ansible-core
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    SUDO=(sudo)
fi

echo "Installing: ${missing[*]}"
# Keep package scripts from starting smbd or snmpd on the machine's interfaces: the tests
# start their own, on loopback only.
policy=${ABE_POLICY_RC_D:-/usr/sbin/policy-rc.d}
placed_policy=0
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | "${SUDO[@]}" tee "$policy" >/dev/null
    "${SUDO[@]}" chmod 755 "$policy"
    placed_policy=1
fi
# The script's status stays the install's: the trap must not replace it with its own.
cleanup() {
    local status=$?
    if [ "$placed_policy" = 1 ]; then
        "${SUDO[@]}" rm -f "$policy" || true
    fi
    exit "$status"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
