#!/usr/bin/env bash
# Fuzzes the reading of typed answers with libFuzzer (clang's) for a while: it must never crash and
# must agree with the reference reading of tests/support/leesreferentie.h. Not part of the test
# command, which runs the same comparison as a property test.
#   bash scripts/fuzz.sh [seconds]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang libclang-rt-14-dev
mkdir -p build-fuzz/corpus
qt="$(pkg-config --cflags --libs Qt6Widgets 2>/dev/null || echo "-I/usr/include/x86_64-linux-gnu/qt6 -I/usr/include/x86_64-linux-gnu/qt6/QtCore -I/usr/include/x86_64-linux-gnu/qt6/QtGui -I/usr/include/x86_64-linux-gnu/qt6/QtWidgets -lQt6Widgets -lQt6Gui -lQt6Core")"
# services.cpp needs only the timers' clock of the runtime besides Qt (clock::now()).
/usr/lib/qt6/libexec/moc src/common/timer.h -o build-fuzz/moc_timer.cpp
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -Isrc -Itests -Isrc/common \
    tests/fuzz/leesantwoord.cpp src/common/services.cpp src/common/timer.cpp build-fuzz/moc_timer.cpp \
    $qt -o build-fuzz/leesantwoord
printf '12' > build-fuzz/corpus/a; printf ' -7,5e1 ' > build-fuzz/corpus/b; printf ',5' > build-fuzz/corpus/c
build-fuzz/leesantwoord -max_total_time="${1:-60}" -max_len=32 build-fuzz/corpus
