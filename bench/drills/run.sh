#!/bin/bash
# The drills on the platform's own timers, under Xvfb:
# - one whole round of each drill given (default: frmtraining100, range "tot 40"): the countdown's
#   61st tick must come at 61.000 s within 0.2 % (60.878-61.122 s), the sum must fall every 100 ms
#   without a skipped step, and the process must use under 5 % of one core during the round;
# - the first opening of each of the six drills from its chooser, median over fresh processes:
#   under 100 ms.
#
#   bash bench/drills/run.sh [build dir] [runs] [window[:range] ...]
# Use a release build: bench/CMakeLists.txt builds zolp_bench_drill with ZOLP_EXTRAS=ON.
set -euo pipefail
build=${1:-build}
runs=${2:-9}
shift $(($# > 2 ? 2 : $#))
rounds=("${@:-frmtraining100:2}")
exe=$build/bench/zolp_bench_drill
[ -x "$exe" ] || { echo "no $exe: build with -DZOLP_EXTRAS=ON" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (apt-get install xvfb xauth)" >&2; exit 2; }
x() { xvfb-run -a -s "-screen 0 1024x768x24" "$@" 2>/dev/null; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

fails=0
for r in "${rounds[@]}"; do
    out=$(x "$exe" ronde "${r%%:*}" "${r#*:}")
    echo "$out"
    awk '/61st countdown tick/ { s = $5; if (s < 61 * 0.998 || s > 61 * 1.002) { print "  61st tick OUTSIDE 0.2 %"; exit 1 } }
         /^fall:/ { for (i = 1; i <= NF; i++) if ($i == "skipped") k = $(i + 1) + 0; if (k > 0) { print "  SKIPPED fall steps"; exit 1 } }
         /^processor:/ { p = $(NF - 4) + 0; if (p >= 5) { print "  OVER 5 % of a core"; exit 1 } }' <<<"$out" || fails=$((fails + 1))
done

for w in frmtraining40 frmtrainingmin20 frmtraining100 frmtrainingmin100 frmtraining1000 frmtrainingmin1000; do
    m=$(for _ in $(seq "$runs"); do x "$exe" open "$w"; done | median)
    verdict=ok
    awk -v m="$m" 'BEGIN { exit !(m >= 100) }' && { verdict="OVER 100 ms"; fails=$((fails + 1)); }
    printf '%-19s first opening %7.2f ms (median of %d)  %s\n' "$w" "$m" "$runs" "$verdict"
done
exit $((fails > 0))
