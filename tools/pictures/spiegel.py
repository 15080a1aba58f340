#!/usr/bin/env python3
"""Writes the left-facing birds as mirror images of the right-facing ones.

The subtraction windows show the same birds as the addition windows, facing the other way. Only
the right-facing files are drawn by hand; this script mirrors them, so the two can never drift
apart. Run it after changing a right-facing bird:

    python3 tools/pictures/spiegel.py
"""
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets" / "common"

# source, mirrored file, the mirrored file's description
SPIEGELS = [
    ("vogel.svg", "vogellinks.svg",
     "Perched bird facing left: the swallow of vogel.svg, mirrored."),
    ("vliegvogel.svg", "vliegvogellinks.svg",
     "Flying bird, flying left: the swallow of vliegvogel.svg, mirrored."),
]


def spiegel(tekst: str, beschrijving: str, bron: str) -> str:
    svg = re.search(r"<svg\b[^>]*>", tekst)
    breedte = re.search(r'\bwidth="([0-9.]+)"', svg.group(0)) if svg else None
    if not breedte or "</svg>" not in tekst:
        raise SystemExit(f"{bron}: no <svg> element with a width")
    einde = tekst.rindex("</svg>")
    kop = tekst[:svg.start()]
    # The first comment says what the picture shows; the mirror gets its own.
    kop, n = re.subn(r"<!--.*?-->", f"<!-- {beschrijving} -->", kop, count=1, flags=re.S)
    if n != 1:
        raise SystemExit(f"{bron}: no description comment before <svg>")
    kop += f"<!-- Written by tools/pictures/spiegel.py from {bron}: change that file, not this one. -->\n"
    binnen = "\n".join("  " + regel if regel.strip() else regel
                       for regel in tekst[svg.end():einde].strip("\n").split("\n"))
    return (kop + svg.group(0)
            + f'\n  <g transform="matrix(-1 0 0 1 {breedte.group(1)} 0)">\n'
            + binnen.rstrip() + "\n  </g>\n</svg>\n")


def main():
    for bron, doel, beschrijving in SPIEGELS:
        tekst = (ASSETS / bron).read_text(encoding="utf-8")
        (ASSETS / doel).write_text(spiegel(tekst, beschrijving, bron), encoding="utf-8")
        print(ASSETS / doel)


if __name__ == "__main__":
    main()
