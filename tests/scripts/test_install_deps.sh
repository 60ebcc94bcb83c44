#!/usr/bin/env bash
# Runs scripts/install-deps.sh with apt-get, dpkg-query and sudo stood in for, so that it has to
# "install" one package; checks its exit status and the policy-rc.d it places and removes.
set -uo pipefail

script=${1:?usage: test_install_deps.sh path/to/install-deps.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/bin"
# Every package is installed except ccache.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
[ "$last" = ccache ] && exit 1
printf 'install ok installed'
STUB
# Logs its call and whether the policy was in place; "install" fails on request.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
if [ -x "$ABE_POLICY_RC_D" ]; then policy=policy; else policy=nopolicy; fi
echo "$policy $*" >>"$STUB_LOG"
case " $* " in *" install "*) exit "${STUB_INSTALL_STATUS:-0}" ;; esac
exit 0
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$work/bin/"*

# run NAME PRE_EXISTING INSTALL_STATUS EXPECTED_STATUS
run() {
    local name=$1 pre=$2 install_status=$3 expected=$4
    local dir="$work/$name"
    mkdir -p "$dir"
    local policy="$dir/policy-rc.d"
    if [ "$pre" = 1 ]; then
        printf '#!/bin/sh\nexit 0\n' >"$policy"
        chmod 755 "$policy"
    fi
    local log="$dir/apt.log"
    : >"$log"
    PATH="$work/bin:$PATH" ABE_POLICY_RC_D="$policy" STUB_LOG="$log" STUB_INSTALL_STATUS="$install_status" \
        bash "$script" >"$dir/out" 2>&1
    local status=$? before=$failures
    fail() { echo "FAIL [$name]: $*"; cat "$dir/out"; failures=$((failures + 1)); }
    [ "$status" = "$expected" ] || fail "exit status $status, expected $expected"
    grep -q '^policy .*install .*ccache' "$log" || fail "ccache was not installed with the policy in place: $(cat "$log")"
    if [ "$pre" = 1 ]; then
        grep -q 'exit 0' "$policy" 2>/dev/null || fail "the machine's own policy-rc.d was changed or removed"
    else
        [ ! -e "$policy" ] || fail "the policy-rc.d the script placed was left behind"
    fi
    [ "$failures" != "$before" ] || echo "ok [$name]"
}

run fresh-machine 0 0 0
run policy-already-there 1 0 0
run install-fails 0 100 100
run install-fails-policy-there 1 100 100

# Nothing missing: no apt call at all.
mkdir -p "$work/none"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$work/bin/dpkg-query"
PATH="$work/bin:$PATH" ABE_POLICY_RC_D="$work/none/policy-rc.d" STUB_LOG="$work/none/apt.log" bash "$script"
status=$?
if [ "$status" != 0 ] || [ -e "$work/none/apt.log" ]; then
    echo "FAIL [nothing-missing]: status $status"
    failures=$((failures + 1))
else
    echo "ok [nothing-missing]"
fi

exit $((failures > 0))
