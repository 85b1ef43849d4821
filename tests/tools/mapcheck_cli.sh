#!/bin/sh
# mapcheck's command line: its exit status and output for a clean map, a map
# with a fault, and a file it cannot read.
# usage: mapcheck_cli.sh MAPCHECK SOURCE_DIR
mapcheck=$1; src=$2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$mapcheck" "$src/test2.txt"); status=$?
[ "$status" -eq 0 ] || fail "shipped world: status $status, expected 0: $out"

# The shipped world with one Earth code broken: row 3, column 2 is file line
# 3 + 6 * 3 = 21, characters 11..15.
awk 'NR == 21 { $0 = substr($0, 1, 10) "grass" substr($0, 16) } { printf "%s\n", $0 }' "$src/test2.txt" >"$dir/bad.txt"
out=$("$mapcheck" "$dir/bad.txt"); status=$?
[ "$status" -eq 1 ] || fail "broken code: status $status, expected 1"
echo "$out" | grep -q "bad.txt:21:11: ряд 3, столбец 2, слой Earth, найдено «grass»" || fail "broken code not named: $out"

# An item without a name is offered all the same: a warning, status 3.
awk 'NR == 8 { $0 = substr($0, 1, 10) "   74" substr($0, 16) } { printf "%s\n", $0 }' "$src/test2.txt" >"$dir/warn.txt"
out=$("$mapcheck" "$dir/warn.txt"); status=$?
[ "$status" -eq 3 ] || fail "warning only: status $status, expected 3: $out"
echo "$out" | grep -q "warn.txt:8:11: ряд 0, столбец 2, слой Subject, предупреждение: найдено «   74»" || fail "warning not named: $out"

"$mapcheck" "$dir/missing.txt" >/dev/null 2>&1; status=$?
[ "$status" -eq 2 ] || fail "missing file: status $status, expected 2"
printf 'abc\r\n16\r\n' >"$dir/sizes.txt"
"$mapcheck" "$dir/sizes.txt" >/dev/null 2>&1; status=$?
[ "$status" -eq 2 ] || fail "unreadable size line: status $status, expected 2"

echo "$((7 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
