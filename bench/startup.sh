#!/usr/bin/env bash
# Start-up time and peak memory of the program next to a minimal Qt Widgets program, under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLP_TESTS=OFF >/dev/null
cmake --build build-bench --target zolp_bench_startup zolp_bench_baseline zolp_bench_runner >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" \
    build-bench/bench/zolp_bench_runner "${1:-15}" build-bench/bench/zolp_bench_startup build-bench/bench/zolp_bench_baseline
