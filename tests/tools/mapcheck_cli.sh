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

# What is no map file is said so with status 2, at once: a folder, a FIFO
# (which would wait for a writer) and a device that never ends.
mkdir "$dir/folder.txt"
mkfifo "$dir/fifo.txt"
for path in "$dir/folder.txt" "$dir/fifo.txt" /dev/zero; do
    out=$(timeout 60 "$mapcheck" "$path" 2>&1); status=$?
    [ "$status" -eq 2 ] || fail "$path: status $status, expected 2: $out"
    echo "$out" | grep -qF "mapcheck: Файл карты $path не является обычным файлом" || fail "$path not named: $out"
done

# A NUL and a byte above ASCII in a code are shown as escapes: the line goes
# on to say what is wrong instead of ending at the NUL.
{
    head -n 20 "$src/test2.txt"
    sed -n 21p "$src/test2.txt" | cut -c 1-10 | tr -d '\n'
    printf '0\0001\3772'
    sed -n 21p "$src/test2.txt" | cut -c 16-
    tail -n +22 "$src/test2.txt"
} >"$dir/nul.txt"
out=$("$mapcheck" "$dir/nul.txt"); status=$?
[ "$status" -eq 1 ] || fail "NUL in a code: status $status, expected 1"
echo "$out" | grep -qF 'nul.txt:21:11: ряд 3, столбец 2, слой Earth, найдено «0\x001\xFF2»: ' || fail "NUL in a code not shown: $out"

# A report that cannot be written is no verdict: status 2, never "clean".
out=$("$mapcheck" "$src/test2.txt" 2>&1 >/dev/full); status=$?
[ "$status" -eq 2 ] || fail "report to a full disk: status $status, expected 2"
echo "$out" | grep -qF "mapcheck: не удалось вывести отчёт" || fail "report to a full disk not named: $out"

echo "$((13 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
