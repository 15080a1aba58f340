#!/usr/bin/env bash
# The first and second opening of every window registered in the program (zolp_bench_open), each in
# fresh processes under Xvfb with a window manager; medians per window against the targets (first
# opening under 30 ms, second under 16 ms).
#
#   bash bench/open/run.sh [build dir, default build-bench] [processes per window, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-bench}
runs=${2:-5}
bash bench/startup/needs.sh
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLP_TESTS=OFF -DZOLP_EXTRAS=ON >/dev/null
cmake --build "$build" --target zolp_bench_open >/dev/null
echo "machine: $(nproc) cores; $(uptime)"
bash bench/startup/desktop.sh bash bench/open/all.sh "$build/bench/zolp_bench_open" "$runs"
echo "machine: $(uptime)"
