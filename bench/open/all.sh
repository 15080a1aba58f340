#!/usr/bin/env bash
# Runs inside the desktop of run.sh: every window, <runs> fresh processes each, medians.
set -euo pipefail
exe=$1
runs=$2
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
misses=0
printf '%-20s %10s %10s   (medians of %d processes, ms)\n' window first second "$runs"
for window in $("$exe" --list 2>/dev/null); do
    out=$(for _ in $(seq "$runs"); do "$exe" "$window" 2>/dev/null; done)
    first=$(awk '{print $2}' <<<"$out" | median)
    second=$(awk '{print $3}' <<<"$out" | median)
    verdict=$(awk -v f="$first" -v s="$second" 'BEGIN {
        v = ""; if (f >= 30) v = v " first>=30"; if (s >= 16) v = v " second>=16"; print (v == "" ? "ok" : "MISS" v) }')
    [ "$verdict" = ok ] || misses=$((misses + 1))
    printf '%-20s %10.1f %10.1f   %s\n' "$window" "$first" "$second" "$verdict"
done
echo "windows missing a target: $misses"
