/*
 * Draws a random sum for a number-line window and turns it into the numbers each step of the board
 * shows. trekSom reseeds the source, then fills a Som: within 20 two one-digit numbers, otherwise
 * a tens (and hundreds) digit plus a one-digit pair for the units. getallen reads that sum forward
 * for addition and backward for subtraction.
 */
#include "sommen.h"

#include <tuple>

namespace zolp::draad {

Som trekSom(RandomSource& bron, Familie familie, bool optellen) {
    bron.reseed();
    Som s;
    // The tens (and hundreds) digit stays at most 8, so the ten that is crossed is never a hundred.
    if (familie == Familie::Driecijferig) {
        s.honderdtal = trekGetal(bron, 8, 1);
        s.honderdtallen = s.honderdtal * 100;
    }
    if (familie != Familie::Tot20) {
        s.tiental = trekGetal(bron, 8, 1);
        s.tientallen = s.tiental * 10;
    }
    // The condition given to trekPaar is a + b ≥ 11: 4 + 6 fails, 4 + 7 passes.
    const auto overTien = [](int a, int b) { return a + b >= 11; };
    if (familie == Familie::Tot20) {
        std::tie(s.getal1, s.getal2) = trekPaar(bron, {9, 1}, {9, 1}, overTien);
        s.som = s.getal1 + s.getal2;
        s.tot10 = optellen ? 10 - s.getal1 : s.som - 10;
        return s;
    }
    // For 47 + 6: eenheid 7, plaats 13 on a wire starting at 40, aanvulling 3, som 53.
    std::tie(s.eenheid, s.getal2) = trekPaar(bron, {9, 1}, {9, 1}, overTien);
    s.getal1 = s.honderdtallen + s.tientallen + s.eenheid;
    s.plaats = s.eenheid + s.getal2;
    s.aanvulling = 10 - s.eenheid;
    s.som = s.getal1 + s.getal2;
    return s;
}

int lijnBasis(const Som& s, Familie familie) {
    switch (familie) {
    case Familie::Tot20: return 0;
    case Familie::Tweecijferig: return s.tientallen;
    case Familie::Driecijferig: return s.honderdtallen + s.tientallen;
    }
    return 0;
}

// Subtraction runs backward: 53 − 6 starts at plaats 13, takes 6 − 3 = 3 to reach 10, then the
// rest, aanvulling 3, to eenheid 7.
Getallen getallen(const Som& s, Familie familie, bool optellen) {
    Getallen g{};
    g.tweede = s.getal2;
    g.eerste = optellen ? s.getal1 : s.som;
    g.uitkomst = optellen ? s.som : s.getal1;
    if (familie == Familie::Tot20) {
        g.start = optellen ? s.getal1 : s.som;
        g.naarTien = s.tot10;
        g.eind = optellen ? s.som : s.getal1;
        g.rest = s.getal2 - s.tot10;
    } else if (optellen) {
        g.start = s.eenheid;
        g.naarTien = s.aanvulling;
        g.eind = s.plaats;
        g.rest = s.getal2 - s.aanvulling;
    } else {
        g.start = s.plaats;
        g.naarTien = s.getal2 - s.aanvulling;
        g.eind = s.eenheid;
        g.rest = s.aanvulling;
    }
    return g;
}

}  // namespace zolp::draad
