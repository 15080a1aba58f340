#!/usr/bin/env bash
# The windows on a real desktop: the program under Xvfb with a window manager (openbox), the main
# menu opened with Enter, then the "280 + 70" exercise.
# - Placement: each window's outer rectangle (the window manager's frame included) against the
#   centring rule Left = (screen width - outer width) / 2, Top = (screen height - outer height) / 2,
#   within a pixel.
# - The out-of-use frame stays behind: after clicks on its background and its menu bar, the exercise
#   is still the top window.
# - No window is lost: the exercise, minimised by the window manager, is back at once.
#
#   bash bench/desktop/run.sh [build-dir]
set -euo pipefail
bash "$(dirname "$0")/../startup/needs.sh"
build=${1:-build}
program="$build/src/zolp"
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb openbox xdotool x11-utils)" >&2; exit 2; }
done

display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 & xvfb=$!
trap 'kill $zolp $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5
export DISPLAY=$display
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
"$program" >/dev/null 2>&1 & zolp=$!
sleep 1.5

fails=0
# Prints the window's outer rectangle and whether it is centred.
check() {
    local name=$1 id x y w h l r t b
    id=$(xdotool search --onlyvisible --name "$2" | head -n 1)
    [ -n "$id" ] || { echo "$name: not on screen"; fails=$((fails + 1)); return; }
    read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                               /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    local ox=$((x - l)) oy=$((y - t)) ow=$((w + l + r)) oh=$((h + t + b))
    local ex=$(((1024 - ow) / 2)) ey=$(((768 - oh) / 2))
    local verdict=ok
    if [ $((ox - ex)) -lt -1 ] || [ $((ox - ex)) -gt 1 ] || [ $((oy - ey)) -lt -1 ] || [ $((oy - ey)) -gt 1 ]; then
        verdict=OFF; fails=$((fails + 1))
    fi
    printf '%-10s outer %4d,%4d %4dx%-4d  centred would be %4d,%4d  %s\n' "$name" "$ox" "$oy" "$ow" "$oh" "$ex" "$ey" "$verdict"
    echo "$id $x $y"
}

xdotool key Return
sleep 1
menu=$(check frmbasis "Z O L P  leren")
echo "$menu" | head -n 1
read -r id x y < <(echo "$menu" | tail -n 1)
# The "280 + 70" button: 5160, 4680 twips in the menu's client area, 975 x 645 in size.
xdotool mousemove $((x + 5160 / 15 + 30)) $((y + 4680 / 15 + 20)) click 1
sleep 1
check frmTbij "Zolp bij tientallen : optellen" | head -n 1

top_window() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | awk '{print $NF}' | xargs -I{} xprop -id {} WM_NAME | sed 's/.*= //'; }
xdotool mousemove 5 400 click 1 && sleep 0.3   # the frame's background, left of the exercise
xdotool mousemove 20 8 click 1 && sleep 0.3    # the frame's menu bar
top=$(top_window)
if [ "$top" = '"Zolp bij tientallen : optellen"' ]; then echo "frame stays behind: ok"
else echo "frame stays behind: NO, $top is in front"; fails=$((fails + 1)); fi

exercise=$(xdotool search --onlyvisible --name "Zolp bij tientallen : optellen" | head -n 1)
xdotool windowminimize "$exercise"; sleep 0.7
if xprop -id "$exercise" WM_STATE | grep -q "window state: Normal"; then echo "minimised exercise comes back: ok"
else echo "minimised exercise comes back: NO"; fails=$((fails + 1)); fi

[ "$fails" -eq 0 ] && echo "all well" || { echo "$fails check(s) failed"; exit 1; }
