#!/usr/bin/env bash
# The installed program. Installs the build into a DESTDIR, checks what went where, moves the
# installed tree to another folder (so nothing can come from the build tree or from a path fixed
# at build time) and runs from there: the program's --version in a stand-in translation, the
# simulator with the program started offscreen against it, and a probe of the program's own
# lookups (help index, translation, discovery module with a device search on loopback).
#
# usage: install-tree.sh <build dir> <probe program> <lrelease>
# The install layout comes in ABE_BINDIR, ABE_LIBDIR, ABE_INCLUDEDIR, ABE_DATADIR, ABE_MODULEDIR,
# ABE_HELPERDIR (relative to the prefix) and the version in ABE_VERSION.
set -euo pipefail
BUILD=$1
PROBE=$2
LRELEASE=$3
ID=org.korvap2.addressbookeditor

# The program reports resolved paths, so the work folder is named without symbolic links.
WORK=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/abe-install.XXXXXX")")
SIM_PID=
EDITOR_PID=
cleanup() {
    for pid in $EDITOR_PID $SIM_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
check_file() { [ -f "$1" ] || fail "not installed: ${1#"$WORK"/}"; }

# --- Install: the default components, then the optional simulator.
DESTDIR="$WORK/stage" cmake --install "$BUILD" --prefix /usr > "$WORK/install.log"
DESTDIR="$WORK/stage" cmake --install "$BUILD" --prefix /usr --component simulator >> "$WORK/install.log"
R=$WORK/stage/usr
[ "$(ls -A "$WORK/stage")" = usr ] || fail "installed outside the prefix: $(ls -A "$WORK/stage")"

check_file "$R/$ABE_BINDIR/address-book-editor"
check_file "$R/$ABE_BINDIR/abe-cli"
check_file "$R/$ABE_BINDIR/zpdn41-sim"
check_file "$R/$ABE_LIBDIR/libabiflink.so.$ABE_VERSION"
[ "$(readlink "$R/$ABE_LIBDIR/libabiflink.so.${ABE_VERSION%%.*}")" = "libabiflink.so.$ABE_VERSION" ] ||
    fail "libabiflink.so.${ABE_VERSION%%.*} does not name the versioned library"
check_file "$R/$ABE_LIBDIR/libabiflink.so"
check_file "$R/$ABE_INCLUDEDIR/abiflink.h"
check_file "$R/$ABE_LIBDIR/pkgconfig/abiflink.pc"
check_file "$R/$ABE_MODULEDIR/libabediscovery.so"
check_file "$R/$ABE_DATADIR/help/index.html"
check_file "$R/$ABE_HELPERDIR/abe-scanshare-helper"
check_file "$R/share/applications/$ID.desktop"
check_file "$R/share/metainfo/$ID.metainfo.xml"
check_file "$R/share/mime/packages/$ID.xml"
check_file "$R/share/icons/hicolor/scalable/apps/$ID.svg"
for size in 16 22 24 32 48 64 128 256; do
    png="$R/share/icons/hicolor/${size}x$size/apps/$ID.png"
    check_file "$png"
    file "$png" | grep -q "PNG image data, $size x $size" || fail "$(file "$png")"
done
# The policy names the helper where it was installed.
grep -q "<annotate key=\"org.freedesktop.policykit.exec.path\">/usr/$ABE_HELPERDIR/abe-scanshare-helper</annotate>" \
    "$R/share/polkit-1/actions/$ID.scanshare.policy" || fail "the polkit policy does not name the installed helper"
# Only relative library paths: the installed programs find libabiflink wherever the tree is.
for elf in "$R/$ABE_BINDIR/address-book-editor" "$R/$ABE_BINDIR/abe-cli" "$R/$ABE_HELPERDIR/abe-scanshare-helper" \
    "$R/$ABE_LIBDIR/libabiflink.so.$ABE_VERSION" "$R/$ABE_MODULEDIR/libabediscovery.so"; do
    if readelf -d "$elf" | grep -E 'R(UN)?PATH' | grep -vq '\[\$ORIGIN[]/]'; then
        fail "a fixed library path in ${elf#"$R"/}: $(readelf -d "$elf" | grep -E 'R(UN)?PATH')"
    fi
done

# --- Move the tree: from here on the build tree and the DESTDIR path are out of the picture.
mv "$WORK/stage" "$WORK/moved"
R=$WORK/moved/usr
BIN=$R/$ABE_BINDIR

# The library as other tools use it: through pkg-config, linked by its versioned name.
cat > "$WORK/use-abiflink.c" <<'C'
#include <abiflink.h>
int main(void)
{
    AbifPasswordPrompt prompt = 0;
    void* context = 0;
    Abif_GetPasswordPrompt(&prompt, &context);
    return prompt == 0 ? 0 : 1;
}
C
export PKG_CONFIG_PATH="$R/$ABE_LIBDIR/pkgconfig"
[ "$(pkg-config --modversion abiflink)" = "$ABE_VERSION" ] || fail "pkg-config: $(pkg-config --modversion abiflink 2>&1)"
# shellcheck disable=SC2046
cc -o "$WORK/use-abiflink" "$WORK/use-abiflink.c" $(pkg-config --cflags --libs abiflink) || fail "cannot build against abiflink"
readelf -d "$WORK/use-abiflink" | grep -q "NEEDED.*\[libabiflink.so.${ABE_VERSION%%.*}\]" || fail "not linked by the versioned name"
LD_LIBRARY_PATH="$R/$ABE_LIBDIR" "$WORK/use-abiflink" || fail "the program built against abiflink did not run"
unset PKG_CONFIG_PATH

# A stand-in German translation, installed where the package puts translations, and machine
# settings that choose German.
mkdir -p "$WORK/ts" "$R/$ABE_DATADIR/translations" "$WORK/xdg/KORVA_P2" "$WORK/config" "$WORK/home" "$WORK/run"
chmod 700 "$WORK/run"
cat > "$WORK/ts/AddressEditorRes_ger.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>StringTable</name>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>Fassung %s</translation>
    </message>
</context>
</TS>
TS
"$LRELEASE" -silent "$WORK/ts/AddressEditorRes_ger.ts" -qm "$R/$ABE_DATADIR/translations/AddressEditorRes_ger.qm"
printf '[General]\nABELANG_ZP-DN41=ger\n' > "$WORK/xdg/KORVA_P2/Address Book Editor.conf"

# The device search of the settings reaches the loopback broadcast only.
mkdir -p "$WORK/config/KORVA_P2/ZP-DN41"
printf '[General]\nSubnet=127.255.255.255\nDestType=2\nConTypeSave=1\n' > "$WORK/config/KORVA_P2/ZP-DN41/Address Book Editor.conf"

unset LD_LIBRARY_PATH
export XDG_CONFIG_DIRS="$WORK/xdg" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
    XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" QT_QPA_PLATFORM=offscreen \
    ABE_INSTANCE_NAME="abe-install-test-$$"

# --- --version, in the installed translation.
version=$("$BIN/address-book-editor" --version) || fail "--version failed"
[ "$version" = "Address Book Editor Fassung $ABE_VERSION" ] || fail "--version printed: $version"

# --- The installed simulator on a loopback address and ports of this test.
ADDRESS=127.78.$(($$ % 250)).77
PORT=$((20000 + $$ % 20000))
SNMP_PORT=$((40000 + $$ % 20000))
"$BIN/zpdn41-sim" --address "$ADDRESS" --port "$PORT" --snmp-port "$SNMP_PORT" --name "Installed Test" \
    --control "$WORK/sim.control" 2> "$WORK/sim.log" &
SIM_PID=$!
sim() { python3 -c 'import socket,sys
s=socket.socket(socket.AF_UNIX); s.settimeout(2); s.connect(sys.argv[1]); s.sendall(sys.argv[2].encode()+b"\n")
print(s.makefile().readline().strip())' "$WORK/sim.control" "$1" 2> /dev/null || true; }
for _ in $(seq 100); do
    [ "$(sim stats | cut -c1-2)" = ok ] && break
    kill -0 "$SIM_PID" 2> /dev/null || fail "the installed simulator did not start: $(cat "$WORK/sim.log")"
    sleep 0.1
done

# --- The program started offscreen against it: it reads the device's book, then is asked to close.
ABIFLINK_PORT=$PORT ABE_SNMP_PORT=$SNMP_PORT QT_LOGGING_RULES="abe.files.info=true" \
    "$BIN/address-book-editor" /NET "$ADDRESS" 2> "$WORK/editor.log" &
EDITOR_PID=$!
talked=
for _ in $(seq 200); do
    if [[ "$(sim stats)" =~ ^ok\ rx\ ([0-9]+)\ tx\ ([0-9]+) ]] && [ "${BASH_REMATCH[2]}" -gt 0 ]; then
        talked=1
        break
    fi
    kill -0 "$EDITOR_PID" 2> /dev/null || fail "the installed program ended: $(cat "$WORK/editor.log")"
    sleep 0.1
done
[ -n "$talked" ] || fail "the installed program did not read the simulated device"
closed=
for _ in $(seq 100); do
    answer=$("$BIN/address-book-editor" --request-close || true)
    if [ "$answer" = 1 ]; then
        closed=1
        break
    fi
    sleep 0.2
done
[ -n "$closed" ] || fail "the installed program did not close on request (answer: ${answer:-none})"
wait "$EDITOR_PID" || fail "the installed program ended with status $?"
EDITOR_PID=
grep -qF "translation $R/$ABE_DATADIR/translations/AddressEditorRes_ger.qm" "$WORK/editor.log" ||
    fail "the program did not load the installed translation: $(cat "$WORK/editor.log")"

# --- The program's lookups, run from beside the installed program.
cp "$PROBE" "$BIN/abe-installed-files-probe"
probe=$(LD_LIBRARY_PATH="$R/$ABE_LIBDIR" "$BIN/abe-installed-files-probe" 127.255.255.255 "$SNMP_PORT") ||
    fail "the probe failed: $probe"
expect() { grep -qxF "$1" <<< "$probe" || fail "expected \"$1\" from the probe, got: $probe"; }
expect "layout installed"
expect "helper $R/$ABE_HELPERDIR/abe-scanshare-helper"
expect "help-index $R/$ABE_DATADIR/help/index.html"
expect "translation $R/$ABE_DATADIR/translations/AddressEditorRes_ger.qm"
expect "help-index-language $R/$ABE_DATADIR/help/ger/index.html"
check_file "$R/$ABE_DATADIR/help/ger/help.css"
expect "module $R/$ABE_MODULEDIR/libabediscovery.so"
grep -q "^found .*$ADDRESS=Installed Test" <<< "$probe" || fail "the search did not find the simulator: $probe"
echo "installed tree OK"
