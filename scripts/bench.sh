#!/usr/bin/env bash
# Runs every benchmark of the game's speed and prints each figure beside its limit. docs/performance.md tells what
# each one measures. It exits non-zero when a figure misses its limit.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

build release build frame_benchmark level_benchmark game_benchmark startup_benchmark
logs=$(mktemp -d)
missed=0

say "A busy frame of synthetic objects (limits: 100 us without drawing, 1000 us with the draw list)"
build/frame_benchmark --benchmark_min_time=0.2 2>"$logs/frame.log" || missed=1

say "A level without drawing (limit: 100 times real time) and the aim (limits: 50 us, no allocation)"
build/level_benchmark --benchmark_min_time=0.2 2>"$logs/level.log" || missed=1

say "The real game, frame by frame, draw list included"
build/game_benchmark 2>"$logs/game.log" || missed=1

say "Start-up and peak memory beside a bare SDL window"
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$logs/display" 2>"$logs/xvfb.log" &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$logs/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$logs/display")"
fi
build/startup_benchmark 3 2>"$logs/startup.log" || missed=1
[ -z "$xvfb" ] || kill "$xvfb"

if [ "$missed" -ne 0 ]; then
    say "A figure missed its limit, or a benchmark failed. The game's logs are in $logs"
    exit 1
fi
rm -rf "$logs"
