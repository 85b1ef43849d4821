#!/usr/bin/env bash
# Messages on a terminal whose locale is not UTF-8: the game's and the tools'
# Russian arrives in the terminal's charset (KOI8-R, CP1251), with what the
# charset lacks written as near as it has; under UTF-8 and the C locale it
# stays UTF-8.
# usage: terminal_charset.sh GAME MAPCHECK SOURCE_DIR
set -u
game=$1; mapcheck=$2; src=$3
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The locales, made from Debian's sources into a folder of the test's own.
export LOCPATH="$dir/locales"
mkdir "$LOCPATH"
for charset in KOI8-R CP1251 UTF-8; do
    localedef -i ru_RU -f "$charset" "$LOCPATH/ru_RU.$charset" 2>/dev/null ||
        [ -d "$LOCPATH/ru_RU.$charset" ] || fail "cannot make the locale ru_RU.$charset (Debian's package locales)"
done
unset LANG LANGUAGE LC_CTYPE LC_MESSAGES
export XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

printf 'abc\r\n16\r\n' >"$dir/sizes.txt"
# Each message as the tool writes it under UTF-8.
mapcheck_clean="$src/test2.txt: ошибок нет"
mapcheck_fault="mapcheck: Файл карты $dir/sizes.txt, строка 1: MapMaxY должно быть целым числом, найдено «abc»"
no_screen="Поехали: ошибка: окну игры нужен экран X11, а переменная DISPLAY не задана"

# expect LOCALE CHARSET: every message under LOCALE is its UTF-8 text in CHARSET.
expect() {
    local locale=$1 charset=$2 got want
    got=$(LC_ALL=$locale "$mapcheck" "$src/test2.txt")
    want=$(printf '%s' "$mapcheck_clean" | iconv -f UTF-8 -t "$charset//TRANSLIT")
    [ "$got" = "$want" ] || fail "$locale: mapcheck's stdout: $(printf '%s' "$got" | od -An -c | head -2)"
    got=$(LC_ALL=$locale "$mapcheck" "$dir/sizes.txt" 2>&1 >/dev/null)
    want=$(printf '%s' "$mapcheck_fault" | iconv -f UTF-8 -t "$charset//TRANSLIT")
    [ "$got" = "$want" ] || fail "$locale: mapcheck's stderr: $(printf '%s' "$got" | od -An -c | head -2)"
    got=$(cd "$dir" && env -u DISPLAY LC_ALL="$locale" "$game" 2>&1)
    want=$(printf '%s' "$no_screen" | iconv -f UTF-8 -t "$charset//TRANSLIT")
    case "$got" in
        "$want"*) ;;
        *) fail "$locale: the game's message: $(printf '%s' "$got" | od -An -c | head -2)" ;;
    esac
}
expect ru_RU.KOI8-R KOI8-R
expect ru_RU.CP1251 CP1251
expect ru_RU.UTF-8 UTF-8
expect C UTF-8
expect POSIX UTF-8

# KOI8-R has no guillemets: they come as << and >>.
got=$(LC_ALL=ru_RU.KOI8-R "$mapcheck" "$dir/sizes.txt" 2>&1 | iconv -f KOI8-R -t UTF-8)
echo "$got" | grep -qF 'найдено <<abc>>' || fail "KOI8-R: « » not written as << >>: $got"

if [ "$failures" -eq 0 ]; then echo "terminal charset: all passed"; fi
[ "$failures" -eq 0 ]
