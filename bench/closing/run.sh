#!/bin/bash
# How long the closing window keeps the real program running: from the key press on the main
# menu's STOP button, which opens the closing window, to the end of the process. The window ends
# the program at its 151st tick of 75 ms, so the target is 11.325 s, within 1 % (11.212-11.438 s).
#
# usage: bench/closing/run.sh [program] [runs]    (defaults: build/src/zolp, 5 runs)
# needs: xvfb-run and xdotool (Debian packages xvfb, xauth, xdotool)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../../build/src/zolp}")
runs=${2:-5}
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (apt-get install xvfb xauth xdotool)" >&2; exit 2; }
done
[ -x "$program" ] || { echo "run.sh: no program at $program" >&2; exit 2; }
exec xvfb-run -a -s "-screen 0 1024x768x24" "$here/drive.sh" "$program" "$runs"
