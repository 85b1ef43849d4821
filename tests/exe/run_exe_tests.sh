#!/usr/bin/env bash
# The real executable under a real X server, copied alone into an empty
# folder: with no map it names the missing file and exits non-zero before any
# game window appears; with a map beside it, it starts and reads that map.
set -u
exe="$1"
src="$(cd "$2" && pwd)"
dir="$(mktemp -d)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A display number drawn at random from a wide range, as the end-to-end
# tests' servers take theirs: a server of another test that is just closing
# removes its socket after its lock, so the lowest free number is not safe.
xvfb=""
trap 'if [ -n "$xvfb" ]; then kill $xvfb 2>/dev/null; fi; rm -rf "$dir"' EXIT
for _ in $(seq 50); do
    Xvfb ":$((100 + RANDOM % 30000))" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
    xvfb=$!
    # The number is written once the server accepts clients; a server whose
    # number is taken ends without it.
    for _ in $(seq 100); do
        { [ -s "$dir/display" ] || ! kill -0 "$xvfb" 2>/dev/null; } && break
        sleep 0.1
    done
    [ -s "$dir/display" ] && break
    wait "$xvfb" 2>/dev/null
    xvfb=""
done
export DISPLAY=":$(cat "$dir/display")"
cp "$exe" "$dir/poekhali"
unset QT_QPA_PLATFORM
# The system libraries the windows load keep a few blocks to the end; the
# game's own leaks are still reported (and end it with a non-zero status).
export LSAN_OPTIONS="suppressions=$src/tests/e2e/lsan.supp"

# Whether window $1 (inner area $2 × $3) has drawn itself: a window not yet
# painted is one flat colour, a painted one shows its controls and text.
painted() {
    local colours
    colours="$(xwd -id "$1" -silent 2>/dev/null | tail -c $(($2 * $3 * 4)) | od -An -v -tx4 -w4 | sort -u | wc -l)"
    [ "${colours:-0}" -ge 8 ]
}

# Polls `$@` every 0.1 s until it succeeds, for at most 60 s (the sanitised
# build starts slowly on a busy machine); its status is the last try's.
wait_for() {
    local _
    for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
    return 1
}

# The game's windows, told apart by size (the window names are not reliable
# for xdotool's matching): 800 × 600 is the game window, 426 × 270 the start
# window, any other the message box. A window that closed between the search
# and this look has no geometry: it is none of them. Sets $game_win and $box.
look() {
    game_win=""
    box=""
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
        case "$(xdotool getwindowgeometry "$w" 2>/dev/null | grep Geometry)" in
            "") ;;
            *800x600*) game_win="$w" ;;
            *426x270*) ;;
            *) box="$w" ;;
        esac
    done
}
start_painted() {
    start_win="$(xdotool search --onlyvisible --pid "$pid" --name '^Form1$' 2>/dev/null | head -n1)"
    [ -n "$start_win" ] && painted "$start_win" 426 270
}
answered() { look; [ -n "$game_win" ] || [ -n "$box" ] || ! kill -0 "$pid" 2>/dev/null; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

# Starts the game in $dir and clicks "Поехали!" once its start window has
# drawn itself (a press before that may be lost); then waits for what the
# click leads to. Sets $pid, $game_win and $box, or fails.
# The game runs in $dir, or in $game_sub below it when set: a path entered a
# folder at a time, as one too long for the system to name at once must be
# (and started by env: bash's exec would name it by its whole path).
game_sub=""
enter() {
    local part IFS=/
    set -f
    for part in $1; do cd "$part" || return 1; done
}
x_alive() { xdotool getdisplaygeometry >/dev/null 2>&1; }
start_game() {
    local try
    for try in 1 2; do
        (cd "$dir" && enter "$game_sub" && exec env ./poekhali >"$dir/out" 2>&1) &
        pid=$!
        game_win=""
        box=""
        wait_for eval 'start_painted || ended' || true
        # A game turned away by a live X server (seen once in many runs, with
        # the machine's other tests starting and ending servers) is started
        # once more; one refused by a server that died says so.
        if ended && grep -qF "экрану X11" "$dir/out" && [ "$try" = 1 ]; then
            x_alive || { fail "$1: the X server is gone: $(cat "$dir/out")"; return 1; }
            wait "$pid" 2>/dev/null
            continue
        fi
        break
    done
    if ! start_painted; then fail "$1: no start window drawn: $(cat "$dir/out")"; return 1; fi
    # The button lies at (144, 96), 121 × 33, in the start window.
    xdotool mousemove --window "$start_win" 204 112 click 1
    if ! wait_for answered; then fail "$1: neither a game window nor a message after the click"; return 1; fi
}

# Waits for the game to end and sets $status to its exit status, or to
# "hung" when it does not end (it is then killed).
finish() {
    if wait_for ended; then wait "$pid"; status=$?; else status=hung; kill -9 "$pid"; wait "$pid" 2>/dev/null; fi
    out="$(cat "$dir/out")"
    echo "$out"
}

# A map that cannot be read: a message box that names the fault, no game
# window, and Return on the box ends the game with the error status 1 (a
# crash, a sanitizer's abort or a kill is no such exit).
# With a third argument "drawn", the fault lies in what the first frame
# draws: the game window comes first, and the box over it.
expect_error() {
    local what="$1" named="$2" when="${3:-load}"
    status=""
    if start_game "$what"; then
        if [ "$when" = drawn ]; then
            wait_for eval 'look; [ -n "$box" ] || ended' || true
        else
            [ -z "$game_win" ] || fail "$what: a game window appeared"
        fi
        if [ -n "$box" ]; then
            wait_for painted "$box" 200 60 || fail "$what: the message box never drew itself"
            xdotool key --window "$box" Return 2>/dev/null
        else
            fail "$what: no message box"
        fi
    fi
    finish
    [ "$status" = 1 ] || fail "$what: exit status $status, expected 1"
    echo "$out" | grep -qF "$named" || fail "$what: the message does not name $named"
}

expect_error "no map" "$dir/test2.txt: такого файла нет"

# Started with stderr closed (as some launchers do): the next file the game
# opens must not take its number, or a warning meant for stderr (Qt's about
# XDG_RUNTIME_DIR) goes into the X server's connection and no window shows.
# The start window draws, and the missing map still gets its box.
status=""
(cd "$dir" && exec env -u XDG_RUNTIME_DIR ./poekhali >"$dir/out" 2>&-) &
pid=$!
if wait_for start_painted; then
    xdotool mousemove --window "$start_win" 204 112 click 1
    if wait_for eval 'look; [ -n "$box" ] || ended' && [ -n "$box" ]; then
        xdotool key --window "$box" Return 2>/dev/null
    else
        fail "stderr closed: no message box"
    fi
else
    fail "stderr closed: no start window drawn"
fi
finish
[ "$status" = 1 ] || fail "stderr closed: exit status $status, expected 1"

cp "$src/test2.txt" "$dir/test2.txt"
status=""
if start_game "with map"; then
    [ -n "$game_win" ] || fail "with map: no 800 × 600 game window"
    [ -z "$box" ] || fail "with map: a message box appeared"
    # The game runs: its window draws the map, the start window is gone, and
    # Escape then ends it with status 0.
    [ -z "$game_win" ] || wait_for painted "$game_win" 800 600 || fail "with map: the game window never drew itself"
    wait_for eval '! xdotool search --onlyvisible --pid "$pid" --name "^Form1$" 2>/dev/null | xargs -r -n1 xdotool getwindowgeometry 2>/dev/null | grep -q 426x270' \
        || fail "with map: the start window stayed open"
    kill -0 "$pid" 2>/dev/null || fail "with map: the game ended by itself"
    [ -z "$game_win" ] || xdotool key --window "$game_win" Escape 2>/dev/null
fi
finish
[ "$status" = 0 ] || fail "with map: exit status $status after Escape, expected 0"

printf 'abc\r\n16\r\n' >"$dir/test2.txt"
expect_error "broken map" "строка 1"

# A NUL in a code of the first screen: the message goes on past it to the
# place of the fault (the NUL and the byte above ASCII shown as escapes).
{
    head -n 2 "$src/test2.txt"
    printf '0\0001\3772'
    sed -n 3p "$src/test2.txt" | cut -c 6-
    tail -n +4 "$src/test2.txt"
} >"$dir/test2.txt"
expect_error "NUL in a code" '«0\x001\xFF2» не число: '"$dir"'/test2.txt, строка 3, символы 1–5' drawn

# Folders named in another encoding than UTF-8 (an old archive's Latin-1 é,
# KOI8-R letters), with a blank and quotes: the game finds its map there.
for name in "$(printf 'caf\351 \047x\042')" "$(printf '\355\317\321 \311\307\322\301')"; do
    mkdir "$dir/$name"
    cp "$dir/poekhali" "$src/test2.txt" "$dir/$name/"
    game_sub="$name"
    status=""
    if start_game "folder $name"; then
        [ -n "$game_win" ] && [ -z "$box" ] || fail "folder $name: no game window: $(cat "$dir/out")"
        [ -z "$game_win" ] || xdotool key --window "$game_win" Escape 2>/dev/null
    fi
    finish
    [ "$status" = 0 ] || fail "folder $name: exit status $status after Escape, expected 0"
done

# A folder deeper than the system can name in one path: the message says so,
# rather than naming a map the game never looked for.
game_sub=""
for _ in $(seq 22); do game_sub="$game_sub${game_sub:+/}$(printf 'd%.0s' $(seq 200))"; done
(cd "$dir" && IFS=/ && set -f && for part in $game_sub; do mkdir "$part" && cd "$part" || exit 1; done && cp "$dir/poekhali" .) ||
    fail "deep folder: could not be made"
expect_error "deep folder" "в какой папке лежит игра и её карта test2.txt: путь к этой папке длиннее, чем система может назвать"
game_sub=""

# No screen to open a window on: one line that says what is missing, and the
# error status; never Qt's abort (status 134, a core dump).
while IFS='|' read -r setting named; do
    out=$(cd "$dir" && env -u DISPLAY $setting ./poekhali 2>&1); status=$?
    [ "$status" = 1 ] || fail "$setting: exit status $status, expected 1: $out"
    [ "$(echo "$out" | wc -l)" = 1 ] && echo "$out" | grep -qF "Поехали: ошибка: $named" || fail "$setting: not one line naming the fault: $out"
done <<EOF
DISPLAY=|окну игры нужен экран X11, а переменная DISPLAY не задана
QT_QPA_PLATFORM=nosuchscreen|не удалось открыть окно: экран Qt «nosuchscreen» (QT_QPA_PLATFORM) не запустился
EOF

if [ "$failures" -eq 0 ]; then echo "executable tests: all passed"; fi
exit "$failures"
