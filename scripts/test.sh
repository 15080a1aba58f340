#!/usr/bin/env bash
# Installs what is missing, checks the code's format, builds every test suite (and the tools and
# benchmarks, so they keep building) with AddressSanitizer and UndefinedBehaviorSanitizer and with
# warnings as errors, and runs them all headless. Any sanitizer report fails its suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLP_SANITIZE=ON -DZOLP_TESTS=ON -DZOLP_EXTRAS=ON -DZOLP_WERROR=ON >/dev/null
cmake --build build-sanitize
cd build-sanitize
ctest --output-on-failure -j "$(nproc)"
