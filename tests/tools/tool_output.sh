#!/usr/bin/env bash
# The tools' output files, where players' disks and names differ: a file is
# written whole or not at all, a failed write is reported with its cause and
# leaves the old file as it was, and a name is written as it was given.
# usage: tool_output.sh MAPSHOT WORLDGEN TILEDMAP SOURCE_DIR
set -u
mapshot=$1; worldgen=$2; tiledmap=$3; src=$4
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$dir/runtime"
umask 022

# Each tool that writes through its own writer, as a command taking OUT.
shot() { "$mapshot" "$src/test2.txt" "$1" 0,0,3,3; }
world() { "$worldgen" "$src/world" "$src/assets/objects" "$1"; }

# run NAME COMMAND OUT...: sets $status and $out (stdout and stderr).
run() { out=$("$@" 2>&1); status=$?; }

for tool in shot world; do
    out_dir="$dir/$tool"; mkdir "$out_dir"

    run "$tool" "$out_dir/fresh"
    [ "$status" -eq 0 ] || fail "$tool: fresh file: status $status: $out"
    [ -s "$out_dir/fresh" ] || fail "$tool: fresh file not written"
    [ "$(stat -c %a "$out_dir/fresh" 2>/dev/null)" = 644 ] || fail "$tool: fresh file's mode is not 644 under umask 022"

    # A write that fails part-way (a file-size limit, as a full disk would):
    # reported, the file that was there unchanged, no stray file beside it.
    printf 'the old file\n' >"$out_dir/old"
    chmod 600 "$out_dir/old"
    out=$(ulimit -f 4; trap '' XFSZ; "$tool" "$out_dir/old" 2>&1); status=$?
    [ "$status" -eq 1 ] || fail "$tool: write past the size limit: status $status, expected 1: $out"
    echo "$out" | grep -qF "$out_dir/old: не удалось записать: файл больше, чем позволено" || fail "$tool: size limit not named: $out"
    [ "$(cat "$out_dir/old")" = "the old file" ] || fail "$tool: the old file was changed by a failed write"
    [ "$(ls -A "$out_dir" | wc -l)" -eq 2 ] || fail "$tool: a failed write left a file behind: $(ls -A "$out_dir")"

    # Written over: the new content, the old file's mode kept.
    run "$tool" "$out_dir/old"
    [ "$status" -eq 0 ] && [ "$(stat -c %a "$out_dir/old")" = 600 ] && ! grep -q 'the old file' "$out_dir/old" \
        || fail "$tool: writing over a file: status $status, mode $(stat -c %a "$out_dir/old"): $out"

    # Through a link: the link stays, the file it names gets the output.
    printf 'x' >"$out_dir/target"
    ln -s target "$out_dir/link"
    run "$tool" "$out_dir/link"
    { [ "$status" -eq 0 ] && [ -L "$out_dir/link" ] && cmp -s "$out_dir/target" "$out_dir/fresh"; } \
        || fail "$tool: writing through a link: status $status: $out"

    # A name in another encoding than UTF-8 (é in Latin-1) is written as given.
    latin=$(printf 'caf\351')
    run "$tool" "$out_dir/$latin"
    { [ "$status" -eq 0 ] && cmp -s "$out_dir/$latin" "$out_dir/fresh"; } || fail "$tool: Latin-1 name: status $status: $out"

    # What cannot be written: a missing folder, a folder, a full device.
    while IFS='|' read -r target reason; do
        run "$tool" "$target"
        [ "$status" -eq 1 ] || fail "$tool: $target: status $status, expected 1"
        echo "$out" | grep -qF "$target: не удалось записать: $reason" || fail "$tool: $target: cause not named: $out"
    done <<EOF
$out_dir/missing/out|нет такой папки
$out_dir|это папка
/dev/full|на диске нет места
EOF
done

# tiledmap opens files through Qt, which reads every name as UTF-8: a name it
# would write under other letters is refused, and nothing is written.
latin=$(printf 'caf\351')
mkdir "$dir/tiled"
run "$tiledmap" export "$src/test2.txt" "$dir/tiled/$latin.tmx"
[ "$status" -eq 2 ] || fail "tiledmap export to a Latin-1 name: status $status, expected 2: $out"
echo "$out" | grep -qF 'caf\xE9.tmx: имя файла не в UTF-8' || fail "tiledmap: Latin-1 name not named: $out"
run "$tiledmap" export "$src/test2.txt" "$dir/tiled/world.tmx"
[ "$status" -eq 0 ] || fail "tiledmap export: status $status: $out"
run "$tiledmap" import "$dir/tiled/world.tmx" "$dir/tiled/$latin.txt"
[ "$status" -eq 2 ] || fail "tiledmap import to a Latin-1 name: status $status, expected 2: $out"
[ -z "$(ls "$dir/tiled" | grep -v -e '^world.tmx$' -e '^tilesets$')" ] || fail "tiledmap wrote under another name: $(ls "$dir/tiled")"
# A Cyrillic name with a blank and quotes is UTF-8, and taken as it is.
run "$tiledmap" import "$dir/tiled/world.tmx" "$dir/tiled/Карта 'моя\".txt"
[ "$status" -eq 0 ] && [ -s "$dir/tiled/Карта 'моя\".txt" ] || fail "tiledmap import to a Cyrillic name: status $status: $out"

if [ "$failures" -eq 0 ]; then echo "tool output: all passed"; fi
[ "$failures" -eq 0 ]
