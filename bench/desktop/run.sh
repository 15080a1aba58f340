#!/usr/bin/env bash
# The windows on a real desktop: the program under Xvfb with a window manager, as a child would use
# it (see checks.sh for each check).
# - Placement: each window's outer rectangle (the window manager's frame included) against the
#   centring rule Left = (screen width - outer width) / 2, Top = (screen height - outer height) / 2,
#   within a pixel; also when the window is opened again after the child moved it away (by its
#   title bar, or with Alt and the mouse where it has none).
# - The out-of-use frame stays behind and keeps no keyboard: after clicks on its background and its
#   menu bar, the exercise is still the top window and the active one, and Enter still presses its
#   focused button; a click on the frame beside a drill leaves the drill active.
# - No window is lost: the exercise, minimised by the window manager, is back at once.
# - The way out, by the keyboard and by the mouse: the main menu hides without falling behind the
#   frame, after STOP the frame with the closing window is active, Ctrl+S works without a click
#   (twice), and the program ends on time.
#
#   bash bench/desktop/run.sh [build-dir] [window manager ... | all]
#
# The window managers: openbox (the default), metacity, xfwm4, icewm, kwin_x11 and mutter; "all"
# runs the checks under each in turn and ends with a line per window manager.
set -euo pipefail
here=$(dirname "$0")
bash "$here/../startup/needs.sh"
build=${1:-build}
shift || true
program="$build/src/zolp"
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
wms=("$@")
[ ${#wms[@]} -eq 0 ] && wms=(openbox)
[ "${wms[0]}" = all ] && wms=(openbox metacity xfwm4 icewm kwin_x11 mutter)

outcome=()
for wm in "${wms[@]}"; do
    [ ${#wms[@]} -gt 1 ] && echo "== $wm"
    if bash "$here/../startup/desktop.sh" --wm "$wm" bash "$here/checks.sh" "$program"; then outcome+=("$wm: all well")
    else outcome+=("$wm: FAILED"); fi
done
if [ ${#wms[@]} -gt 1 ]; then
    echo "=="
    printf '%s\n' "${outcome[@]}"
fi
! printf '%s\n' "${outcome[@]}" | grep -q FAILED
