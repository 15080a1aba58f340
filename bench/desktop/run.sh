#!/usr/bin/env bash
# The windows on a real desktop: the program under Xvfb with a window manager (openbox), the main
# menu opened with Enter, then the "280 + 70" exercise, a number-line window, a drill chooser and a
# drill.
# - Placement: each window's outer rectangle (the window manager's frame included) against the
#   centring rule Left = (screen width - outer width) / 2, Top = (screen height - outer height) / 2,
#   within a pixel; also when the window is opened again after the child moved it away (by its
#   title bar, or with Alt and the mouse where it has none).
# - The out-of-use frame stays behind and keeps no keyboard: after clicks on its background and its
#   menu bar, the exercise is still the top window and the active one, and Enter still presses its
#   focused button; a click on the frame beside a drill leaves the drill active.
# - No window is lost: the exercise, minimised by the window manager, is back at once.
# - The way out by the keyboard: after STOP the frame with the closing window is active, Ctrl+S
#   works without a click (twice), and the program ends on time.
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
verdict() { # what ok-or-not
    if [ "$2" = ok ]; then echo "$1: ok"; else echo "$1: NO, $2"; fails=$((fails + 1)); fi
}
# The visible window with exactly this title.
window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
# The window's outer rectangle and the top left of its client area: ox oy ow oh cx cy.
outer() {
    local x y w h l r t b
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                              /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g' | grep . || echo 0 0 0 0)
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $x $y"
}
# Prints the window's outer rectangle and whether it is centred.
check() { # label window-id
    local ox oy ow oh cx cy
    [ -n "$2" ] || { echo "$1: not on screen"; fails=$((fails + 1)); return; }
    read -r ox oy ow oh cx cy < <(outer "$2")
    local ex=$(((1024 - ow) / 2)) ey=$(((768 - oh) / 2)) v=ok
    if [ $((ox - ex)) -lt -1 ] || [ $((ox - ex)) -gt 1 ] || [ $((oy - ey)) -lt -1 ] || [ $((oy - ey)) -gt 1 ]; then
        v=OFF; fails=$((fails + 1))
    fi
    printf '%-32s outer %4d,%4d %4dx%-4d  centred would be %4d,%4d  %s\n' "$1" "$ox" "$oy" "$ow" "$oh" "$ex" "$ey" "$v"
}
# A click on a place of the window's client area, given in twips as the design gives places.
click() { # window-id x-twips y-twips
    local ox oy ow oh cx cy
    read -r ox oy ow oh cx cy < <(outer "$1")
    xdotool mousemove $((cx + $2 / 15)) $((cy + $3 / 15)) click 1
    sleep 0.8
}
# The child drags the window away: by its title bar, or with Alt held where it has none.
move_away() { # window-id
    local ox oy ow oh cx cy
    read -r ox oy ow oh cx cy < <(outer "$1")
    if [ "$cy" -gt "$oy" ]; then
        xdotool mousemove $((ox + 120)) $((oy + (cy - oy) / 2)) mousedown 1 sleep 0.2 \
            mousemove $((ox + 60)) $((oy + 40)) sleep 0.2 mousemove $((ox + 20)) $((oy + 70)) sleep 0.2 mouseup 1
    else
        xdotool mousemove $((cx + 20)) $((cy + 20)) keydown alt mousedown 1 sleep 0.2 \
            mousemove $((cx - 20)) $((cy + 40)) sleep 0.2 mousemove $((cx - 60)) $((cy + 70)) sleep 0.2 mouseup 1 keyup alt
    fi
    sleep 0.5
}
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || echo none; }

exercise_title="Zolp bij tientallen : optellen"
line_title="Over het volgende tiental"

xdotool key Return
sleep 1
menu=$(window "Z O L P  leren")
check frmbasis "$menu"
# The "280 + 70" button: 5160, 4680 twips in the menu's client area, 975 x 645 in size.
click "$menu" $((5160 + 487)) $((4680 + 322))
exercise=$(window "$exercise_title")
check frmTbij "$exercise"

top_window() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | awk '{print $NF}' | xargs -I{} xprop -id {} WM_NAME | sed 's/.*= //'; }
xdotool mousemove 5 400 click 1 && sleep 0.3   # the frame's background, left of the exercise
xdotool mousemove 20 8 click 1 && sleep 0.3    # the frame's menu bar
[ "$(top_window)" = "\"$exercise_title\"" ] && verdict "frame stays behind" ok || verdict "frame stays behind" "$(top_window) is in front"
[ "$(active_name)" = "$exercise_title" ] && verdict "the exercise stays active" ok || verdict "the exercise stays active" "$(active_name) is"

xdotool windowminimize "$exercise"; sleep 0.7
if xprop -id "$exercise" WM_STATE | grep -q "window state: Normal"; then verdict "minimised exercise comes back" ok
else verdict "minimised exercise comes back" "it stays minimised"; fi

# Moved away, stopped (its STOP button at 8160, 6960, 1815 x 855) and opened again: centred again.
move_away "$exercise"
click "$exercise" $((8160 + 907)) $((6960 + 427))
click "$menu" $((5160 + 487)) $((4680 + 322))
check "frmTbij, opened again after a move" "$(window "$exercise_title")"

# After a click on the frame, Enter still presses the exercise's focused STOP button.
xdotool mousemove 5 400 click 1 && sleep 0.3
xdotool key Return && sleep 0.8
[ -z "$(window "$exercise_title")" ] && [ -n "$(window "Z O L P  leren")" ] \
    && verdict "Enter after a click on the frame reaches the exercise" ok \
    || verdict "Enter after a click on the frame reaches the exercise" "the exercise is still there"

# The number line of band 2 ("+ vogel", 5160, 3000): a sum worked (start, to the ten, on), moved
# away, stopped (its STOP button shows after the first sum) and opened again.
click "$menu" $((5160 + 487)) $((3000 + 322))
line=$(window "$line_title")
check frmzolpdraad2b "$line"
click "$line" $((3360 + 907)) $((6120 + 427))
click "$line" $((6120 + 907)) $((6120 + 427))
click "$line" $((8880 + 907)) $((6120 + 427))
move_away "$line"
click "$line" $((600 + 907)) $((6120 + 427))
click "$menu" $((5160 + 487)) $((3000 + 322))
check "frmzolpdraad2b, opened again after a move" "$(window "$line_title")"
click "$(window "$line_title")" $((600 + 907)) $((6120 + 427))

# The drill chooser of band 2 ("oefen + en -", 8160, 2280, 1215 x 1095): it has no title bar.
click "$menu" $((8160 + 607)) $((2280 + 547))
chooser=$(xdotool getactivewindow)
check frmSplash2 "$chooser"
move_away "$chooser"
click "$chooser" $((360 + 3240 + 607)) $((240 + 1440 + 607))   # its STOP button
click "$menu" $((8160 + 607)) $((2280 + 547))
check "frmSplash2, opened again after a move" "$(xdotool getactivewindow)"
click "$(xdotool getactivewindow)" $((360 + 3240 + 607)) $((240 + 1440 + 607))

# The drill up to 20 through chooser 1 ("oefen + en -", 8160, 600; its "plus" at 600, 1440): a
# click on the frame beside it leaves the drill active.
click "$menu" $((8160 + 607)) $((600 + 547))
click "$(xdotool getactivewindow)" $((360 + 600 + 607)) $((240 + 1440 + 607))
drill=$(xdotool getactivewindow)
check frmtraining40 "$drill"
xdotool mousemove 5 400 click 1 && sleep 0.5
[ "$(xdotool getactivewindow)" = "$drill" ] && verdict "the drill stays active after a click on the frame" ok \
    || verdict "the drill stays active after a click on the frame" "$(active_name) is active"

# The way out, in a fresh run: Return on the welcome button, Return on STOP (it has the focus), and
# three seconds later Ctrl+S with no click: the frame back in use has the keyboard, so the main menu
# comes back. Its STOP once more, and Ctrl+S works again; a third STOP, and the program ends at the
# closing window's 151st tick, 11.325 s after the first STOP (within 1 %).
kill "$zolp" 2>/dev/null || true
wait "$zolp" 2>/dev/null || true
"$program" >/dev/null 2>&1 & zolp=$!
sleep 1.5
frame_title=" Alle kinderen moeten alle kansen krijgen."
xdotool key Return && sleep 1
stop_at=$(date +%s%N)
xdotool key Return && sleep 3
[ "$(active_name)" = "$frame_title" ] && verdict "after STOP the frame is active" ok \
    || verdict "after STOP the frame is active" "$(active_name) is active"
xdotool key ctrl+s && sleep 0.8
[ -n "$(window "Z O L P  leren")" ] && verdict "Ctrl+S three seconds after STOP shows the main menu" ok \
    || verdict "Ctrl+S three seconds after STOP shows the main menu" "no main menu"
xdotool key Return && sleep 1
[ "$(active_name)" = "$frame_title" ] && [ -z "$(window "Z O L P  leren")" ] \
    && verdict "after the second STOP the frame is active" ok \
    || verdict "after the second STOP the frame is active" "$(active_name) is active"
xdotool key ctrl+s && sleep 0.8
[ -n "$(window "Z O L P  leren")" ] && verdict "Ctrl+S after the second STOP shows the main menu" ok \
    || verdict "Ctrl+S after the second STOP shows the main menu" "no main menu"
xdotool key Return
# A program that does not end is stopped after 20 s, and the check below says so.
(sleep 20; kill "$zolp" 2>/dev/null) & watchdog=$!
wait "$zolp" 2>/dev/null || true
kill "$watchdog" 2>/dev/null || true
ended_ms=$((($(date +%s%N) - stop_at) / 1000000))
if [ "$ended_ms" -ge 11212 ] && [ "$ended_ms" -le 11438 ]; then verdict "the end ${ended_ms} ms after the first STOP" ok
else verdict "the end ${ended_ms} ms after the first STOP" "not within 1 % of 11325 ms"; fi

[ "$fails" -eq 0 ] && echo "all well" || { echo "$fails check(s) failed"; exit 1; }
