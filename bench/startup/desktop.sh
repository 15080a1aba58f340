#!/usr/bin/env bash
# Runs a command on a desktop of its own: Xvfb (1024 x 768, 24 bits) with a window manager and a
# session bus, as a person's screen would be; everything is ended afterwards.
#
#   bash bench/startup/desktop.sh [--wm <window manager>] <command> [arguments...]
#
# The window managers: openbox (the default), metacity, xfwm4, icewm, kwin_x11 (KDE Plasma's on X11)
# and mutter (GNOME's, as an X11 window manager). The one asked for is installed if it is missing.
set -euo pipefail
wm=openbox
if [ "${1:-}" = --wm ]; then wm=$2; shift 2; fi
case $wm in
openbox | metacity | xfwm4 | icewm) package=$wm start=("$wm") ;;
kwin_x11) package=kwin-x11 start=(kwin_x11) ;;
mutter) package=mutter start=(mutter --x11 --replace) ;;
*) echo "desktop.sh: no window manager '$wm' (openbox, metacity, xfwm4, icewm, kwin_x11, mutter)" >&2; exit 2 ;;
esac
bash "$(dirname "$0")/../../scripts/setup.sh" "$package" dbus-daemon x11-utils >&2
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$fifo"
rm -f "$fifo"
export DISPLAY=:$number
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# Several of them want a session bus (kwin_x11 and mutter do not start without one).
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:path=$XDG_RUNTIME_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
buspid=${bus##*$'\n'}
"${start[@]}" >/dev/null 2>&1 &
wm_pid=$!
trap 'kill $wm_pid 2>/dev/null || true; wait $wm_pid 2>/dev/null || true; kill $buspid $xvfb 2>/dev/null || true
      wait $xvfb 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The window manager is ready once it has set up its supporting window on the root; kwin_x11 takes
# seconds.
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 $wm_pid 2>/dev/null || { echo "desktop.sh: $wm did not start" >&2; exit 2; }
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || { echo "desktop.sh: $wm is not ready" >&2; exit 2; }
"$@"
