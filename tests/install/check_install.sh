#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays the game out as a Debian desktop
# expects it, and the desktop's own validators accept the menu entry and the
# AppStream data.
# Usage: check_install.sh BUILD_DIR CMAKE SOURCE_DIR APP_ID
set -u
build="$1"
cmake="$2"
src="$3"
id="$4"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"; rm -f "$prefix.log"
    echo "FAIL: cmake --install"; exit 1
fi
rm -f "$prefix.log"

# Every file and link, and nothing else.
expected="games/poekhali
lib/games/poekhali/poekhali
lib/games/poekhali/test2.txt
share/applications/$id.desktop
share/doc/poekhali/changelog.gz
share/doc/poekhali/copyright
share/man/man6/poekhali.6.gz
share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
    expected="$expected
share/icons/hicolor/${size}x${size}/apps/$id.png"
done
found="$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)"
[ "$found" = "$(echo "$expected" | sort)" ] || fail "installed files differ:
$(diff <(echo "$expected" | sort) <(echo "$found"))"

# The command is a relative link to the game, which lies beside its world.
[ -L "$prefix/games/poekhali" ] || fail "games/poekhali is not a symlink"
[ "$(readlink "$prefix/games/poekhali")" = "../lib/games/poekhali/poekhali" ] ||
    fail "games/poekhali points to $(readlink "$prefix/games/poekhali")"
[ -x "$prefix/games/poekhali" ] || fail "the command does not lead to an executable"
cmp -s "$src/test2.txt" "$prefix/lib/games/poekhali/test2.txt" || fail "the installed world is not the shipped test2.txt"

# Icons: PNGs of their own size (width and height from the PNG header).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] && [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "icon of $size pixels is $(png_size "$icon" 2>/dev/null)"
    cmp -s "$icon" "$src/assets/icon/$size.png" || fail "icon of $size pixels is not the one artgen drew"
done

# The menu entry.
desktop="$prefix/share/applications/$id.desktop"
report="$(desktop-file-validate "$desktop" 2>&1)"
[ $? -eq 0 ] && [ -z "$report" ] || fail "desktop-file-validate: $report"
for line in "Type=Application" "Name[ru]=Поехали!" "Categories=Game;AdventureGame;RolePlaying;" \
    "Exec=$prefix/games/poekhali" "Icon=$id" "Terminal=false"; do
    grep -qxF "$line" "$desktop" || fail "the menu entry lacks the line $line"
done
for key in Name Comment "Comment\[ru\]"; do
    grep -qE "^$key=." "$desktop" || fail "the menu entry has no $key"
done

# The AppStream data: valid without the network even to the pedantic
# checks, about this menu entry, in both languages.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
report="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)"
status=$?
[ $status -eq 0 ] || fail "appstreamcli validate: $report"
echo "$report" | grep -qE '^[EWIP]: ' && fail "appstreamcli validate remarks: $report"
grep -qF "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the AppStream data does not launch $id.desktop"
for tag in name summary p; do
    grep -qE "<$tag xml:lang=\"ru\">" "$metainfo" || fail "no Russian <$tag>"
done
grep -qE '<content_rating type="oars-1\.[01]"' "$metainfo" || fail "no content rating"
grep -qE '<project_license>.+</project_license>' "$metainfo" || fail "no licence"
grep -qE '<image[^>]*>https://[^<]*/docs/screenshot\.png</image>' "$metainfo" || fail "the screenshot is not docs/screenshot.png"
[ "$(png_size "$src/docs/screenshot.png")" = "800x600" ] || fail "docs/screenshot.png is not the 800 x 600 game window"

if [ "$failures" -eq 0 ]; then echo "install layout: all passed"; fi
exit "$failures"
