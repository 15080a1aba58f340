#!/bin/bash
# Medians over fresh processes of the first opening of each exchange window (click on the menu
# button until painted, pictures loaded from nothing), of its first sum and first reward; and of a
# drag held over its column after the exchange: the slowest move, the window's paint events, its
# largest painted area (in outline areas) and the paint events of controls away from the outline's
# trail (the most over all runs: should be 0).
#   bash bench/exchange/run.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
exe=$build/bench/zolp_bench_exchange
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
most() { sort -n | tail -1; }
for window in frmTbij frmTbij2 frmTaf frmTaf2 frmTEbij frmTEbij2 frmTEbij2a frmTEbij1 frmTEaf frmTEaf2 frmTEafb frmTEaf1; do
  out=$(for _ in $(seq "$runs"); do xvfb-run -a -s "-screen 0 1024x768x24" "$exe" "$window" 2>/dev/null; done)
  col() { cut -d' ' -f"$1" <<<"$out"; }
  printf '%-10s open %6.2f ms  first sum %6.2f ms  first reward %6.2f ms | drag: slowest move %5.2f ms, window painted %3d times, at most %4.1f outlines, away from the outline %d\n' \
    "$window" "$(col 1 | median)" "$(col 2 | median)" "$(col 3 | median)" "$(col 5 | median)" "$(col 6 | median)" \
    "$(col 7 | median)" "$(col 8 | most)"
done
