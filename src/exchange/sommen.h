#pragma once
// The sums of the twelve exchange windows: each draw is a plain function of a random source, so it
// can be run over its whole input space without a window, and the window lays out what it gives.
namespace zolp {
class RandomSource;
}

namespace zolp::wissel {

// A tens-only sum: the hundreds digit (drawn or fixed), the tens digits as a pair that crosses the
// hundred (addition: t1 + t2 >= 11; subtraction: t1 < t2), and what the steps need of them.
struct SomT {
    int honderdtal, tiental1, tiental2;
    int getal1, getal2;
    int bijTien;  // the step to the hundred
    int restT;    // the tens left after it
    int uitkomst;
};
SomT trekSomT(RandomSource& r, int honderdtal, bool optellen);

// A tens-and-ones sum: five digits and the amounts of the steps.
struct SomTE {
    int honderdtal, tiental1, tiental2, eenheid1, eenheid2;
    int getal1, getal2;
    int bijTien;  // the step to the hundred
    int restT;    // the tens left after it (negative in the windows without a hundred: never shown)
    int bijEen;   // the step to the ten
    int restE;    // the ones left after it
    int uitkomst;
};
// The numbers and amounts that follow from the five digits.
SomTE somTE(int honderdtal, int tiental1, int tiental2, int eenheid1, int eenheid2, bool optellen);

// One draw per window; digits are drawn in this order: hundreds, the tens pair, the ones pair.
SomTE trekTEbij(RandomSource& r);    // 259 + 77: hundreds 1..8; tens and ones pairs each add up to 11..18
SomTE trekTEbij2(RandomSource& r);   // 89 + 56: the same without hundreds
SomTE trekTEbij2a(RandomSource& r);  // 29 + 15: tens adding up to at most 8, ones to 11..18
SomTE trekTEbij1(RandomSource& r);   // 5 + 8: ones adding up to 11..18
SomTE trekTEaf(RandomSource& r);     // 255 - 87: five digits 1..8 drawn once; a failing pair is replaced
SomTE trekTEaf2(RandomSource& r);    // 154 - 76: one hundred; t1 < t2 and e1 < e2, drawn again until so
SomTE trekTEafb(RandomSource& r);    // 41 - 16: t1 > t2, e1 < e2
SomTE trekTEaf1(RandomSource& r);    // 12 - 7: one ten; e1 < e2

}  // namespace zolp::wissel
