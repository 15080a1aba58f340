#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its tools need, if any are missing.
# Further packages (a benchmark's or a tool's) may be named as arguments.
#   bash scripts/setup.sh [package ...]
set -euo pipefail

# The program's own start-up is tested on X11 (Xvfb, looked at with x11-utils) and on Wayland
# (weston, with Qt's Wayland platform) as well as offscreen.
packages=(g++ cmake ninja-build clang-format qt6-base-dev qt6-svg-dev libgl-dev
          xvfb xauth x11-utils weston qt6-wayland fonts-liberation2 fonts-comic-neue "$@")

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
