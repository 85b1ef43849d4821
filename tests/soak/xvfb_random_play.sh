#!/usr/bin/env bash
# The real game under Xvfb with random keyboard and mouse input for a while;
# samples the process' VmRSS every interval and prints the series. Escape is
# never sent (it ends the game). Fails when the game ends before the time is up.
#   tests/soak/xvfb_random_play.sh build/poekhali [seconds=600] [interval=30] [seed=20261212]
set -u
exe="$(realpath "$1")"
seconds="${2:-600}"
interval="${3:-30}"
RANDOM="${4:-20261212}"
src="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")"
unset QT_QPA_PLATFORM
cp "$exe" "$dir/poekhali"
cp "$src/test2.txt" "$dir/test2.txt"

(cd "$dir" && exec ./poekhali >"$dir/out" 2>&1) &
pid=$!
win=""
for _ in $(seq 100); do
    win="$(xdotool search --onlyvisible --pid $pid --name '^Form1$' 2>/dev/null | head -n1)"
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "no start window"; kill $pid; exit 1; }
xdotool mousemove --window "$win" 204 112 click 1
sleep 2
game=""
for w in $(xdotool search --onlyvisible --pid $pid --name '.' 2>/dev/null); do
    xdotool getwindowgeometry "$w" | grep -q 'Geometry: 800x600' && game="$w"
done
[ -n "$game" ] || { echo "no game window"; kill $pid; exit 1; }
xdotool windowfocus "$game" 2>/dev/null

keys=(Left Right Up Down Left Right Up Down space Return BackSpace g m o n f a Cyrillic_a)
rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null; }
echo "seconds VmRSS_kB"
echo "0 $(rss)"
start=$(date +%s)
next=$interval
events=0
while :; do
    now=$(( $(date +%s) - start ))
    kill -0 $pid 2>/dev/null || { echo "the game ended after ${now} s, $events events:"; cat "$dir/out"; exit 1; }
    if [ "$now" -ge "$next" ]; then echo "$next $(rss)"; next=$((next + interval)); fi
    [ "$now" -ge "$seconds" ] && break
    # A batch of random events in one xdotool call: pointer moves and clicks
    # anywhere in the window, and keys.
    cmd=()
    for _ in 1 2 3 4; do
        case $((RANDOM % 4)) in
            0|1) cmd+=(mousemove --window "$game" $((RANDOM % 800)) $((RANDOM % 600)) click 1) ;;
            # Keys through XTEST to the focused widget, as a real keyboard
            # would; a key sent to a window by name arrives marked as synthetic.
            *) cmd+=(key "${keys[$((RANDOM % ${#keys[@]}))]}") ;;
        esac
    done
    xdotool "${cmd[@]}" 2>/dev/null
    events=$((events + 4))
    sleep 0.05
done
echo "events sent: $events"
kill $pid
wait $pid 2>/dev/null
exit 0
