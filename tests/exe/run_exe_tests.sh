#!/usr/bin/env bash
# The real executable under a real X server, copied alone into an empty
# folder: with no map it names the missing file and exits non-zero before any
# game window appears; with a map beside it, it starts and reads that map.
set -u
exe="$1"
src="$2"
dir="$(mktemp -d)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")"
cp "$exe" "$dir/poekhali"
unset QT_QPA_PLATFORM

# Starts the game in $dir, clicks "Поехали!" and answers a message box with
# Return. Leaves the status in $status and the output in $out.
run_game() {
    local keep_running="$1"
    (cd "$dir" && exec ./poekhali >"$dir/out" 2>&1) &
    local pid=$!
    local win=""
    # Poll rather than sleep: on a loaded machine the sanitised build starts slowly.
    for _ in $(seq 300); do
        win="$(xdotool search --onlyvisible --pid $pid --name '^Form1$' 2>/dev/null | head -n1)"
        [ -n "$win" ] && break
        sleep 0.1
    done
    if [ -z "$win" ]; then fail "no start window"; kill $pid; wait $pid; return; fi
    # The button lies at (144, 96), 121 × 33, in the start window.
    xdotool mousemove --window "$win" 204 112 click 1
    # Wait for what the click leads to: the game window (800 × 600 inner
    # area) or the message box that names the fault.
    game_windows=0
    local box="" w
    for _ in $(seq 300); do
        # Windows are told apart by size (the window names are not reliable
        # for xdotool's matching): 800 × 600 is the game window, 426 × 270 the
        # start window, any other the message box.
        game_windows=0
        box=""
        for w in $(xdotool search --onlyvisible --pid $pid --name '.' 2>/dev/null); do
            # A window that closed between the search and this look (the
            # start window, once clicked) has no geometry: it is none of them.
            case "$(xdotool getwindowgeometry "$w" 2>/dev/null | grep Geometry)" in
                "") ;;
                *800x600*) game_windows=$((game_windows + 1)) ;;
                *426x270*) ;;
                *) box="$w" ;;
            esac
        done
        [ "$game_windows" -gt 0 ] || [ -n "$box" ] || ! kill -0 $pid 2>/dev/null && break
        sleep 0.1
    done
    if [ "$keep_running" = yes ]; then
        sleep 1
        if kill -0 $pid 2>/dev/null; then status=running; kill $pid; else wait $pid; status=$?; fi
    else
        # Close the message box, then the program ends by itself.
        [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
        for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
        if kill -0 $pid 2>/dev/null; then status=hung; kill $pid; fi
    fi
    wait $pid 2>/dev/null
    [ "${status:-}" = running ] || [ "${status:-}" = hung ] || status=$?
    out="$(cat "$dir/out")"
    echo "$out"
}

status=""; run_game no
[ "$status" != running ] && [ "$status" != hung ] && [ "$status" -ne 0 ] || fail "no map: status $status, expected an error exit"
echo "$out" | grep -q "$dir/test2.txt" || fail "no map: the message does not name $dir/test2.txt"
[ "$game_windows" -eq 0 ] || fail "no map: a game window appeared"

cp "$src/test2.txt" "$dir/test2.txt"
status=""; run_game yes
[ "$status" = running ] || fail "with map: status $status, expected the game to keep running"
[ "$game_windows" -eq 1 ] || fail "with map: no 800 × 600 game window"

printf 'abc\r\n16\r\n' >"$dir/test2.txt"
status=""; run_game no
[ "$status" != running ] && [ "$status" != hung ] && [ "$status" -ne 0 ] || fail "broken map: status $status"
echo "$out" | grep -q "строка 1" || fail "broken map: the message does not name line 1"

if [ "$failures" -eq 0 ]; then echo "executable tests: all passed"; fi
exit "$failures"
