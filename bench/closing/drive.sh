#!/bin/bash
# Runs inside the X server of run.sh: starts the program, goes to the main menu with the welcome
# button (Enter: it has the focus), presses STOP (Enter again: the menu's first focus) and waits
# for the program to end by itself.
set -euo pipefail
program=$1
runs=$2
now() { date +%s.%N; }
results=()
for ((i = 1; i <= runs; i++)); do
    "$program" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name "Alle kinderen" >/dev/null
    sleep 1
    xdotool key Return
    xdotool search --sync --onlyvisible --name "Z O L P" >/dev/null
    sleep 1
    before=$(now)
    xdotool key Return
    after=$(now)
    # A STOP that did not arrive would leave the program running: give up after a minute.
    ( sleep 60; kill "$pid" 2>/dev/null ) &
    guard=$!
    wait "$pid" || true
    end=$(now)
    kill "$guard" 2>/dev/null || true
    wait "$guard" 2>/dev/null || true
    seconds=$(awk -v a="$before" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    key=$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
    results+=("$seconds")
    echo "run $i: ${seconds} s (key press sent within ${key} ms)"
done
printf '%s\n' "${results[@]}" | awk '
    { s[NR] = $1; sum += $1; if (NR == 1 || $1 < lo) lo = $1; if (NR == 1 || $1 > hi) hi = $1 }
    END {
        mean = sum / NR
        printf "runs %d, mean %.3f s, min %.3f s, max %.3f s, target 11.325 s, mean off by %+.2f %%\n",
               NR, mean, lo, hi, (mean - 11.325) / 11.325 * 100
        bad = (lo < 11.325 * 0.99 || hi > 11.325 * 1.01)
        print bad ? "OUTSIDE 1 %" : "all runs within 1 %"
        exit bad
    }'
