#!/usr/bin/env bash
# Memory over a long day at one classroom computer: the monkey plays 100,000 events in one run of
# the release build (every window opened once first, the closing window's end ignored so the program
# lives on), and prints the resident memory and the heap in use every 10,000 events. The growth after
# the first 10,000 events should stay under 1 MB.
#   bash bench/memory/run.sh [events] [seed]
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup.sh
cmake -S . -B build-release-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLP_TESTS=ON >/dev/null
cmake --build build-release-tests --target zolp_monkey >/dev/null
build-release-tests/tests/monkey/zolp_monkey --events "${1:-100000}" --seed "${2:-7}" --rss-every 10000 --warm 1 \
    --one-life 1 --limit-ms 50
