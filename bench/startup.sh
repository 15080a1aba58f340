#!/usr/bin/env bash
# Start-up and the main menu's first opening as a person sees them, measured from outside the
# process under Xvfb with a window manager (see bench/startup/xwatch.cpp):
# - start-up: from the start of the process until the frame with the welcome window is completely
#   drawn, interleaved run by run with a baseline that is a bare maximised window with a menu bar;
#   medians, quartiles, ranges, the ratio, and the peak memory of both;
# - the main menu: from the delivery of the Enter on the welcome button until the menu is drawn.
#
#   bash bench/startup.sh [start-up pairs, default 30] [menu runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash bench/startup/needs.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLP_TESTS=OFF -DZOLP_EXTRAS=ON >/dev/null
cmake --build build-bench --target zolp zolp_bench_baseline zolp_bench_xwatch >/dev/null
echo "machine: $(nproc) cores; $(uptime)"
bash bench/startup/desktop.sh build-bench/bench/zolp_bench_xwatch startup "${1:-30}" build-bench/src/zolp \
    build-bench/bench/zolp_bench_baseline
bash bench/startup/desktop.sh build-bench/bench/zolp_bench_xwatch menu "${2:-15}" build-bench/src/zolp
echo "machine: $(uptime)"
