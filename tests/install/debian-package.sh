#!/usr/bin/env bash
# The Debian packages. Builds them once from the build tree with CPack, checks their
# dependencies and contents, installs them with dpkg into a throwaway root whose package
# database knows this machine's installed dependencies, runs the installed programs, and removes
# the packages again: nothing of them may stay behind.
#
# usage: debian-package.sh <build dir>      (ABE_VERSION: the project version)
set -euo pipefail
BUILD=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "dpkg needs root to install into a root folder" >&2
    exit 77
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/abe-deb.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/packages" > "$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
ARCH=$(dpkg --print-architecture)
V=$ABE_VERSION-1
EDITOR=$WORK/packages/address-book-editor_${V}_$ARCH.deb
DEV=$WORK/packages/libabiflink-dev_${V}_$ARCH.deb
SIM=$WORK/packages/zpdn41-sim_${V}_$ARCH.deb
for deb in "$EDITOR" "$DEV" "$SIM"; do
    [ -f "$deb" ] || fail "not built: ${deb##*/} (built: $(ls "$WORK/packages"))"
done

# Dependencies: the shared libraries it links (from dpkg-shlibdeps) and the programs it runs.
depends=$(dpkg-deb -f "$EDITOR" Depends)
names() { tr ',|' '\n\n' | sed -E 's/^ *//; s/[ (].*//' | grep -v '^$'; }
# Library package names may carry a suffix (an ABI transition's "t64"); the programs' may not.
has_dep() {
    local name
    while read -r name; do
        [[ "$name" == "$1" || ( "${2:-}" == prefix && "$name" == "$1"* ) ]] && return 0
    done < <(names <<< "$depends")
    return 1
}
for want in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6network6 libsnmp; do
    has_dep "$want" prefix || fail "$want missing from Depends: $depends"
done
for want in samba smbclient acl pkexec; do
    has_dep "$want" || fail "$want missing from Depends: $depends"
done
grep -q "address-book-editor (= $V)" <<< "$(dpkg-deb -f "$DEV" Depends)" || fail "the -dev package does not depend on the library's package"
grep -q "libc6" <<< "$(dpkg-deb -f "$SIM" Depends)" || fail "the simulator's package has no library dependencies"
dpkg-deb -c "$EDITOR" | grep -q '/usr/share/polkit-1/actions/org.korvap2.addressbookeditor.scanshare.policy$' ||
    fail "the policy is not in the package"
if dpkg-deb -c "$EDITOR" | grep -Eq 'zpdn41-sim|include/|pkgconfig'; then
    fail "the editor's package carries the simulator or development files"
fi

# A throwaway root: its package database holds this machine's entries of the dependencies.
ROOT=$WORK/root
ADMIN=$ROOT/var/lib/dpkg
mkdir -p "$ADMIN/info" "$ADMIN/updates" "$ADMIN/triggers"
touch "$ADMIN/available"
mapfile -t needed < <(for deb in "$EDITOR" "$DEV" "$SIM"; do dpkg-deb -f "$deb" Depends; done | names |
    grep -vx address-book-editor | sort -u)
dpkg-query -s "${needed[@]}" > "$ADMIN/status" 2> "$WORK/missing.log" ||
    fail "dependencies not installed on this machine: $(cat "$WORK/missing.log")"

dpkg --root="$ROOT" --force-script-chrootless -i "$EDITOR" "$DEV" "$SIM" > "$WORK/dpkg.log" 2>&1 ||
    fail "dpkg -i: $(cat "$WORK/dpkg.log")"
[ "$(dpkg --root="$ROOT" -L address-book-editor | grep -c .)" -gt 20 ] || fail "dpkg lists too few files"
version=$(env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen HOME="$WORK" XDG_CONFIG_DIRS="$WORK/none" \
    "$ROOT/usr/bin/address-book-editor" --version) || fail "the installed program did not run"
[ "$version" = "Address Book Editor Version $ABE_VERSION" ] || fail "--version printed: $version"
grep -q "org.freedesktop.policykit.exec.path\">/usr/libexec/address-book-editor/abe-scanshare-helper<" \
    "$ROOT/usr/share/polkit-1/actions/org.korvap2.addressbookeditor.scanshare.policy" || fail "policy path"
[ -x "$ROOT/usr/libexec/address-book-editor/abe-scanshare-helper" ] || fail "the helper is not where the policy says"
"$ROOT/usr/bin/zpdn41-sim" --help > /dev/null || fail "the installed simulator did not run"

# Removal leaves nothing but the package database.
dpkg --root="$ROOT" --force-script-chrootless --purge libabiflink-dev zpdn41-sim address-book-editor \
    > "$WORK/purge.log" 2>&1 || fail "dpkg --purge: $(cat "$WORK/purge.log")"
left=$(cd "$ROOT" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' \
    -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "left behind after removal: $left"
if dpkg --root="$ROOT" -s address-book-editor > /dev/null 2>&1; then
    fail "dpkg still knows the package"
fi
echo "Debian packages OK"
