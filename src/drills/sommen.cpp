#include "sommen.h"

#include <array>
#include <span>

namespace zolp::drills {

namespace {

// ---------------------------------------------------------------------------------------------
// Redraw tests, written in the tables the way the rules read: `T1 + T2 >= 4 || T1 <= T2` means
// "the tens pair is drawn again while T1 + T2 >= 4 or T1 <= T2". The parts of a test are tested
// in the order written. A malformed table entry is not a constant expression, so it fails to
// compile.

void tabelFout(const char*) {}  // not constexpr: reaching it while the tables compile is an error

constexpr void eis(bool goed, const char* wat) {
    if (!goed) tabelFout(wat);
}

enum class Plaats : quint8 { honderdtal, tiental, eenheid };

// H1 .. E2: the digit of the first number in a place (H1, T1, E1) or the place's second digit.
struct Cijfer {
    Plaats plaats;
    bool tweede;
};
constexpr Cijfer H1{Plaats::honderdtal, false}, H2{Plaats::honderdtal, true};
constexpr Cijfer T1{Plaats::tiental, false}, T2{Plaats::tiental, true};
constexpr Cijfer E1{Plaats::eenheid, false}, E2{Plaats::eenheid, true};

// What one comparison looks at, with a the place's first digit and b its second.
enum class Term : quint8 { a, b, som, verschil };  // a, b, a + b, a - b

struct Deel {  // term >= grens, or term <= grens
    Plaats plaats;
    Term term;
    bool minstens;
    int grens;

    constexpr bool houdt(int a, int b) const {
        const int w = term == Term::a ? a : term == Term::b ? b : term == Term::som ? a + b : a - b;
        return minstens ? w >= grens : w <= grens;
    }
    constexpr bool leest(bool tweede) const { return tweede ? term != Term::a : term != Term::b; }
};

struct Toets {  // up to two comparisons joined by "or"; no comparison: never drawn again
    std::array<Deel, 2> delen{};
    int aantal = 0;

    constexpr Toets() = default;
    constexpr Toets(Deel d) : delen{d, d}, aantal(1) {}
    constexpr bool houdt(int a, int b) const {
        for (int i = 0; i < aantal; ++i)
            if (delen[i].houdt(a, b)) return true;
        return false;
    }
};

constexpr Toets operator||(Toets t, Deel d) {
    eis(t.aantal == 1, "a test has at most two parts");
    t.delen[1] = d;
    t.aantal = 2;
    return t;
}

struct Som {  // H1 + H2, T1 + T2, E1 + E2
    Plaats plaats;
};
struct Plus {  // H2 + 1
    Cijfer cijfer;
    int d;
};

constexpr Som operator+(Cijfer x, Cijfer y) {
    eis(!x.tweede && y.tweede && x.plaats == y.plaats, "a sum is the two digits of one place");
    return {x.plaats};
}
constexpr Plus operator+(Cijfer c, int d) { return {c, d}; }
constexpr Deel operator>=(Som s, int g) { return {s.plaats, Term::som, true, g}; }
constexpr Deel operator<=(Som s, int g) { return {s.plaats, Term::som, false, g}; }
constexpr Deel operator>=(Cijfer c, int g) { return {c.plaats, c.tweede ? Term::b : Term::a, true, g}; }
constexpr Deel operator<=(Cijfer c, int g) { return {c.plaats, c.tweede ? Term::b : Term::a, false, g}; }
constexpr Deel operator<=(Cijfer x, Plus y) {  // x <= y + d, that is a - b <= d
    eis(!x.tweede && y.cijfer.tweede && x.plaats == y.cijfer.plaats, "compare the first digit with the second");
    return {x.plaats, Term::verschil, false, y.d};
}
constexpr Deel operator<=(Cijfer x, Cijfer y) { return x <= y + 0; }
constexpr Deel operator>=(Cijfer x, Cijfer y) {
    eis(!x.tweede && y.tweede && x.plaats == y.plaats, "compare the first digit with the second");
    return {x.plaats, Term::verschil, true, 0};
}

// ---------------------------------------------------------------------------------------------
// How one place is drawn.

// The kinds of draw: trekGetal(n, k) gives k to k + n - 1.
constexpr Trek van1tot9{9, 1};
constexpr Trek van0tot8{9, 0};
constexpr Trek van0tot4{5, 0};

enum class Bron : quint8 { blijft, vast, getrokken };  // left as it is, set to a value, drawn

struct CijferBron {
    Bron bron = Bron::blijft;
    int waarde = 0;  // the value of a set digit
};

struct PlaatsRegel {
    Plaats plaats = Plaats::eenheid;
    CijferBron eerste, tweede;
    Trek trek{1, 0};  // of the drawn digits
    Toets opnieuw;    // drawn again while this holds
    // The test worked out for every pair of digits 0..9, [10 * a + b], so that a redraw costs a
    // look-up; filled by the builders below.
    std::array<bool, 100> weer{};

    constexpr bool gebruikt() const { return eerste.bron != Bron::blijft || tweede.bron != Bron::blijft; }
    constexpr PlaatsRegel uitgewerkt() const {
        PlaatsRegel r = *this;
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b) r.weer[size_t(10 * a + b)] = opnieuw.houdt(a, b);
        return r;
    }

    // The place's second digit set to a value before the draw (H2 = 1 while H1 is drawn alone).
    constexpr PlaatsRegel met(Cijfer c, int waarde) const {
        eis(c.tweede && c.plaats == plaats && tweede.bron == Bron::blijft, "met: the second digit of this place");
        PlaatsRegel r = *this;
        r.tweede = {Bron::vast, waarde};
        return r.uitgewerkt();
    }
    // The place's second digit drawn alone, without a test, beside a set first digit.
    constexpr PlaatsRegel met(Cijfer c, Trek t) const {
        eis(c.tweede && c.plaats == plaats && eerste.bron == Bron::vast, "met: beside a set first digit");
        PlaatsRegel r = *this;
        r.tweede = {Bron::getrokken, 0};
        r.trek = t;
        return r.uitgewerkt();
    }
};

// Nothing in this place is drawn or set; its fields keep what they held.
constexpr PlaatsRegel geen{};

// Both digits drawn, and drawn again together while the test holds.
constexpr PlaatsRegel paar(Trek t, Toets opnieuw) {
    return PlaatsRegel{opnieuw.delen[0].plaats, {Bron::getrokken, 0}, {Bron::getrokken, 0}, t, opnieuw}.uitgewerkt();
}
// The first digit drawn alone, and again while the test holds; the second left as it is unless
// `met` sets it.
constexpr PlaatsRegel alleen(Trek t, Toets opnieuw) {
    return PlaatsRegel{opnieuw.delen[0].plaats, {Bron::getrokken, 0}, {}, t, opnieuw}.uitgewerkt();
}
// The first digit set, not drawn.
constexpr PlaatsRegel zet(Cijfer c, int waarde) {
    eis(!c.tweede, "zet: the first digit of a place");
    return PlaatsRegel{c.plaats, {Bron::vast, waarde}, {}, {1, 0}, {}}.uitgewerkt();
}

// The second number: the sum of these second digits' place values (E2, 10·T2, or 10·T2 + E2).
struct Getal2 {
    bool tiental2, eenheid2;
};
constexpr Getal2 getal2(Cijfer c) {
    eis(c.tweede && c.plaats != Plaats::honderdtal, "getal2 of T2 and E2");
    return {c.plaats == Plaats::tiental, c.plaats == Plaats::eenheid};
}
constexpr Getal2 getal2(Cijfer t, Cijfer e) {
    eis(t.tweede && t.plaats == Plaats::tiental && e.tweede && e.plaats == Plaats::eenheid, "getal2(T2, E2)");
    return {true, true};
}

// One range: its three places, drawn in this order, and its second number. The first number is
// made of every first digit the range draws or sets (100·H1 + 10·T1 + E1, or what of it is used).
struct Bereik {
    PlaatsRegel honderdtal, tiental, eenheid;
    Getal2 tweede;
};

// ---------------------------------------------------------------------------------------------
// The ranges of the six windows, by Index.

// frmtraining40, addition; only "tot 20" can be chosen. In the locked ranges both numbers have
// tens and ones and nothing is carried.
constexpr PlaatsRegel eenhedenZonderOnthouden = paar(van0tot8, E1 + E2 >= 10);
constexpr Bereik training40[] = {
    /* 0 "tot 20"  */ {geen, geen, paar(van1tot9, E1 + E2 <= 10), getal2(E2)},
    /* 1 "tot 30"  */ {geen, paar(van0tot8, T1 + T2 >= 3), eenhedenZonderOnthouden, getal2(T2, E2)},
    /* 2 "tot 40"  */ {geen, paar(van0tot8, T1 + T2 >= 4), eenhedenZonderOnthouden, getal2(T2, E2)},
    /* 3 "tot 50"  */ {geen, paar(van0tot8, T1 + T2 >= 5), eenhedenZonderOnthouden, getal2(T2, E2)},
    /* 4 "tot 60"  */ {geen, geen, zet(E1, 5).met(E2, van0tot4), getal2(E2)},
    /* 5 "tot 70"  */ {geen, paar(van0tot8, T1 + T2 >= 7), eenhedenZonderOnthouden, getal2(T2, E2)},
    /* 6 "tot 80"  */ {geen, paar(van0tot8, T1 + T2 >= 8), eenhedenZonderOnthouden, getal2(T2, E2)},
    /* 7 "tot 90"  */ {geen, paar(van0tot8, T1 + T2 >= 9), eenhedenZonderOnthouden, getal2(T2, E2)},
    /* 8 "tot 100" */ {geen, paar(van0tot8, T1 + T2 >= 10), eenhedenZonderOnthouden, getal2(T2, E2)},
};

// frmtrainingmin20, subtraction; only "tot 20" can be chosen. The locked ranges take a digit from
// the ones without borrowing.
//
// "tot 30", here and in frmtrainingmin100: the tens rule of the ranges beside it would read
// `T1 + T2 >= 3 || T1 <= T2`, which every pair of digits 1..9 meets, so the draw would never end.
// T1 is drawn alone instead, 1 or 2 with equal chance (first numbers 12 to 28), and T2 is 0;
// every answer stays below 30.
constexpr PlaatsRegel eenhedenZonderLenen = paar(van1tot9, E1 + E2 >= 10 || E1 <= E2);
constexpr Bereik trainingmin20[] = {
    /* 0 "tot 20"  */ {geen, zet(T1, 1), paar(van1tot9, E1 + E2 <= 10 || E1 >= E2), getal2(E2)},
    /* 1 "tot 30"  */ {geen, alleen(van1tot9, T1 >= 3).met(T2, 0), eenhedenZonderLenen, getal2(E2)},
    /* 2 "tot 40"  */ {geen, paar(van1tot9, T1 + T2 >= 4 || T1 <= T2), eenhedenZonderLenen, getal2(E2)},
    /* 3 "tot 50"  */ {geen, paar(van1tot9, T1 + T2 >= 5 || T1 <= T2), eenhedenZonderLenen, getal2(E2)},
    /* 4 "tot 60"  */ {geen, paar(van1tot9, T1 + T2 >= 6 || T1 <= T2), eenhedenZonderLenen, getal2(E2)},
    /* 5 "tot 70"  */ {geen, paar(van1tot9, T1 + T2 >= 7 || T1 <= T2), eenhedenZonderLenen, getal2(E2)},
    /* 6 "tot 80"  */ {geen, paar(van1tot9, T1 + T2 >= 8 || T1 <= T2), eenhedenZonderLenen, getal2(E2)},
    /* 7 "tot 90"  */ {geen, paar(van1tot9, T1 + T2 >= 9 || T1 <= T2), eenhedenZonderLenen, getal2(E2)},
    /* 8 "tot 100" */ {geen, paar(van1tot9, T1 + T2 >= 10 || T1 <= T2), eenhedenZonderLenen, getal2(E2)},
};

// frmtraining100, addition: a number plus a digit, carrying at the ones. T2 only shapes T1.
constexpr PlaatsRegel eenhedenOnthouden = paar(van1tot9, E1 + E2 <= 10);
constexpr Bereik training100[] = {
    /* 0 "tot 20"  */ {geen, zet(T1, 0).met(T2, 0), paar(van0tot8, E1 + E2 <= 10), getal2(E2)},
    /* 1 "tot 30"  */ {geen, paar(van1tot9, T1 + T2 >= 3), eenhedenOnthouden, getal2(E2)},
    /* 2 "tot 40"  */ {geen, paar(van1tot9, T1 + T2 >= 4), eenhedenOnthouden, getal2(E2)},
    /* 3 "tot 50"  */ {geen, paar(van1tot9, T1 + T2 >= 5), eenhedenOnthouden, getal2(E2)},
    /* 4 "tot 60"  */ {geen, paar(van1tot9, T1 + T2 >= 6), eenhedenOnthouden, getal2(E2)},
    /* 5 "tot 70"  */ {geen, paar(van1tot9, T1 + T2 >= 7), eenhedenOnthouden, getal2(E2)},
    /* 6 "tot 80"  */ {geen, paar(van1tot9, T1 + T2 >= 8), eenhedenOnthouden, getal2(E2)},
    /* 7 "tot 90"  */ {geen, paar(van1tot9, T1 + T2 >= 9), eenhedenOnthouden, getal2(E2)},
    /* 8 "tot 100" */ {geen, paar(van1tot9, T1 + T2 >= 10), eenhedenOnthouden, getal2(E2)},
};

// frmtrainingmin100, subtraction: a number minus a digit, borrowing at the ones. "tot 30": see
// frmtrainingmin20.
constexpr PlaatsRegel eenhedenLenen = paar(van1tot9, E1 + E2 <= 10 || E1 >= E2);
constexpr Bereik trainingmin100[] = {
    /* 0 "tot 20"  */ {geen, zet(T1, 1).met(T2, 0), eenhedenLenen, getal2(E2)},
    /* 1 "tot 30"  */ {geen, alleen(van1tot9, T1 >= 3).met(T2, 0), eenhedenLenen, getal2(E2)},
    /* 2 "tot 40"  */ {geen, paar(van1tot9, T1 + T2 >= 4 || T1 <= T2), eenhedenLenen, getal2(E2)},
    /* 3 "tot 50"  */ {geen, paar(van1tot9, T1 + T2 >= 5 || T1 <= T2), eenhedenLenen, getal2(E2)},
    /* 4 "tot 60"  */ {geen, paar(van1tot9, T1 + T2 >= 6 || T1 <= T2), eenhedenLenen, getal2(E2)},
    /* 5 "tot 70"  */ {geen, paar(van1tot9, T1 + T2 >= 7 || T1 <= T2), eenhedenLenen, getal2(E2)},
    /* 6 "tot 80"  */ {geen, paar(van1tot9, T1 + T2 >= 8 || T1 <= T2), eenhedenLenen, getal2(E2)},
    /* 7 "tot 90"  */ {geen, paar(van1tot9, T1 + T2 >= 9 || T1 <= T2), eenhedenLenen, getal2(E2)},
    /* 8 "tot 100" */ {geen, paar(van1tot9, T1 + T2 >= 10 || T1 <= T2), eenhedenLenen, getal2(E2)},
};

// frmtraining1000, addition. Row 1 adds a digit and carries at the ones, row 2 adds a multiple of
// ten and carries at the tens. The hundreds pair keeps H1 + H2 below the range's hundreds.
constexpr PlaatsRegel tientallenPlus1 = paar(van1tot9, T1 + T2 >= 9);
constexpr PlaatsRegel eenhedenPlus1 = paar(van1tot9, E1 + E2 <= 10 || E1 >= E2);
constexpr PlaatsRegel tientallenPlus2 = paar(van1tot9, T1 + T2 <= 10 || T1 >= T2);
constexpr PlaatsRegel eenhedenPlus2 = paar(van1tot9, E1 + E2 >= 10);
constexpr Bereik training1000[] = {
    /* 0 "tot 200"   */ {alleen(van1tot9, H1 >= 2), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 1 "tot 300"   */ {paar(van1tot9, H1 + H2 >= 3), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 2 "tot 400"   */ {paar(van1tot9, H1 + H2 >= 4), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 3 "tot 500"   */ {paar(van1tot9, H1 + H2 >= 5), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 4 "tot 600"   */ {paar(van1tot9, H1 + H2 >= 6), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 5 "tot 700"   */ {paar(van1tot9, H1 + H2 >= 7), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 6 "tot 800"   */ {paar(van1tot9, H1 + H2 >= 8), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 7 "tot 900"   */ {paar(van1tot9, H1 + H2 >= 9), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 8 "tot 1000"  */ {paar(van1tot9, H1 + H2 >= 10), tientallenPlus1, eenhedenPlus1, getal2(E2)},
    /* 9 "tot 200"   */ {zet(H1, 0).met(H2, 0), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 10 "tot 300"  */ {paar(van1tot9, H1 + H2 >= 3), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 11 "tot 400"  */ {paar(van1tot9, H1 + H2 >= 4), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 12 "tot 500"  */ {paar(van1tot9, H1 + H2 >= 5), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 13 "tot 600"  */ {paar(van1tot9, H1 + H2 >= 6), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 14 "tot 700"  */ {paar(van1tot9, H1 + H2 >= 7), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 15 "tot 800"  */ {paar(van1tot9, H1 + H2 >= 8), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 16 "tot 900"  */ {paar(van1tot9, H1 + H2 >= 9), tientallenPlus2, eenhedenPlus2, getal2(T2)},
    /* 17 "tot 1000" */ {paar(van1tot9, H1 + H2 >= 10), tientallenPlus2, eenhedenPlus2, getal2(T2)},
};

// frmtrainingmin1000, subtraction. Row 1 takes away a digit and borrows at the ones, row 2 takes
// away a multiple of ten and borrows at the tens. From "tot 500" on the hundreds pair keeps H1 at
// least two above H2 and below the range's hundreds.
constexpr PlaatsRegel tientallenMin1 = paar(van1tot9, T1 + T2 >= 9 || T1 <= T2);
constexpr PlaatsRegel eenhedenMin1 = paar(van1tot9, E1 + E2 <= 10 || E1 >= E2);
constexpr PlaatsRegel tientallenMin2 = paar(van1tot9, T1 + T2 <= 10 || T1 >= T2);
constexpr PlaatsRegel eenhedenMin2 = paar(van1tot9, E1 + E2 >= 10 || E1 <= E2);
constexpr Bereik trainingmin1000[] = {
    /* 0 "tot 200"   */ {alleen(van1tot9, H1 >= 2).met(H2, 0), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 1 "tot 300"   */ {alleen(van1tot9, H1 + H2 >= 3).met(H2, 1), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 2 "tot 400"   */ {alleen(van1tot9, H1 + H2 >= 4).met(H2, 1), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 3 "tot 500"   */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 5), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 4 "tot 600"   */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 6), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 5 "tot 700"   */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 7), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 6 "tot 800"   */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 8), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 7 "tot 900"   */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 9), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 8 "tot 1000"  */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 10), tientallenMin1, eenhedenMin1, getal2(E2)},
    /* 9 "tot 200"   */ {alleen(van1tot9, H1 >= 2).met(H2, 0), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 10 "tot 300"  */ {alleen(van1tot9, H1 >= 3).met(H2, 0), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 11 "tot 400"  */ {alleen(van1tot9, H1 <= 1 || H1 >= 4).met(H2, 1), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 12 "tot 500"  */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 5), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 13 "tot 600"  */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 6), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 14 "tot 700"  */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 7), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 15 "tot 800"  */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 8), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 16 "tot 900"  */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 9), tientallenMin2, eenhedenMin2, getal2(T2)},
    /* 17 "tot 1000" */ {paar(van1tot9, H1 <= H2 + 1 || H1 >= 10), tientallenMin2, eenhedenMin2, getal2(T2)},
};

constexpr std::span<const Bereik> bereiken(Venster v) {
    switch (v) {
    case Venster::frmtraining40: return training40;
    case Venster::frmtrainingmin20: return trainingmin20;
    case Venster::frmtraining100: return training100;
    case Venster::frmtrainingmin100: return trainingmin100;
    case Venster::frmtraining1000: return training1000;
    case Venster::frmtrainingmin1000: return trainingmin1000;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Checked while compiling: every test reads only its own place's digits, and only digits that
// are drawn or set; every digit is 0..9; a test that every digit or pair meets (a draw that never
// ends) is refused.

constexpr bool kanEindigen(const PlaatsRegel& p, Plaats kolom) {
    if (!p.gebruikt()) return true;
    if (p.plaats != kolom) return false;
    for (int i = 0; i < p.opnieuw.aantal; ++i) {
        const Deel& d = p.opnieuw.delen[i];
        if (d.plaats != kolom) return false;
        if (d.leest(false) && p.eerste.bron == Bron::blijft) return false;
        if (d.leest(true) && p.tweede.bron == Bron::blijft) return false;
    }
    const auto van = [&](const CijferBron& c) { return c.bron == Bron::getrokken ? p.trek.k : c.waarde; };
    const auto tot = [&](const CijferBron& c) {
        return c.bron == Bron::getrokken ? p.trek.k + p.trek.n - 1 : c.waarde;
    };
    if (van(p.eerste) < 0 || tot(p.eerste) > 9 || van(p.tweede) < 0 || tot(p.tweede) > 9) return false;  // digits
    for (int a = van(p.eerste); a <= tot(p.eerste); ++a)
        for (int b = van(p.tweede); b <= tot(p.tweede); ++b)
            if (!p.opnieuw.houdt(a, b)) return true;
    return false;
}

constexpr bool tabellenKloppen() {
    for (Venster v : {Venster::frmtraining40, Venster::frmtrainingmin20, Venster::frmtraining100,
                      Venster::frmtrainingmin100, Venster::frmtraining1000, Venster::frmtrainingmin1000}) {
        for (const Bereik& b : bereiken(v)) {
            if (!kanEindigen(b.honderdtal, Plaats::honderdtal) || !kanEindigen(b.tiental, Plaats::tiental) ||
                !kanEindigen(b.eenheid, Plaats::eenheid))
                return false;
            if (b.tweede.tiental2 && b.tiental.tweede.bron == Bron::blijft) return false;
            if (b.tweede.eenheid2 && b.eenheid.tweede.bron == Bron::blijft) return false;
        }
    }
    return std::size(training40) == 9 && std::size(trainingmin20) == 9 && std::size(training100) == 9 &&
           std::size(trainingmin100) == 9 && std::size(training1000) == 18 && std::size(trainingmin1000) == 18;
}
static_assert(tabellenKloppen(), "a range reads a digit it does not have, has a digit outside 0..9, or can never end");

// ---------------------------------------------------------------------------------------------

// Draws one place into its two fields (digits, not yet place values). Returns the redraws.
int trekPlaats(const PlaatsRegel& p, RandomSource& bron, qint16& veld1, qint16& veld2) {
    if (p.eerste.bron == Bron::vast) veld1 = qint16(p.eerste.waarde);
    if (p.tweede.bron == Bron::vast) veld2 = qint16(p.tweede.waarde);
    // Kept in one small struct so that the conditions capture a single reference and the
    // std::function that trekPaar takes needs no allocation.
    struct Stand {
        const std::array<bool, 100>& weer;
        int a, b;
        int opnieuw = 0;
    } s{p.weer, p.eerste.waarde, p.tweede.waarde};
    const bool trekEerste = p.eerste.bron == Bron::getrokken, trekTweede = p.tweede.bron == Bron::getrokken;
    if (trekEerste && trekTweede) {
        const auto [a, b] = trekPaar(bron, p.trek, p.trek, [&s](int a, int b) {
            const bool weer = s.weer[size_t(10 * a + b)];
            s.opnieuw += weer;
            return !weer;
        });
        veld1 = qint16(a);
        veld2 = qint16(b);
    } else if (trekEerste) {
        veld1 = qint16(trekPaar(bron, p.trek, [&s](int a) {
            const bool weer = s.weer[size_t(10 * a + s.b)];
            s.opnieuw += weer;
            return !weer;
        }));
    } else if (trekTweede) {
        veld2 = qint16(trekPaar(bron, p.trek, [&s](int b) {
            const bool weer = s.weer[size_t(10 * s.a + b)];
            s.opnieuw += weer;
            return !weer;
        }));
    }
    return s.opnieuw;
}

// Turns the place's drawn or set digits into place values; returns the first number's part.
int plaatswaarde(const PlaatsRegel& p, int waarde, qint16& veld1, qint16& veld2) {
    if (p.tweede.bron != Bron::blijft) veld2 = qint16(veld2 * waarde);
    if (p.eerste.bron == Bron::blijft) return 0;
    veld1 = qint16(veld1 * waarde);
    return veld1;
}

}  // namespace

int aantalBereiken(Venster venster) { return int(bereiken(venster).size()); }

bool isAftrekking(Venster venster) {
    return venster == Venster::frmtrainingmin20 || venster == Venster::frmtrainingmin100 ||
           venster == Venster::frmtrainingmin1000;
}

qint16 uitkomstVan(Venster venster, qint16 getal1, qint16 getal2) {
    return qint16(isAftrekking(venster) ? getal1 - getal2 : getal1 + getal2);
}

int trekSom(Venster venster, int index, RandomSource& bron, Velden& v) {
    const std::span<const Bereik> tabel = bereiken(venster);
    Q_ASSERT(index >= 0 && size_t(index) < tabel.size());
    if (index < 0 || size_t(index) >= tabel.size()) return 0;
    const Bereik& b = tabel[size_t(index)];

    int opnieuw = trekPlaats(b.honderdtal, bron, v.honderdtal1, v.honderdtal2);
    opnieuw += trekPlaats(b.tiental, bron, v.tiental1, v.tiental2);
    opnieuw += trekPlaats(b.eenheid, bron, v.eenheid1, v.eenheid2);

    const int getal1 = plaatswaarde(b.honderdtal, 100, v.honderdtal1, v.honderdtal2) +
                       plaatswaarde(b.tiental, 10, v.tiental1, v.tiental2) +
                       plaatswaarde(b.eenheid, 1, v.eenheid1, v.eenheid2);
    v.getal1 = qint16(getal1);
    v.getal2 = qint16((b.tweede.tiental2 ? v.tiental2 : 0) + (b.tweede.eenheid2 ? v.eenheid2 : 0));
    v.uitkomst = uitkomstVan(venster, v.getal1, v.getal2);
    return opnieuw;
}

}  // namespace zolp::drills
