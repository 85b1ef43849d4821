#!/usr/bin/env bash
# `cpack -G DEB` makes one Debian package of the game: section games, the
# version of the project, Qt's libraries among the dependencies that
# dpkg-shlibdeps found, the fonts added by hand, the files of the installed
# layout under /usr, and nothing lintian calls an error or a warning.
# With --hardened, the game must also carry the hardening Debian builds its
# own packages with (lintian names none missing), as the release build does.
# Usage: check_package.sh BUILD_DIR CPACK VERSION APP_ID [--hardened]
set -u
build="$1"
cpack="$2"
version="$3"
id="$4"
hardened="${5:-}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack -G DEB"; exit 1
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made ${#debs[@]} packages"; exit 1; }
deb="${debs[0]}"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = poekhali ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends="$(field Depends)"
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libc6 fonts-liberation; do
    echo "$depends" | grep -qE "(^|, )$dep( |,|$)" || fail "Depends lacks $dep: $depends"
done

listing="$(dpkg-deb -c "$deb")"
has() { echo "$listing" | grep -qE "$1" || fail "the package lacks $2"; }
has ' \./usr/games/poekhali -> \.\./lib/games/poekhali/poekhali$' "the command's link"
has '^-rwxr-xr-x .* \./usr/lib/games/poekhali/poekhali$' "the game"
has ' \./usr/lib/games/poekhali/test2\.txt$' "the world"
has " \./usr/share/applications/$id\.desktop$" "the menu entry"
has " \./usr/share/metainfo/$id\.metainfo\.xml$" "the AppStream data"
for size in 16 32 48 64 128 256; do
    has " \./usr/share/icons/hicolor/${size}x${size}/apps/$id\.png$" "the icon of $size pixels"
done
has ' \./usr/share/doc/poekhali/copyright$' "the copyright file"
has ' \./usr/share/doc/poekhali/changelog\.gz$' "the changelog"
has ' \./usr/share/man/man6/poekhali\.6\.gz$' "the manual page of the command"

# The menu entry inside the package starts the command where dpkg puts it.
dpkg-deb -x "$deb" "$out/root"
grep -qxF "Exec=/usr/games/poekhali" "$out/root/usr/share/applications/$id.desktop" ||
    fail "the packaged menu entry: $(grep Exec= "$out/root/usr/share/applications/$id.desktop")"

# The changelog's newest entry is the release being packaged.
top="$(gzip -dc "$out/root/usr/share/doc/poekhali/changelog.gz" 2>/dev/null | head -1)"
[[ "$top" == "poekhali ($version) "* ]] || fail "the changelog's newest entry is not $version: $top"

# Debian's own checks of a package. Only notes (I:) may remain: lintian
# takes the world test2.txt for documentation by its name, and the sanitizers'
# build is not hardened as Debian's own builds are.
if ! command -v lintian >/dev/null; then
    fail "lintian is not installed"
elif ! report="$(lintian --display-info --fail-on error,warning "$deb" 2>&1)"; then
    fail "lintian: $report"
elif echo "$report" | grep -qE '^[EW]: '; then
    fail "lintian: $report"
elif [ "$hardened" = --hardened ] && echo "$report" | grep -qE ' hardening-'; then
    fail "not hardened: $(echo "$report" | grep -E ' hardening-')"
fi

if [ "$failures" -eq 0 ]; then echo "Debian package: all passed"; fi
exit "$failures"
