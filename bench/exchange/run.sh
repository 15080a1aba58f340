#!/bin/bash
# Medians over fresh processes of the first opening of each tens-only exchange window (click on the
# menu button until painted, pictures loaded from nothing), and of its first sum and first reward.
#   bash bench/exchange/run.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
exe=$build/bench/zolp_bench_exchange
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
for window in frmTbij frmTbij2 frmTaf frmTaf2; do
  out=$(for _ in $(seq "$runs"); do xvfb-run -a -s "-screen 0 1024x768x24" "$exe" "$window" 2>/dev/null; done)
  printf '%-9s open %6.2f ms   first sum %6.2f ms   first reward %6.2f ms\n' "$window" \
    "$(cut -d' ' -f1 <<<"$out" | median)" "$(cut -d' ' -f2 <<<"$out" | median)" "$(cut -d' ' -f3 <<<"$out" | median)"
done
