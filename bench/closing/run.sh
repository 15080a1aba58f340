#!/usr/bin/env bash
# How long the closing window keeps the real program running: from the delivery of the Enter on the
# main menu's STOP button (it has the focus), which opens the closing window, until the process has
# ended. The window ends the program at its 151st tick of 75 ms: the target is 11.325 s within 1 %
# (11.212-11.438 s). Measured from outside under Xvfb with a window manager by zolp_bench_xwatch,
# which sends the keys itself and starts its clock when the server has delivered the key.
#
#   bash bench/closing/run.sh [build dir, default build-bench] [runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-bench}
runs=${2:-5}
bash bench/startup/needs.sh
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLP_TESTS=OFF -DZOLP_EXTRAS=ON >/dev/null
cmake --build "$build" --target zolp zolp_bench_xwatch >/dev/null
echo "machine: $(nproc) cores; $(uptime)"
bash bench/startup/desktop.sh "$build/bench/zolp_bench_xwatch" closing "$runs" "$build/src/zolp"
echo "machine: $(uptime)"
