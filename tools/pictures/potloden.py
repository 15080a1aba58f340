#!/usr/bin/env python3
"""Writes the four rating pencils (red, green, yellow, blue) from one drawing.

The pencils lie on one spot and the front-most visible one must hide the others completely, so
they share every coordinate of their outline and differ only in their paint. Run it from anywhere:

    python3 tools/pictures/potloden.py

It writes assets/common/potlood<kleur>.svg; change this script, not the files.
"""
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets" / "common"

# name, English word for the comment, then paint: main, light upper facet, dark lower facet, point.
KLEUREN = [
    ("rood", "Red", "#e8322a", "#ff7466", "#b01c14", "#c0160d"),
    ("groen", "Green", "#2eb84a", "#74e082", "#1a7e2e", "#16802a"),
    ("geel", "Yellow", "#ffd21f", "#fff08a", "#d9a300", "#e09c00"),
    ("blauw", "Blue", "#2f6fe0", "#74a4ff", "#1a46a8", "#1a48b8"),
]

# 220 x 41 pixels. Every straight horizontal or vertical edge lies on a whole pixel: the 1-pixel
# outline runs along half-pixel coordinates. The body runs from x 44 to 219 and y 4 to 37, its
# middle facet (y 12 to 29) carries the rating text; the sharpened point reaches x 1 at y 20.5.
SJABLOON = """<?xml version="1.0" encoding="UTF-8"?>
<!-- {woord} pencil lying with its sharpened point to the left (a rating pencil). -->
<!-- Written by tools/pictures/potloden.py: change the script, not this file. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"
     width="220" height="41" viewBox="0 0 220 41">
  <!-- sharpened wood: light above the middle, shaded below -->
  <path d="M1.5 20.5L44.5 4.5V20.5Z" fill="#f7d39e"/>
  <path d="M1.5 20.5L44.5 20.5V36.5Z" fill="#e2b072"/>
  <!-- the coloured core at the point -->
  <path d="M1.5 20.5L14 15.85V25.15Z" fill="{punt}"/>
  <!-- painted body: three facets -->
  <rect x="44" y="4" width="175" height="8" fill="{licht}"/>
  <rect x="44" y="12" width="175" height="17" fill="{hoofd}"/>
  <rect x="44" y="29" width="175" height="8" fill="{donker}"/>
  <!-- the paint ends in scallops on the wood -->
  <path d="M44.5 4.5Q38 8.25 44.5 12Q38 16.25 44.5 20.5Q38 24.75 44.5 29Q38 32.75 44.5 36.5Z"
        fill="{hoofd}" stroke="{donker}" stroke-width="1" stroke-linejoin="round"/>
  <!-- a shine along the upper facet -->
  <rect x="50" y="7" width="156" height="2" fill="#ffffff" fill-opacity="0.45"/>
  <!-- end cap -->
  <rect x="211" y="4" width="8" height="33" fill="{donker}"/>
  <rect x="211" y="4" width="1" height="33" fill="#ffffff" fill-opacity="0.6"/>
  <!-- one outline for all four pencils -->
  <path d="M1.5 20.5L44.5 4.5H216.5Q218.5 4.5 218.5 6.5V34.5Q218.5 36.5 216.5 36.5H44.5Z"
        fill="none" stroke="#2b2118" stroke-width="1" stroke-linejoin="round"/>
</svg>
"""


def main():
    ASSETS.mkdir(parents=True, exist_ok=True)
    for naam, woord, hoofd, licht, donker, punt in KLEUREN:
        pad = ASSETS / f"potlood{naam}.svg"
        pad.write_text(SJABLOON.format(woord=woord, hoofd=hoofd, licht=licht, donker=donker, punt=punt),
                       encoding="utf-8")
        print(pad)


if __name__ == "__main__":
    main()
