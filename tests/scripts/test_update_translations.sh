#!/usr/bin/env bash
# scripts/update-translations.py on a small table and translation: a string the table gained is
# added unfinished, a changed English text keeps its translation marked unfinished, a removed
# string goes; a second run finds the file in step and --check reports without writing.
set -uo pipefail

script=${1:?usage: test_update_translations.sh path/to/update-translations.py}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/table.inc" <<'TABLE'
{1, "Kept"},
{2, "Changed text"},
{4, "New \"one\"\tCtrl+N"},
TABLE
cat >"$work/AddressEditorRes_ger.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>Kept</source>
        <comment>1</comment>
        <translation>Behalten &amp; gut</translation>
    </message>
    <message>
        <source>Old text</source>
        <comment>2</comment>
        <translation>Alter Text</translation>
    </message>
    <message>
        <source>Gone</source>
        <comment>3</comment>
        <translation>Weg</translation>
    </message>
</context>
</TS>
TS
ts="$work/AddressEditorRes_ger.ts"
run() { python3 "$script" --table "$work/table.inc" "$@" "$ts"; }

cp "$ts" "$work/before"
run --check >/dev/null
[ $? = 1 ] || fail "--check did not report the stale file"
cmp -s "$ts" "$work/before" || fail "--check changed the file"

run >/dev/null || fail "update failed"
grep -q 'language="de_DE"' "$ts" || fail "language lost"
grep -q '<translation>Behalten &amp; gut</translation>' "$ts" || fail "kept translation changed"
grep -A2 '<source>Changed text</source>' "$ts" | grep -q '<translation type="unfinished">Alter Text</translation>' ||
    fail "changed English text not marked unfinished with its old translation"
grep -A2 '<source>New &quot;one&quot;	Ctrl+N</source>' "$ts" | grep -q '<comment>4</comment>' || fail "new string missing"
grep -q '<comment>4</comment>' "$ts" && grep -A1 '<comment>4</comment>' "$ts" | grep -q 'type="unfinished"></translation>' ||
    fail "new string not unfinished"
grep -q 'Gone\|<comment>3</comment>' "$ts" && fail "removed string kept"

cp "$ts" "$work/after"
run --check >/dev/null || fail "file not in step after the update"
run >/dev/null
cmp -s "$ts" "$work/after" || fail "second run changed the file"

[ "$failures" = 0 ] && echo "all passed"
exit $((failures > 0))
