#!/bin/bash
# Medians over fresh processes, for each number-line window, of its first opening (click on the menu
# button until painted, pictures loaded from nothing), its first start, the hop to the ten and the
# hop on (each from the click until the bird it shows is painted).
#   bash bench/numberline/run.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
exe=$build/bench/zolp_bench_numberline
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
for window in frmzolpdraad frmzolpdraadmin frmzolpdraad2b frmzolpdraad2minb frmzolpdraad2 frmzolpdraad2min; do
  out=$(for _ in $(seq "$runs"); do xvfb-run -a -s "-screen 0 1024x768x24" "$exe" "$window" 2>/dev/null; done)
  printf '%-17s open %6.2f ms   start %5.2f ms   hop to ten %5.2f ms   hop on %5.2f ms\n' "$window" \
    "$(cut -d' ' -f1 <<<"$out" | median)" "$(cut -d' ' -f2 <<<"$out" | median)" \
    "$(cut -d' ' -f3 <<<"$out" | median)" "$(cut -d' ' -f4 <<<"$out" | median)"
done
