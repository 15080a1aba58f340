#!/usr/bin/env bash
# The checks of bench/desktop/run.sh, on the desktop it gives (DISPLAY set, a window manager
# running): the program started, the main menu opened with Enter, then the "280 + 70" exercise, a
# number-line window, a drill chooser and a drill; then, in fresh runs, the way out by the keyboard
# and by the mouse.
#
#   bash bench/desktop/checks.sh <program>
set -euo pipefail
program=$1
"$program" >/dev/null 2>&1 & zolp=$!
trap 'kill $zolp 2>/dev/null || true' EXIT
sleep 1.5

fails=0
verdict() { # what ok-or-not
    if [ "$2" = ok ]; then echo "$1: ok"; else echo "$1: NO, $2"; fails=$((fails + 1)); fi
}
# The visible window with exactly this title.
window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
# The window's outer rectangle and the top left of its client area: ox oy ow oh cx cy (all 0 for a
# window that is not there: xwininfo without a window waits for one to be picked with the mouse).
outer() {
    local x y w h l r t b
    [ -n "$1" ] && xwininfo -id "$1" >/dev/null 2>&1 || { echo 0 0 0 0 0 0; return; }
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                              /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    # A window without a frame may carry no extents at all (metacity, mutter and kwin_x11 set none).
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep ' = ' | sed 's/.*= //; s/,//g' || echo 0 0 0 0)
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
    [ -n "$1" ] || { verdict "a click at $2, $3" "its window is not there"; return; }
    read -r ox oy ow oh cx cy < <(outer "$1")
    xdotool mousemove $((cx + $2 / 15)) $((cy + $3 / 15)) click 1
    sleep 0.8
}
# The child drags the window away: by its title bar, or with Alt held where it has none.
move_away() { # window-id
    local ox oy ow oh cx cy
    [ -n "$1" ] || { verdict "moving a window away" "it is not there"; return; }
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

frame_title=" Alle kinderen moeten alle kansen krijgen."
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
# The frame's menu bar, just below the title bar (a click on a title bar's corner opens the window
# manager's own window menu).
frame=$(xdotool search --name "^$frame_title\$" | head -n 1)
read -r fx fy fw fh fcx fcy < <(outer "$frame")
xdotool mousemove $((fcx + 20)) $((fcy + 8)) click 1 && sleep 0.3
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

# The way out, in a fresh run: Return on the welcome button, then STOP (by Return, as it has the
# focus, or by a click), and three seconds later Ctrl+S with no click: the frame back in use has
# the keyboard, so the main menu comes back. Its STOP once more, and two seconds later Ctrl+S works
# again; a third STOP, and the program ends at the closing window's 151st tick, 11.325 s after the
# first STOP (within 0.5 s). Meanwhile the main menu never falls behind the frame before it hides.
# The windows directly below the root in their stacking order, bottom first: the window manager's
# frames around the program's windows, and its own windows.
stacking() { xwininfo -root -children | awk '/^     0x/{print $1}' | tac; }
# The window directly below the root that holds this window.
toplevel() { # window-id
    local w=$1 root p
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    [ -n "$w" ] || return 0
    while p=$(xwininfo -id "$w" -tree | awk '/Parent window id:/{print $4}') && [ -n "$p" ] && [ "$p" != "$root" ]; do
        w=$p
    done
    printf '0x%x\n' "$((w))"
}
# From the stacking before the STOP and the root's events during it: whether the frame stood above
# the main menu at any moment before the menu was unmapped.
menu_fell_behind() { # events-file menu-toplevel frame-toplevel stacking-before
    awk -v menu="$2" -v frame="$3" -v order="$4" '
        function pos(w,   i) { for (i = 1; i <= n; i++) if (s[i] == w) return i; return 0 }
        function remove(w,   i, j) { for (i = 1; i <= n; i++) if (s[i] == w) { for (j = i; j < n; j++) s[j] = s[j + 1]; n--; return } }
        BEGIN { RS = ""; n = split(order, s, " ") }
        {
            # The event names the root, then the window it is about, then (a restack) its sibling.
            w = ""; above = ""; seen = 0
            for (i = 1; i < NF; i++) {
                f = $(i + 1); sub(/,$/, "", f)
                if ($i == "window" && ++seen == 2) w = f
                if ($i == "above") above = f
            }
            if (w == "") next
            if ($1 == "UnmapNotify" && w == menu) { print "no"; done = 1; exit }
            if ($1 == "DestroyNotify") remove(w)
            if ($1 == "CreateNotify") s[++n] = w
            if ($1 == "ConfigureNotify" && above != "") {
                remove(w); b = pos(above)
                for (j = n; j > b; j--) s[j + 1] = s[j]
                s[b + 1] = w; n++
            }
            if (pos(frame) > pos(menu)) { print "yes"; done = 1; exit }
        }
        END { if (!done) print "no unmap of the menu seen" }' "$1"
}

way_out() { # how (key or click)
    local stop_at ended_ms menu events watch
    "$program" >/dev/null 2>&1 & zolp=$!
    sleep 1.5
    xdotool key Return && sleep 1
    menu=$(window "Z O L P  leren")
    events=$(mktemp)
    xev -root -event substructure >"$events" 2>&1 & watch=$!
    local menu_top frame_top before
    menu_top=$(toplevel "$menu")
    frame_top=$(toplevel "$(xdotool search --name "^$frame_title\$" | head -n 1)")
    before=$(stacking | tr '\n' ' ')
    sleep 0.3
    [ "$1" = key ] || aim_at_stop "$menu"
    stop_at=$(date +%s%N)
    press_stop "$1" "$menu" aimed && sleep 3
    kill "$watch" 2>/dev/null || true
    local fell
    fell=$(menu_fell_behind "$events" "$menu_top" "$frame_top" "$before")
    rm -f "$events"
    [ "$fell" = no ] && verdict "($1) the main menu hides without falling behind the frame" ok \
        || verdict "($1) the main menu hides without falling behind the frame" "$fell"
    [ "$(active_name)" = "$frame_title" ] && verdict "($1) after STOP the frame is active" ok \
        || verdict "($1) after STOP the frame is active" "$(active_name) is active"
    xdotool key ctrl+s && sleep 0.8
    [ -n "$(window "Z O L P  leren")" ] && verdict "($1) Ctrl+S three seconds after STOP shows the main menu" ok \
        || verdict "($1) Ctrl+S three seconds after STOP shows the main menu" "no main menu"
    press_stop "$1" "$(window "Z O L P  leren")" && sleep 2
    [ "$(active_name)" = "$frame_title" ] && [ -z "$(window "Z O L P  leren")" ] \
        && verdict "($1) after the second STOP the frame is active" ok \
        || verdict "($1) after the second STOP the frame is active" "$(active_name) is active"
    xdotool key ctrl+s && sleep 0.8
    [ -n "$(window "Z O L P  leren")" ] && verdict "($1) Ctrl+S two seconds after the second STOP shows the main menu" ok \
        || verdict "($1) Ctrl+S two seconds after the second STOP shows the main menu" "no main menu"
    press_stop "$1" "$(window "Z O L P  leren")"
    # A program that does not end is stopped after 20 s, and the check below says so.
    (sleep 20; kill "$zolp" 2>/dev/null) & local watchdog=$!
    wait "$zolp" 2>/dev/null || true
    kill "$watchdog" 2>/dev/null || true
    ended_ms=$((($(date +%s%N) - stop_at) / 1000000))
    # Timed by the shell around xdotool, so within half a second; bench/closing times the pace itself.
    if [ "$ended_ms" -ge 10825 ] && [ "$ended_ms" -le 11825 ]; then verdict "($1) the end ${ended_ms} ms after the first STOP" ok
    else verdict "($1) the end ${ended_ms} ms after the first STOP" "not within 0.5 s of 11325 ms"; fi
}
# STOP on the main menu: Return (it has the focus) or a click on it (5520, 6480 twips; 1815 x 735).
# With "aimed" the pointer is on it already, so that the press alone is timed.
press_stop() { # how menu-window [aimed]
    [ -n "$2" ] || { verdict "($1) STOP on the main menu" "no main menu"; return; }
    if [ "$1" = key ]; then xdotool key Return; else
        [ "${3:-}" = aimed ] || aim_at_stop "$2"
        xdotool click 1
    fi
}
aim_at_stop() { # menu-window
    local ox oy ow oh cx cy
    read -r ox oy ow oh cx cy < <(outer "$1")
    xdotool mousemove $((cx + (5520 + 907) / 15)) $((cy + (6480 + 367) / 15))
}

kill "$zolp" 2>/dev/null || true
wait "$zolp" 2>/dev/null || true
way_out key
way_out click

[ "$fails" -eq 0 ] && echo "all well" || { echo "$fails check(s) failed"; exit 1; }
