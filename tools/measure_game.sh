#!/usr/bin/env bash
# Measures the release game's own cost under Xvfb with the shipped world:
# the frame rate the overlay shows (a screenshot of page 2), and the CPU time
# its threads ran (the scheduler's count from /proc/PID/task/*/schedstat;
# utime + stime from /proc/PID/stat beside it) over 10 s standing and 10 s
# walking.
#   tools/measure_game.sh [game executable]     (default build/poekhali)
#   tools/measure_game.sh GAME OTHER_GAME       (both at once, side by side)
# Beside the game runs idle_window (build/tools/idle_window, built with the
# game): an empty Qt window with the game's timers doing nothing, measured
# over the same seconds, the floor any Qt program waking 100 times a second
# stands on here. Given two games, both are measured at the same time, each
# on its own X server: on a shared host whose load swings from minute to
# minute, figures taken side by side compare where figures taken in turns
# do not.
# Needs xvfb, xdotool, imagemagick (import). Prints the figures and leaves the
# screenshot in /tmp/poekhali_fps.png. With PROFILE=1 it also records where
# the game's CPU goes (perf, from Debian's linux-perf) into
# /tmp/poekhali_standing.perf and /tmp/poekhali_walking.perf; read them with
# perf report -i FILE --no-children. PERF_CALL_GRAPH=dwarf gives whole call
# chains through libraries built without frame pointers (larger files).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
ensure_packages xvfb xdotool imagemagick
if [ "${PROFILE:-0}" = 1 ]; then ensure_packages linux-perf; fi
if [ $# -ge 2 ]; then
  a="$(mktemp)"; b="$(mktemp)"
  MEASURE_DISPLAYS=100 MEASURE_SHOTS=a "$0" "$1" >"$a" 2>&1 &
  MEASURE_DISPLAYS=200 MEASURE_SHOTS=b "$0" "$2" >"$b" 2>&1 || true
  wait || true
  echo "== $1"; cat "$a"; echo "== $2"; cat "$b"
  rm -f "$a" "$b"
  exit 0
fi
game="${1:-$root/build/poekhali}"
idle="${IDLE_WINDOW:-$root/build/tools/idle_window/idle_window}"
shots="/tmp/poekhali${MEASURE_SHOTS:+_$MEASURE_SHOTS}"
[ -x "$game" ] || { echo "no game at $game (cmake --preset release && cmake --build --preset release)"; exit 1; }
# The game is started from its own folder (where its world lies): its path
# must hold from there too.
game="$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"
display=":$((${MEASURE_DISPLAYS:-300} + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=""
idlePid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$idlePid" ] && kill "$idlePid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 1
if [ -x "$idle" ]; then "$idle" >/dev/null 2>&1 & idlePid=$!; fi
cd "$(dirname "$game")"
"$game" >/dev/null 2>&1 &
pid=$!
sleep 2
# The start window: press "Поехали!" in its middle.
start="$(xdotool search --sync --onlyvisible --name '^Form1$' | head -1)"
xdotool mousemove --window "$start" 204 112 click 1
sleep 2
win="$(xdotool search --sync --onlyvisible --name '^Form1$' | head -1)"
xdotool windowmove "$win" 0 0
sleep 1
# The map view lies at (7, 7) of the game window: click it, then the console.
xdotool mousemove --window "$win" 300 300 click 1
sleep 0.3
xdotool key --window "$win" Return
xdotool type --window "$win" --delay 30 "gm on"
xdotool key --window "$win" Return
xdotool key --window "$win" space
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# schedSum FIELD [PID]: a field of the scheduler's count (ns), summed over
# the threads of the game or of PID.
schedSum() { cat /proc/${2:-$pid}/task/*/schedstat | awk -v f="$1" '{ s += $f } END { printf "%.0f\n", s }'; }
# The time the game's threads ran (ns), as the scheduler counts it: exact,
# where utime + stime are sampled at the kernel's clock ticks, coarse and
# noisy for a program that wakes for a fraction of a millisecond 100 times
# a second.
ran() { schedSum 1 "${1:-$pid}"; }
idleRan() { if [ -n "$idlePid" ]; then ran "$idlePid"; else echo 0; fi; }
now() { date +%s%N; }
# Time the game's threads spent runnable but waiting for a core (ns): on a
# shared machine this, not the game's own work, is what costs frames.
waited() { schedSum 2; }
# How many times the game's threads were put on a core: their wake-ups, each
# of which costs a virtual core here 50-160 us whatever the program does.
woke() { schedSum 3; }
hz="$(getconf CLK_TCK)"
sleep 3
import -window root -crop 800x600+0+0 "${shots}_fps.png"
# Records the game's CPU for 10 s into the named file when PROFILE is set.
perfPid=""
profile() {
  if [ -n "${PROFILE:-}" ]; then
    perf record -q --call-graph "${PERF_CALL_GRAPH:-fp}" -p "$pid" -o "/tmp/poekhali_$1.perf" -- sleep 10 >/dev/null 2>&1 &
    perfPid=$!
  fi
}
profiled() { if [ -n "$perfPid" ]; then wait "$perfPid" || true; perfPid=""; fi; }
profile standing
i0="$(idleRan)"
k0="$(woke)"; w0="$(waited)"; t0="$(ticks)"; r0="$(ran)"; c0="$(now)"; sleep 10; t1="$(ticks)"; r1="$(ran)"; c1="$(now)"; w1="$(waited)"; k1="$(woke)"
i1="$(idleRan)"; standIdle=$(( i1 - i0 ))
stand=$(( t1 - t0 ))
standRan=$(( r1 - r0 )); standWall=$(( c1 - c0 ))
standWait=$(( (w1 - w0) / 1000000 )); standWoke=$(( k1 - k0 ))
# Walking: hold the arrow keys in turns, left and right, for 10 s.
profiled
profile walking
i0="$(idleRan)"
k0="$(woke)"; w0="$(waited)"; t0="$(ticks)"; r0="$(ran)"; c0="$(now)"
for i in 1 2 3 4 5; do
  xdotool keydown --window "$win" Right; sleep 1; xdotool keyup --window "$win" Right
  xdotool keydown --window "$win" Left; sleep 1; xdotool keyup --window "$win" Left
done
t1="$(ticks)"; r1="$(ran)"; c1="$(now)"; w1="$(waited)"; k1="$(woke)"
i1="$(idleRan)"; walkIdle=$(( i1 - i0 ))
walk=$(( t1 - t0 ))
walkRan=$(( r1 - r0 )); walkWall=$(( c1 - c0 ))
walkWait=$(( (w1 - w0) / 1000000 )); walkWoke=$(( k1 - k0 ))
import -window root -crop 800x600+0+0 "${shots}_walk.png"
profiled
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v s="$stand" -v w="$walk" -v hz="$hz" -v sw="$standWait" -v ww="$walkWait" -v sk="$standWoke" -v wk="$walkWoke" \
    -v sr="$standRan" -v swall="$standWall" -v wr="$walkRan" -v wwall="$walkWall" 'BEGIN {
  printf "CPU standing: %.1f%% of one core (%.3f s run in %.2f s); sampled at clock ticks %.1f%%; waited for a core %d ms; woke %.0f times a second\n", 100 * sr / swall, sr / 1e9, swall / 1e9, 100 * s / hz / (swall / 1e9), sw, sk / (swall / 1e9)
  printf "CPU walking:  %.1f%% of one core (%.3f s run in %.2f s); sampled at clock ticks %.1f%%; waited for a core %d ms; woke %.0f times a second\n", 100 * wr / wwall, wr / 1e9, wwall / 1e9, 100 * w / hz / (wwall / 1e9), ww, wk / (wwall / 1e9)
}'
if [ -n "$idlePid" ]; then
  awk -v si="$standIdle" -v swall="$standWall" -v wi="$walkIdle" -v wwall="$walkWall" 'BEGIN {
    printf "idle_window, the same seconds: %.1f%% standing, %.1f%% walking (an empty Qt window with the game'"'"'s timers)\n", 100 * si / swall, 100 * wi / wwall
  }'
else
  echo "idle_window not built ($idle): no floor measured"
fi
echo "frame rate: read \"FPS: N\" near (487, 15) of ${shots}_fps.png (3 s after page 2) and ${shots}_walk.png (after walking)"
