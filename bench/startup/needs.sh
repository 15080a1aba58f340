#!/usr/bin/env bash
# Installs what the benchmarks that watch the program from outside need, if any of it is missing:
# Xvfb, the openbox window manager, xprop, and the Xlib extensions the watcher is built with.
set -euo pipefail
packages=(xvfb openbox x11-utils libx11-dev libxext-dev libxdamage-dev libxtst-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
