/*
 * Draws the digits of each exchange window's sum and derives the two numbers, the result and the
 * step amounts from them. Digits come from trekGetal and trekPaar on the given random source. Each
 * trekTE function chooses its ranges and pair rules, then passes the five digits to somTE for the
 * arithmetic. trekSomT computes the matching fields for tens-only sums itself.
 */
#include "sommen.h"

#include "common/random.h"

#include <tuple>

namespace zolp::wissel {

namespace {

constexpr Trek Cijfer{9, 1};   // 1..9
constexpr Trek Cijfer8{8, 1};  // 1..8

// When adding, the pair must reach at least 11 so the rest after the step is at least 1: 7 + 4
// gives bijTien 30 and restT 4 - 3 = 1.
bool kruistBij(int a, int b) { return a + b >= 11; }
bool kleiner(int a, int b) { return a < b; }

}  // namespace

SomT trekSomT(RandomSource& r, int vastHonderdtal, bool plus) {
    SomT s{};
    s.honderdtal = vastHonderdtal < 0 ? trekGetal(r, 8, 1) : vastHonderdtal;
    std::tie(s.tiental1, s.tiental2) =
        trekPaar(r, Cijfer, Cijfer, [plus](int a, int b) { return plus ? kruistBij(a, b) : kleiner(a, b); });
    s.getal1 = 100 * s.honderdtal + 10 * s.tiental1;
    s.getal2 = 10 * s.tiental2;
    // When adding, the step fills up to the next hundred (t1 = 6 gives 40); when subtracting, it
    // takes the t1 tens away down to the hundred (160 - 60 = 100).
    s.bijTien = plus ? 100 - 10 * s.tiental1 : 10 * s.tiental1;
    s.restT = s.tiental2 - s.bijTien / 10;
    s.uitkomst = plus ? s.getal1 + s.getal2 : s.getal1 - s.getal2;
    return s;
}

SomTE somTE(int h, int t1, int t2, int e1, int e2, bool plus) {
    SomTE s{h, t1, t2, e1, e2, 0, 0, 0, 0, 0, 0, 0};
    s.getal1 = 100 * h + 10 * t1 + e1;
    s.getal2 = 10 * t2 + e2;
    s.bijTien = plus ? 100 - 10 * t1 : 10 * t1;
    s.restT = t2 - s.bijTien / 10;
    // For 259 + 77: bijEen 10 - 9 = 1, restE 7 - 1 = 6, bijTien 50, restT 2, uitkomst 336.
    s.bijEen = plus ? 10 - e1 : e1;
    s.restE = e2 - s.bijEen;
    s.uitkomst = plus ? s.getal1 + s.getal2 : s.getal1 - s.getal2;
    return s;
}

SomTE trekTEbij(RandomSource& r) {
    const int h = trekGetal(r, 8, 1);
    const auto [t1, t2] = trekPaar(r, Cijfer, Cijfer, kruistBij);
    const auto [e1, e2] = trekPaar(r, Cijfer, Cijfer, kruistBij);
    return somTE(h, t1, t2, e1, e2, true);
}

SomTE trekTEbij2(RandomSource& r) {
    const auto [t1, t2] = trekPaar(r, Cijfer, Cijfer, kruistBij);
    const auto [e1, e2] = trekPaar(r, Cijfer, Cijfer, kruistBij);
    return somTE(0, t1, t2, e1, e2, true);
}

SomTE trekTEbij2a(RandomSource& r) {
    // Tens adding to at most 8 never reach the hundred, so restT is negative: 2 and 1 give bijTien
    // 80 and restT -7.
    const auto [t1, t2] = trekPaar(r, Cijfer, Cijfer, [](int a, int b) { return a + b <= 8; });
    const auto [e1, e2] = trekPaar(r, Cijfer, Cijfer, kruistBij);
    return somTE(0, t1, t2, e1, e2, true);
}

SomTE trekTEbij1(RandomSource& r) {
    const auto [e1, e2] = trekPaar(r, Cijfer, Cijfer, kruistBij);
    return somTE(0, 0, 0, e1, e2, true);
}

SomTE trekTEaf(RandomSource& r) {
    // Each digit once; a pair that does not go down is not drawn again but replaced by a fixed one.
    const int h = trekGetal(r, Cijfer8.n, Cijfer8.k);
    int t1 = trekGetal(r, Cijfer8.n, Cijfer8.k);
    int t2 = trekGetal(r, Cijfer8.n, Cijfer8.k);
    int e1 = trekGetal(r, Cijfer8.n, Cijfer8.k);
    int e2 = trekGetal(r, Cijfer8.n, Cijfer8.k);
    // A pair that fails is replaced rather than drawn again, so exactly five digits are taken from
    // the source.
    if (t1 >= t2) std::tie(t1, t2) = std::pair(5, 8);
    if (e1 >= e2) std::tie(e1, e2) = std::pair(3, 6);
    return somTE(h, t1, t2, e1, e2, false);
}

SomTE trekTEaf2(RandomSource& r) {
    const auto [t1, t2] = trekPaar(r, Cijfer, Cijfer, kleiner);
    const auto [e1, e2] = trekPaar(r, Cijfer, Cijfer, kleiner);
    return somTE(1, t1, t2, e1, e2, false);
}

SomTE trekTEafb(RandomSource& r) {
    const auto [t1, t2] = trekPaar(r, Cijfer, Cijfer, [](int a, int b) { return a > b; });
    const auto [e1, e2] = trekPaar(r, Cijfer, Cijfer, kleiner);
    return somTE(0, t1, t2, e1, e2, false);
}

SomTE trekTEaf1(RandomSource& r) {
    const auto [e1, e2] = trekPaar(r, Cijfer, Cijfer, kleiner);
    return somTE(0, 1, 0, e1, e2, false);
}

}  // namespace zolp::wissel
