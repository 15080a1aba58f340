#!/usr/bin/env bash
# Installs what the benchmarks that watch the program from outside need, if any of it is missing:
# Xvfb, the openbox window manager, xprop and xdotool, and the Xlib extensions the watcher is built
# with.
set -euo pipefail
exec bash "$(dirname "$0")/../../scripts/setup.sh" openbox x11-utils xdotool libx11-dev libxext-dev libxdamage-dev \
    libxtst-dev
