// The sums of every range of the six drills, over their whole input space. Every sequence of digits
// that a range can be given without a redraw is served, depth first; the sums that come out are
// held against the ranges' figures: how many sums, the smallest and largest first number, second
// number and answer and how many of each, which fields the range writes, and how often each digit
// comes up. Then every place is made to be drawn again once, and the program's own generator is
// held against the digits' weights.
#include "drills/sommen.h"
#include "support/testsupport.h"

#include <QtTest>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

using namespace zolp;
using namespace zolp::drills;

namespace {

constexpr qint16 leeg = -99;  // a field that the range did not write

// The second number: E2, 10·T2 or 10·T2 + E2.
enum class Tweede { E2, T2, T2E2 };

struct Getallen {
    int kleinste, grootste, aantal;
    bool operator==(const Getallen&) const = default;
};
char* toString(const Getallen& g) {
    return qstrdup(QByteArray::number(g.kleinste) + ".." + QByteArray::number(g.grootste) + " (" +
                   QByteArray::number(g.aantal) + ")");
}

// One range as its figures describe it.
struct Rij {
    Venster venster;
    int index;
    // Per place (hundreds, tens, ones) its first and second digit: '-' left as it was, 'd' drawn,
    // or the digit it is set to.
    const char* plaats[3];
    Tweede tweede;
    int sommen;  // different (first number, second number)
    Getallen getal1, getal2, uitkomst;
};

const Venster f40 = Venster::frmtraining40, fmin20 = Venster::frmtrainingmin20, f100 = Venster::frmtraining100,
              fmin100 = Venster::frmtrainingmin100, f1000 = Venster::frmtraining1000,
              fmin1000 = Venster::frmtrainingmin1000;

const Rij rijen[] = {
    // frmtraining40: "tot 20"; the locked ranges add without carrying, "tot 60" is 5 + 0..4.
    {f40, 0, {"--", "--", "dd"}, Tweede::E2, 36, {2, 9, 8}, {2, 9, 8}, {11, 18, 8}},
    {f40, 1, {"--", "dd", "dd"}, Tweede::T2E2, 318, {0, 28, 27}, {0, 28, 27}, {0, 29, 30}},
    {f40, 2, {"--", "dd", "dd"}, Tweede::T2E2, 530, {0, 38, 36}, {0, 38, 36}, {0, 39, 40}},
    {f40, 3, {"--", "dd", "dd"}, Tweede::T2E2, 795, {0, 48, 45}, {0, 48, 45}, {0, 49, 50}},
    {f40, 4, {"--", "--", "5d"}, Tweede::E2, 5, {5, 5, 1}, {0, 4, 5}, {5, 9, 5}},
    {f40, 5, {"--", "dd", "dd"}, Tweede::T2E2, 1484, {0, 68, 63}, {0, 68, 63}, {0, 69, 70}},
    {f40, 6, {"--", "dd", "dd"}, Tweede::T2E2, 1908, {0, 78, 72}, {0, 78, 72}, {0, 79, 80}},
    {f40, 7, {"--", "dd", "dd"}, Tweede::T2E2, 2385, {0, 88, 81}, {0, 88, 81}, {0, 89, 90}},
    {f40, 8, {"--", "dd", "dd"}, Tweede::T2E2, 2809, {0, 88, 81}, {0, 88, 81}, {0, 99, 100}},
    // frmtrainingmin20: "tot 20" borrows; "tot 30" has first numbers 12..28; the locked ranges do
    // not borrow.
    {fmin20, 0, {"--", "1-", "dd"}, Tweede::E2, 16, {12, 18, 7}, {6, 9, 4}, {3, 9, 7}},
    {fmin20, 1, {"--", "d0", "dd"}, Tweede::E2, 32, {12, 28, 14}, {1, 4, 4}, {11, 27, 14}},
    {fmin20, 2, {"--", "dd", "dd"}, Tweede::E2, 16, {22, 28, 7}, {1, 4, 4}, {21, 27, 7}},
    {fmin20, 3, {"--", "dd", "dd"}, Tweede::E2, 32, {22, 38, 14}, {1, 4, 4}, {21, 37, 14}},
    {fmin20, 4, {"--", "dd", "dd"}, Tweede::E2, 48, {22, 48, 21}, {1, 4, 4}, {21, 47, 21}},
    {fmin20, 5, {"--", "dd", "dd"}, Tweede::E2, 64, {22, 58, 28}, {1, 4, 4}, {21, 57, 28}},
    {fmin20, 6, {"--", "dd", "dd"}, Tweede::E2, 80, {22, 68, 35}, {1, 4, 4}, {21, 67, 35}},
    {fmin20, 7, {"--", "dd", "dd"}, Tweede::E2, 96, {22, 78, 42}, {1, 4, 4}, {21, 77, 42}},
    {fmin20, 8, {"--", "dd", "dd"}, Tweede::E2, 112, {22, 88, 49}, {1, 4, 4}, {21, 87, 49}},
    // frmtraining100
    {f100, 0, {"--", "00", "dd"}, Tweede::E2, 21, {3, 8, 6}, {3, 8, 6}, {11, 16, 6}},
    {f100, 1, {"--", "dd", "dd"}, Tweede::E2, 36, {12, 19, 8}, {2, 9, 8}, {21, 28, 8}},
    {f100, 2, {"--", "dd", "dd"}, Tweede::E2, 72, {12, 29, 16}, {2, 9, 8}, {21, 38, 16}},
    {f100, 3, {"--", "dd", "dd"}, Tweede::E2, 108, {12, 39, 24}, {2, 9, 8}, {21, 48, 24}},
    {f100, 4, {"--", "dd", "dd"}, Tweede::E2, 144, {12, 49, 32}, {2, 9, 8}, {21, 58, 32}},
    {f100, 5, {"--", "dd", "dd"}, Tweede::E2, 180, {12, 59, 40}, {2, 9, 8}, {21, 68, 40}},
    {f100, 6, {"--", "dd", "dd"}, Tweede::E2, 216, {12, 69, 48}, {2, 9, 8}, {21, 78, 48}},
    {f100, 7, {"--", "dd", "dd"}, Tweede::E2, 252, {12, 79, 56}, {2, 9, 8}, {21, 88, 56}},
    {f100, 8, {"--", "dd", "dd"}, Tweede::E2, 288, {12, 89, 64}, {2, 9, 8}, {21, 98, 64}},
    // frmtrainingmin100; "tot 30" has first numbers 12..28.
    {fmin100, 0, {"--", "10", "dd"}, Tweede::E2, 16, {12, 18, 7}, {6, 9, 4}, {3, 9, 7}},
    {fmin100, 1, {"--", "d0", "dd"}, Tweede::E2, 32, {12, 28, 14}, {6, 9, 4}, {3, 19, 14}},
    {fmin100, 2, {"--", "dd", "dd"}, Tweede::E2, 16, {22, 28, 7}, {6, 9, 4}, {13, 19, 7}},
    {fmin100, 3, {"--", "dd", "dd"}, Tweede::E2, 32, {22, 38, 14}, {6, 9, 4}, {13, 29, 14}},
    {fmin100, 4, {"--", "dd", "dd"}, Tweede::E2, 48, {22, 48, 21}, {6, 9, 4}, {13, 39, 21}},
    {fmin100, 5, {"--", "dd", "dd"}, Tweede::E2, 64, {22, 58, 28}, {6, 9, 4}, {13, 49, 28}},
    {fmin100, 6, {"--", "dd", "dd"}, Tweede::E2, 80, {22, 68, 35}, {6, 9, 4}, {13, 59, 35}},
    {fmin100, 7, {"--", "dd", "dd"}, Tweede::E2, 96, {22, 78, 42}, {6, 9, 4}, {13, 69, 42}},
    {fmin100, 8, {"--", "dd", "dd"}, Tweede::E2, 112, {22, 88, 49}, {6, 9, 4}, {13, 79, 49}},
    // frmtraining1000, row 1 (ones crossing) then row 2 (tens crossing)
    {f1000, 0, {"d-", "dd", "dd"}, Tweede::E2, 112, {112, 178, 49}, {6, 9, 4}, {121, 187, 49}},
    {f1000, 1, {"dd", "dd", "dd"}, Tweede::E2, 112, {112, 178, 49}, {6, 9, 4}, {121, 187, 49}},
    {f1000, 2, {"dd", "dd", "dd"}, Tweede::E2, 224, {112, 278, 98}, {6, 9, 4}, {121, 287, 98}},
    {f1000, 3, {"dd", "dd", "dd"}, Tweede::E2, 336, {112, 378, 147}, {6, 9, 4}, {121, 387, 147}},
    {f1000, 4, {"dd", "dd", "dd"}, Tweede::E2, 448, {112, 478, 196}, {6, 9, 4}, {121, 487, 196}},
    {f1000, 5, {"dd", "dd", "dd"}, Tweede::E2, 560, {112, 578, 245}, {6, 9, 4}, {121, 587, 245}},
    {f1000, 6, {"dd", "dd", "dd"}, Tweede::E2, 672, {112, 678, 294}, {6, 9, 4}, {121, 687, 294}},
    {f1000, 7, {"dd", "dd", "dd"}, Tweede::E2, 784, {112, 778, 343}, {6, 9, 4}, {121, 787, 343}},
    {f1000, 8, {"dd", "dd", "dd"}, Tweede::E2, 896, {112, 878, 392}, {6, 9, 4}, {121, 887, 392}},
    {f1000, 9, {"00", "dd", "dd"}, Tweede::T2, 128, {21, 88, 56}, {60, 90, 4}, {111, 178, 56}},
    {f1000, 10, {"dd", "dd", "dd"}, Tweede::T2, 128, {121, 188, 56}, {60, 90, 4}, {211, 278, 56}},
    {f1000, 11, {"dd", "dd", "dd"}, Tweede::T2, 256, {121, 288, 112}, {60, 90, 4}, {211, 378, 112}},
    {f1000, 12, {"dd", "dd", "dd"}, Tweede::T2, 384, {121, 388, 168}, {60, 90, 4}, {211, 478, 168}},
    {f1000, 13, {"dd", "dd", "dd"}, Tweede::T2, 512, {121, 488, 224}, {60, 90, 4}, {211, 578, 224}},
    {f1000, 14, {"dd", "dd", "dd"}, Tweede::T2, 640, {121, 588, 280}, {60, 90, 4}, {211, 678, 280}},
    {f1000, 15, {"dd", "dd", "dd"}, Tweede::T2, 768, {121, 688, 336}, {60, 90, 4}, {211, 778, 336}},
    {f1000, 16, {"dd", "dd", "dd"}, Tweede::T2, 896, {121, 788, 392}, {60, 90, 4}, {211, 878, 392}},
    {f1000, 17, {"dd", "dd", "dd"}, Tweede::T2, 1024, {121, 888, 448}, {60, 90, 4}, {211, 978, 448}},
    // frmtrainingmin1000, row 1 then row 2
    {fmin1000, 0, {"d0", "dd", "dd"}, Tweede::E2, 96, {122, 178, 42}, {6, 9, 4}, {113, 169, 42}},
    {fmin1000, 1, {"d1", "dd", "dd"}, Tweede::E2, 96, {122, 178, 42}, {6, 9, 4}, {113, 169, 42}},
    {fmin1000, 2, {"d1", "dd", "dd"}, Tweede::E2, 192, {122, 278, 84}, {6, 9, 4}, {113, 269, 84}},
    {fmin1000, 3, {"dd", "dd", "dd"}, Tweede::E2, 192, {322, 478, 84}, {6, 9, 4}, {313, 469, 84}},
    {fmin1000, 4, {"dd", "dd", "dd"}, Tweede::E2, 288, {322, 578, 126}, {6, 9, 4}, {313, 569, 126}},
    {fmin1000, 5, {"dd", "dd", "dd"}, Tweede::E2, 384, {322, 678, 168}, {6, 9, 4}, {313, 669, 168}},
    {fmin1000, 6, {"dd", "dd", "dd"}, Tweede::E2, 480, {322, 778, 210}, {6, 9, 4}, {313, 769, 210}},
    {fmin1000, 7, {"dd", "dd", "dd"}, Tweede::E2, 576, {322, 878, 252}, {6, 9, 4}, {313, 869, 252}},
    {fmin1000, 8, {"dd", "dd", "dd"}, Tweede::E2, 672, {322, 978, 294}, {6, 9, 4}, {313, 969, 294}},
    {fmin1000, 9, {"d0", "dd", "dd"}, Tweede::T2, 112, {122, 188, 49}, {60, 90, 4}, {32, 98, 49}},
    {fmin1000, 10, {"d0", "dd", "dd"}, Tweede::T2, 224, {122, 288, 98}, {60, 90, 4}, {32, 198, 98}},
    {fmin1000, 11, {"d1", "dd", "dd"}, Tweede::T2, 224, {222, 388, 98}, {60, 90, 4}, {132, 298, 98}},
    {fmin1000, 12, {"dd", "dd", "dd"}, Tweede::T2, 224, {322, 488, 98}, {60, 90, 4}, {232, 398, 98}},
    {fmin1000, 13, {"dd", "dd", "dd"}, Tweede::T2, 336, {322, 588, 147}, {60, 90, 4}, {232, 498, 147}},
    {fmin1000, 14, {"dd", "dd", "dd"}, Tweede::T2, 448, {322, 688, 196}, {60, 90, 4}, {232, 598, 196}},
    {fmin1000, 15, {"dd", "dd", "dd"}, Tweede::T2, 560, {322, 788, 245}, {60, 90, 4}, {232, 698, 245}},
    {fmin1000, 16, {"dd", "dd", "dd"}, Tweede::T2, 672, {322, 888, 294}, {60, 90, 4}, {232, 798, 294}},
    {fmin1000, 17, {"dd", "dd", "dd"}, Tweede::T2, 784, {322, 988, 343}, {60, 90, 4}, {232, 898, 343}},
};

// How often a digit comes up: for the ranges van..tot of a window, the digit `cijfer` takes the
// values eerste, eerste + 1, ... with these weights (and no other value).
enum class Cijfer { H1, T1, T2, E1, E2 };
const char* const cijferNaam[] = {"H1", "T1", "T2", "E1", "E2"};
struct Gewichten {
    Venster venster;
    int van, tot;
    Cijfer cijfer;
    int eerste;
    std::vector<int> gewichten;
};

const std::vector<int> piramide{1, 2, 3, 4, 3, 2, 1};  // of 16: the first digit of the 16 crossing pairs
const std::vector<int> oneven{1, 3, 5, 7};             // of 16: the second digit of those pairs

const Gewichten gewichten[] = {
    {f40, 0, 0, Cijfer::E1, 2, {1, 2, 3, 4, 5, 6, 7, 8}},
    {f40, 0, 0, Cijfer::E2, 2, {1, 2, 3, 4, 5, 6, 7, 8}},
    {fmin20, 0, 0, Cijfer::E1, 2, piramide},
    {fmin20, 0, 0, Cijfer::E2, 6, oneven},
    {fmin20, 1, 1, Cijfer::T1, 1, {1, 1}},
    {f100, 0, 0, Cijfer::E1, 3, {1, 2, 3, 4, 5, 6}},
    {f100, 0, 0, Cijfer::E2, 3, {1, 2, 3, 4, 5, 6}},
    {f100, 1, 8, Cijfer::E1, 2, {1, 2, 3, 4, 5, 6, 7, 8}},
    {f100, 1, 8, Cijfer::E2, 2, {1, 2, 3, 4, 5, 6, 7, 8}},
    {f100, 2, 2, Cijfer::T1, 1, {2, 1}},
    {f100, 5, 5, Cijfer::T1, 1, {5, 4, 3, 2, 1}},
    {f100, 8, 8, Cijfer::T1, 1, {8, 7, 6, 5, 4, 3, 2, 1}},
    {fmin100, 0, 8, Cijfer::E1, 2, piramide},
    {fmin100, 0, 8, Cijfer::E2, 6, oneven},
    {fmin100, 1, 1, Cijfer::T1, 1, {1, 1}},
    {fmin100, 5, 5, Cijfer::T1, 2, {1, 2, 2, 1}},
    {fmin100, 8, 8, Cijfer::T1, 2, piramide},
    {f1000, 2, 2, Cijfer::H1, 1, {2, 1}},
    {f1000, 8, 8, Cijfer::H1, 1, {8, 7, 6, 5, 4, 3, 2, 1}},
    {f1000, 11, 11, Cijfer::H1, 1, {2, 1}},
    {f1000, 17, 17, Cijfer::H1, 1, {8, 7, 6, 5, 4, 3, 2, 1}},
    {f1000, 0, 8, Cijfer::T1, 1, {7, 6, 5, 4, 3, 2, 1}},
    {f1000, 0, 8, Cijfer::E1, 2, piramide},
    {f1000, 0, 8, Cijfer::E2, 6, oneven},
    {f1000, 9, 17, Cijfer::T1, 2, piramide},
    {f1000, 9, 17, Cijfer::T2, 6, oneven},
    {f1000, 9, 17, Cijfer::E1, 1, {8, 7, 6, 5, 4, 3, 2, 1}},
    {fmin1000, 2, 2, Cijfer::H1, 1, {1, 1}},
    {fmin1000, 3, 3, Cijfer::H1, 3, {1, 2}},
    {fmin1000, 8, 8, Cijfer::H1, 3, {1, 2, 3, 4, 5, 6, 7}},
    {fmin1000, 10, 10, Cijfer::H1, 1, {1, 1}},
    {fmin1000, 11, 11, Cijfer::H1, 2, {1, 1}},
    {fmin1000, 12, 12, Cijfer::H1, 3, {1, 2}},
    {fmin1000, 17, 17, Cijfer::H1, 3, {1, 2, 3, 4, 5, 6, 7}},
    {fmin1000, 0, 8, Cijfer::T1, 2, {1, 2, 3, 3, 2, 1}},
    {fmin1000, 0, 8, Cijfer::E1, 2, piramide},
    {fmin1000, 0, 8, Cijfer::E2, 6, oneven},
    {fmin1000, 9, 17, Cijfer::T1, 2, piramide},
    {fmin1000, 9, 17, Cijfer::T2, 6, oneven},
    {fmin1000, 9, 17, Cijfer::E1, 2, piramide},
};

bool aftrekking(Venster v) { return v == fmin20 || v == fmin100 || v == fmin1000; }

const char* vensterNaam(Venster v) {
    switch (v) {
    case Venster::frmtraining40: return "frmtraining40";
    case Venster::frmtrainingmin20: return "frmtrainingmin20";
    case Venster::frmtraining100: return "frmtraining100";
    case Venster::frmtrainingmin100: return "frmtrainingmin100";
    case Venster::frmtraining1000: return "frmtraining1000";
    case Venster::frmtrainingmin1000: return "frmtrainingmin1000";
    }
    return "?";
}

QByteArray naam(Venster v, int index) {
    const bool duizend = v == f1000 || v == fmin1000;
    const int tot = duizend ? (index % 9 + 2) * 100 : index * 10 + 20;
    return QByteArray(vensterNaam(v)) + " " + QByteArray::number(index) + " tot " + QByteArray::number(tot) +
           (duizend ? (index < 9 ? " (rij 1)" : " (rij 2)") : "");
}

int cijfer(const Velden& v, Cijfer c) {
    switch (c) {
    case Cijfer::H1: return v.honderdtal1 / 100;
    case Cijfer::T1: return v.tiental1 / 10;
    case Cijfer::T2: return v.tiental2 / 10;
    case Cijfer::E1: return v.eenheid1;
    case Cijfer::E2: return v.eenheid2;
    }
    return -1;
}

Velden leegVelden() {
    Velden v;
    v.getal1 = v.getal2 = v.uitkomst = leeg;
    v.honderdtal1 = v.tiental1 = v.eenheid1 = v.honderdtal2 = v.tiental2 = v.eenheid2 = leeg;
    return v;
}

bool operator==(const Velden& a, const Velden& b) {
    return a.getal1 == b.getal1 && a.getal2 == b.getal2 && a.uitkomst == b.uitkomst && a.honderdtal1 == b.honderdtal1 &&
           a.tiental1 == b.tiental1 && a.eenheid1 == b.eenheid1 && a.honderdtal2 == b.honderdtal2 &&
           a.tiental2 == b.tiental2 && a.eenheid2 == b.eenheid2;
}

// The fields of one place: hundreds, tens, ones.
qint16* veld(Velden& v, int plaats, int tweede) {
    qint16* velden[3][2] = {{&v.honderdtal1, &v.honderdtal2}, {&v.tiental1, &v.tiental2}, {&v.eenheid1, &v.eenheid2}};
    return velden[plaats][tweede];
}

float waarde(int keuze) { return (keuze + 0.5f) / 9; }  // a digit from trekGetal(9, k); 0..4 for n = 5

// Serves every sequence of draws, depth first, each draw one of nine values. A range draws its
// places in the order hundreds, tens, ones and writes a place's digits into its fields once the
// place is kept. So when the first draw of a place is asked for while the fields of an earlier
// place are still empty, or more draws are asked for than the range makes, that place is being
// drawn again: the branch ends there, and the draw is finished with the digits of a sum already
// reached (the run then counts as a redraw, not as a sum). The sums that are reached are exactly
// the kept ones, each once for each way of drawing it without a redraw, so their counts give the
// digits' weights.
class AlleTrekkingen : public RandomSource {
public:
    struct Trekking {
        int plaats;
        qint16* veld;
    };
    struct Opnieuw {};  // thrown when a place is drawn again before any sum was reached

    explicit AlleTrekkingen(std::vector<Trekking> trekkingen) : trekkingen_(std::move(trekkingen)) {
        rest_.reserve(trekkingen_.size());
    }

    void reseed() override { ++herzaaid; }
    float next() override {
        if (afmaken_) {
            // The rest is a sum already reached; a range that refuses it now makes its kept digits
            // depend on the places before.
            if (volgendeRest_ == rest_.size()) {
                ++onverwacht;
                throw Opnieuw{};
            }
            return waarde(rest_[volgendeRest_++]);
        }
        int weer = -1;
        if (pos_ == trekkingen_.size()) {
            weer = trekkingen_.empty() ? 0 : trekkingen_.back().plaats;
        } else {
            for (size_t i = 0; i < pos_ && weer < 0; ++i)
                if (trekkingen_[i].plaats != trekkingen_[pos_].plaats && *trekkingen_[i].veld == leeg)
                    weer = trekkingen_[i].plaats;
        }
        if (weer >= 0) {
            opnieuwPlaats = weer;
            if (blad.empty()) throw Opnieuw{};
            afmaken_ = true;
            for (size_t i = 0; i < trekkingen_.size(); ++i)
                if (trekkingen_[i].plaats >= weer) rest_.push_back(blad[i]);
            return next();
        }
        if (pos_ == pad_.size()) pad_.push_back(0);
        return waarde(pad_[pos_++]);
    }

    void begin() {
        pos_ = 0;
        afmaken_ = false;
        rest_.clear();
        volgendeRest_ = 0;
        opnieuwPlaats = -1;
    }
    size_t gebruikt() const { return pos_; }  // of the branch's own draws
    const std::vector<int>& pad() const { return pad_; }
    // The next branch; false when all have been served.
    bool volgende() {
        pad_.resize(pos_);
        while (!pad_.empty() && ++pad_.back() == 9) pad_.pop_back();
        return !pad_.empty();
    }

    std::vector<int> blad;   // the draws of the first sum reached
    int opnieuwPlaats = -1;  // the place that was drawn again in this branch, or -1
    int herzaaid = 0;
    int onverwacht = 0;

private:
    std::vector<Trekking> trekkingen_;
    std::vector<int> pad_;
    size_t pos_ = 0;
    bool afmaken_ = false;
    std::vector<int> rest_;
    size_t volgendeRest_ = 0;
};

// The different numbers seen, all from 0 to 999.
class Getallenreeks {
public:
    void voegToe(int n) {
        if (n < 0 || n >= int(gezien_.size())) {
            buiten_ = true;
            return;
        }
        if (!gezien_[size_t(n)]) ++aantal_;
        gezien_[size_t(n)] = true;
        kleinste_ = std::min(kleinste_, n);
        grootste_ = std::max(grootste_, n);
    }
    bool bevat(int n) const { return n >= 0 && n < int(gezien_.size()) && gezien_[size_t(n)]; }
    Getallen samenvatting() const { return buiten_ ? Getallen{-1, -1, -1} : Getallen{kleinste_, grootste_, aantal_}; }

private:
    std::vector<bool> gezien_ = std::vector<bool>(1000);
    int kleinste_ = 1000, grootste_ = -1, aantal_ = 0;
    bool buiten_ = false;
};

// What is wrong with a sum drawn without a redraw; empty when nothing is.
QString fout(const Rij& rij, const Velden& v) {
    const bool min = aftrekking(rij.venster);
    const auto som = [&] {
        return QStringLiteral("%1 %2 %3 = %4").arg(v.getal1).arg(min ? '-' : '+').arg(v.getal2).arg(v.uitkomst);
    };
    // Drawn and set digits hold their place values, untouched fields stay as they were.
    Velden w = v;
    int getal1 = 0;
    for (int p = 0; p < 3; ++p) {
        const int pw = p == 0 ? 100 : p == 1 ? 10 : 1;
        for (int j = 0; j < 2; ++j) {
            const char c = rij.plaats[p][j];
            const qint16 d = *veld(w, p, j);
            const bool goed = c == '-'   ? d == leeg
                              : c == 'd' ? d >= 0 && d % pw == 0 && d / pw <= 9
                                         : d == (c - '0') * pw;
            if (!goed) return som() + QStringLiteral(": place %1, digit %2 holds %3").arg(p).arg(j + 1).arg(d);
        }
        if (rij.plaats[p][0] != '-') getal1 += *veld(w, p, 0);
    }
    const int getal2 = rij.tweede == Tweede::E2   ? v.eenheid2
                       : rij.tweede == Tweede::T2 ? v.tiental2
                                                  : v.tiental2 + v.eenheid2;
    if (v.getal1 != getal1 || v.getal2 != getal2 || v.uitkomst != (min ? getal1 - getal2 : getal1 + getal2))
        return som() + QStringLiteral(": not made of its digits");
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Rij)

class tst_sommen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::initSuite(); }

    void vensters() {
        QCOMPARE(aantalBereiken(f40), 9);
        QCOMPARE(aantalBereiken(fmin20), 9);
        QCOMPARE(aantalBereiken(f100), 9);
        QCOMPARE(aantalBereiken(fmin100), 9);
        QCOMPARE(aantalBereiken(f1000), 18);
        QCOMPARE(aantalBereiken(fmin1000), 18);
        QCOMPARE(int(std::size(rijen)), 72);
        for (Venster v : {f40, fmin20, f100, fmin100, f1000, fmin1000}) {
            QCOMPARE(isAftrekking(v), aftrekking(v));
            QCOMPARE(uitkomstVan(v, 27, 8), qint16(aftrekking(v) ? 19 : 35));
        }
    }

    void alleSommen_data() {
        QTest::addColumn<Rij>("rij");
        for (const Rij& r : rijen) QTest::newRow(naam(r.venster, r.index).constData()) << r;
    }

    // Every sum a range can draw, and nothing else; the fields it writes; the digits' weights;
    // a redraw in every place that can be drawn again.
    void alleSommen() {
        QFETCH(Rij, rij);
        Velden v = leegVelden();
        std::vector<AlleTrekkingen::Trekking> trekkingen;
        for (int p = 0; p < 3; ++p)
            for (int j = 0; j < 2; ++j)
                if (rij.plaats[p][j] == 'd') trekkingen.push_back({p, veld(v, p, j)});
        AlleTrekkingen bron(trekkingen);

        Getallenreeks getal1, getal2, uitkomst;
        std::vector<bool> sommen(1000 * 100);  // getal1 * 100 + getal2 (every second number is below 100)
        int aantalSommen = 0;
        int tellingen[5][10] = {};  // per digit H1, T1, T2, E1, E2: how often each value came up
        int bladeren = 0;
        QString probleem;
        Velden eersteSom;
        std::map<int, std::vector<int>> afgewezen;  // per place, the first draws of it that were drawn again

        do {
            v = leegVelden();
            bron.begin();
            int opnieuw = -1;
            try {
                opnieuw = trekSom(rij.venster, rij.index, bron, v);
            } catch (const AlleTrekkingen::Opnieuw&) {}
            if (bron.opnieuwPlaats >= 0) {
                // The first draws of the place that was drawn again are the last ones served for it.
                if (!afgewezen.count(bron.opnieuwPlaats)) {
                    std::vector<int> d;
                    for (size_t i = 0; i < bron.gebruikt(); ++i)
                        if (trekkingen[i].plaats == bron.opnieuwPlaats) d.push_back(bron.pad()[i]);
                    afgewezen[bron.opnieuwPlaats] = d;
                }
                continue;
            }
            ++bladeren;
            if (bron.blad.empty()) {
                bron.blad = bron.pad();
                eersteSom = v;
            }
            if (!probleem.isEmpty()) continue;
            if (opnieuw != 0 || bron.gebruikt() != trekkingen.size() || bron.herzaaid)
                probleem = QStringLiteral("%1 digits drawn, %2 redraws, %3 reseeds")
                               .arg(bron.gebruikt())
                               .arg(opnieuw)
                               .arg(bron.herzaaid);
            else probleem = fout(rij, v);
            getal1.voegToe(v.getal1);
            getal2.voegToe(v.getal2);
            uitkomst.voegToe(v.uitkomst);
            if (getal1.bevat(v.getal1) && v.getal2 >= 0 && v.getal2 < 100) {
                const size_t n = size_t(v.getal1 * 100 + v.getal2);
                aantalSommen += !sommen[n];
                sommen[n] = true;
            }
            for (Cijfer c : {Cijfer::H1, Cijfer::T1, Cijfer::T2, Cijfer::E1, Cijfer::E2}) {
                const int d = cijfer(v, c);
                if (d >= 0 && d <= 9) ++tellingen[int(c)][d];
            }
        } while (bron.volgende());

        QVERIFY2(probleem.isEmpty(), qPrintable(probleem));
        QVERIFY2(bladeren > 0, "no sum can be drawn");
        QCOMPARE(bron.onverwacht, 0);
        QCOMPARE(aantalSommen, rij.sommen);
        QCOMPARE(getal1.samenvatting(), rij.getal1);
        QCOMPARE(getal2.samenvatting(), rij.getal2);
        QCOMPARE(uitkomst.samenvatting(), rij.uitkomst);

        // Weights: every sum reached is one way of drawing it without a redraw, all equally likely.
        for (const Gewichten& g : gewichten) {
            if (g.venster != rij.venster || rij.index < g.van || rij.index > g.tot) continue;
            const int totaal = std::accumulate(g.gewichten.begin(), g.gewichten.end(), 0);
            for (int d = 0; d <= 9; ++d) {
                const int i = d - g.eerste;
                const int w = i >= 0 && i < int(g.gewichten.size()) ? g.gewichten[size_t(i)] : 0;
                const int n = tellingen[int(g.cijfer)][d];
                QVERIFY2(qint64(n) * totaal == qint64(w) * bladeren,
                         qPrintable(QStringLiteral("%1 = %2 in %3 of %4 sums, weight %5 of %6")
                                        .arg(cijferNaam[int(g.cijfer)])
                                        .arg(d)
                                        .arg(n)
                                        .arg(bladeren)
                                        .arg(w)
                                        .arg(totaal)));
            }
        }

        // A place drawn again: both digits anew, the places before keep theirs, and the sum is
        // that of the digits kept.
        std::vector<float> script;
        size_t i = 0;
        for (int p = 0; p < 3; ++p) {
            if (afgewezen.count(p))
                for (int d : afgewezen[p]) script.push_back(waarde(d));
            for (; i < trekkingen.size() && trekkingen[i].plaats == p; ++i) script.push_back(waarde(bron.blad[i]));
        }
        test::ScriptedRandom opnieuw(script);
        Velden w = leegVelden();
        QCOMPARE(trekSom(rij.venster, rij.index, opnieuw, w), int(afgewezen.size()));
        QCOMPARE(opnieuw.left(), size_t(0));
        QVERIFY(w == eersteSom);

        // The program's own source draws only these sums, and ends every time.
        for (int n = 0; n < 300; ++n) {
            Velden x;
            trekSom(rij.venster, rij.index, randomSource(), x);
            const bool bekend = x.getal1 >= 0 && x.getal1 < 1000 && x.getal2 >= 0 && x.getal2 < 100 &&
                                sommen[size_t(x.getal1 * 100 + x.getal2)];
            QVERIFY2(bekend, qPrintable(QStringLiteral("%1, %2").arg(x.getal1).arg(x.getal2)));
        }
    }

    // The program's own generator against the weights: the frequencies of the digits over many
    // sums lie within five standard deviations of the weights.
    void gewichtenEchteBron_data() {
        QTest::addColumn<int>("nummer");
        for (size_t i = 0; i < std::size(gewichten); ++i) {
            const Gewichten& g = gewichten[i];
            QTest::newRow((naam(g.venster, g.tot) + " " + cijferNaam[int(g.cijfer)]).constData()) << int(i);
        }
    }
    void gewichtenEchteBron() {
        QFETCH(int, nummer);
        const Gewichten& g = gewichten[nummer];
        const int keer = 6000;
        std::map<int, int> gezien;
        for (int n = 0; n < keer; ++n) {
            Velden v;
            trekSom(g.venster, g.tot, randomSource(), v);
            ++gezien[cijfer(v, g.cijfer)];
        }
        const double totaal = std::accumulate(g.gewichten.begin(), g.gewichten.end(), 0);
        int binnen = 0;
        for (size_t i = 0; i < g.gewichten.size(); ++i) {
            const int d = g.eerste + int(i);
            const double p = g.gewichten[i] / totaal;
            const double f = double(gezien[d]) / keer;
            const double marge = 5 * std::sqrt(p * (1 - p) / keer);
            QVERIFY2(std::abs(f - p) <= marge,
                     qPrintable(QStringLiteral("digit %1: %2 of the sums, expected %3").arg(d).arg(f).arg(p)));
            binnen += gezien[d];
        }
        QCOMPARE(binnen, keer);  // no other digit came up
    }
};

QTEST_MAIN(tst_sommen)
#include "tst_sommen.moc"
