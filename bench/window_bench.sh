#!/bin/bash
# The window benchmark, on the release build, under its own virtual X display with software
# rendering (LIBGL_ALWAYS_SOFTWARE=1):
#   start   the time from starting the game to its first presented frame, against a bare SDL
#           and OpenGL window of the same size, run alternately; goal: at most 150 ms more.
#   paced   a shop of 200 delivered boxes, all in view, played at the game's own pacing and
#           timed once the shop's loading screen (its first 5 s) is gone; goal: 60 frames a
#           second.
# Figures are ranges over the runs: other work on the machine moves them.
# Measured on the shared 15-core machine (load 3 to 18), paced, 5 runs of 6 s each, frame work
# ms p50: 10.3-16.5 before the light moved into the vertex shader and the passes were flushed
# in runs (fps 54.5-60), 8.3-9.4 after (fps 59.9-60, the pacer's cadence); under heavy load
# (18) both still drop to 40-50 fps.
#
# usage: bench/window_bench.sh [--display N] [--runs N] [--seconds S]
#   --display N  use display :N (default: the first free one)
#   --runs N     runs of each measurement (default 5)
#   --seconds S  length of each paced run (default 10)
# BUILD=dir picks another build folder (default build/release); GAME=path another game binary
# (an older build, to compare).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/release}
game=${GAME:-$build/cornershop}
display="" runs=5 seconds=10
while [ $# -gt 0 ]; do
  case "$1" in
    --display) display=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) echo "usage: $0 [--display N] [--runs N] [--seconds S]" >&2; exit 2 ;;
  esac
done
for exe in "$game" "$build/bare_window" "$build/window_bench_tool"; do
  [ -x "$exe" ] || { echo "$exe is missing: build the release preset first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The virtual display: -displayfd picks a free number and reports it once it takes clients.
if [ -n "$display" ]; then
  Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
else
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  display=$(head -n1 "$work/display")
fi
[ -n "$display" ] && kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
echo "display :$display, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

range() {  # min-max (median) of the numbers on stdin
  sort -g | awk '{v[NR]=$1} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf "%s-%s (median %s)", v[1], v[NR], m}'
}

# --- start
: >"$work/bare" ; : >"$work/game"
for i in $(seq "$runs"); do
  "$build/window_bench_tool" first-frame "$build/bare_window" 1280 720 >>"$work/bare"
  rm -rf "$work/start-save"
  CS_FRAME_STATS=1 "$build/window_bench_tool" first-frame "$game" --save-dir "$work/start-save" \
    2>/dev/null >>"$work/game"
done
startBare=$(range <"$work/bare") startGame=$(range <"$work/game")
gap=$(paste "$work/game" "$work/bare" | awk '{print $1-$2}' | range)
echo "start, ms to the first presented frame ($runs runs each): bare window $startBare; game $startGame"
echo "  game minus bare window, run by run: $gap (goal: at most 150)"

# --- paced: 200 boxes delivered through the debug panel, then laid out in view
{
  echo 'type ShopNameInput Bench'  # Enter in the field opens the shop
  echo 'press DebugToggle'
  echo 'type DebugItem Cola'
  echo 'type DebugAmount 6'
  for _ in $(seq 210); do echo 'press DebugSpawnBox'; done
  echo 'press CloseDebug'
  echo 'wait 10'
} >"$work/deliver.txt"
"$game" --script "$work/deliver.txt" --save-dir "$work/shop" >/dev/null
"$build/window_bench_tool" place-boxes "$work/shop" 200

frames=$((seconds * 60))
: >"$work/paced"
for i in $(seq "$runs"); do
  rm -rf "$work/run" && cp -r "$work/shop" "$work/run"
  CS_FRAME_STATS=$frames CS_FRAME_STATS_WARMUP=6 "$game" --scene MainShopScene --save-dir "$work/run" 2>&1 >/dev/null |
    sed -n 's/^frame stats: frames/frames/p' >>"$work/paced"
done
field() { awk -v k="$1" '{for (i = 1; i < NF; ++i) if ($i == k) { print $(i + 1); break }}'; }
after() { awk -v k="$1" -v j="$2" '{for (i = 1; i < NF; ++i) if ($i == k) { print $(i + j); break }}'; }
echo "paced, 200 boxes in view ($runs runs of $seconds s):"
echo "  fps $(field fps <"$work/paced" | range) (goal: 60)"
echo "  frame interval ms: p50 $(after interval 2 <"$work/paced" | range), p95 $(after interval 4 <"$work/paced" | range)"
echo "  frame work ms (before the pacer's wait): p50 $(after busy 2 <"$work/paced" | range), p95 $(after busy 4 <"$work/paced" | range)"
