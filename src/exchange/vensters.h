#pragma once
// The twelve exchange windows side by side, one row per window, named as its window class: where it
// differs from the layout of its family, which reset it runs, how its start begins, whether its
// answer check rewrites the explanation, and its family's own part (the tens-only part or the
// tens-and-ones part). A window class takes its row by name at compile time (rij("frmTbij")), and
// register.cpp checks that every row has exactly one window class of the right family.
#include "sommen.h"

#include <iterator>
#include <string_view>
#include <variant>

namespace zolp::wissel {

enum Familie : unsigned {
    TAf = 1,    // tens only, subtraction: frmTaf, frmTaf2
    TBij = 2,   // tens only, addition: frmTbij, frmTbij2
    TEBij = 4,  // tens and ones, addition: frmTEbij, frmTEbij2, frmTEbij2a, frmTEbij1
    TEAf = 8,   // tens and ones, subtraction: frmTEaf, frmTEaf2, frmTEafb, frmTEaf1
};
// Sets of families, as the design tables name them.
constexpr unsigned T = TAf | TBij;
constexpr unsigned TE = TEBij | TEAf;
constexpr unsigned Alle = T | TE;
constexpr unsigned Bij = TBij | TEBij;
constexpr unsigned Af = TAf | TEAf;

// The step buttons, back to front.
enum class Stap { bijTien, restT, bijEen, restEen };

// What the reset of every window does beyond the common part; six combinations occur.
struct Beginstand {
    bool uitlegEerstLeeg = false;  // the explanation line emptied first
    bool antwoordvak = true;       // the answer box back to "?" on white, enabled
    bool kolommenAan = false;      // lblH and lblT enabled
};
// ... and what the reset of a tens-and-ones window does beyond the family's own part.
struct BeginstandTE {
    bool imgbijEWeg = false;     // second-number unit cubes hidden
    bool tienWisselWeg = false;  // tens exchange arrow and exchange ten hidden
    bool tagEWeg = false;        // E tag hidden
    bool shape2Aan = false;      // lblshape2 enabled
};

// The part of a tens-only window.
struct TDeel {
    int honderdtal;           // the hundreds digit: 0 or more fixed, -1 drawn from 1..8
    bool tKolomStap = false;  // a drag over the T column is a step of its own that closes it (frmTaf2)
};

// What a click on a ten bar of the T column does in a tens-and-ones window.
enum class TienKlik {
    niets,          // nothing
    promptRestT,    // the step prompt naming cmdrestT
    promptRestEen,  // the step prompt naming cmdrestEen
    wissel,         // the tens exchange (subtraction)
};

// The part of a tens-and-ones window.
struct TEDeel {
    SomTE (*trek)(RandomSource&);
    bool honderd = true;  // the step to the hundred and the hundreds exchange
    bool kortT = false;   // no hundred to exchange: the step to the ten and the tens exchange lay the
                          // T column out anew (subtraction)
    TienKlik tienKlik = TienKlik::wissel;
    bool stil = false;             // frmTEbij: a drag over H and the tens exchange leave the explanation
    bool getal2bBijStart = false;  // the first number also stands after the first "=" at the start
    // Design
    const char* restEenTip = nullptr;  // tool tip of cmdrestEen
    bool label1 = false;               // the extra empty working line Label1
    int lblsomTop = 5400;
    int shape2Top = 2520;  // addition windows
    BeginstandTE beginstand{};
};

struct Venster {
    const char* naam;  // the window class
    Familie familie;
    // Design
    int stapLeft;                 // the step buttons' shared place
    int startLeft = 4320;         // cmdStart
    int controleLeft = 6240;      // cmdcontrole
    int shape4Height = 5775;      // the working-line panel
    bool antwoordvakUit = false;  // the answer box is disabled at creation
    // Life cycle
    Beginstand beginstand{};
    Stap eersteStap = Stap::bijTien;  // the step button the start shows (bijEen: with the E tag)
    bool startPrompt = true;          // the start writes the step prompt
    bool uitlegNaControle = true;     // the answer check writes "klik op start" ...
    std::variant<TDeel, TEDeel> deel;
};

// The six resets.
inline constexpr Beginstand resetTbij{};
inline constexpr Beginstand resetTaf{.kolommenAan = true};
inline constexpr Beginstand resetTE{.kolommenAan = true};
inline constexpr Beginstand resetTEbij2a{.antwoordvak = false, .kolommenAan = true};
inline constexpr Beginstand resetTEbij1{.uitlegEerstLeeg = true, .kolommenAan = true};
inline constexpr BeginstandTE resetTEbij1TE{.tienWisselWeg = true, .tagEWeg = true};
inline constexpr BeginstandTE resetTEafTE{.imgbijEWeg = true, .shape2Aan = true};

inline constexpr Venster vensters[] = {
    {.naam = "frmTbij", .familie = TBij, .stapLeft = 2400, .beginstand = resetTbij, .deel = TDeel{.honderdtal = -1}},
    {.naam = "frmTbij2", .familie = TBij, .stapLeft = 2400, .beginstand = resetTbij, .deel = TDeel{.honderdtal = 0}},
    {.naam = "frmTaf", .familie = TAf, .stapLeft = 2280, .beginstand = resetTaf, .deel = TDeel{.honderdtal = -1}},
    {.naam = "frmTaf2",
     .familie = TAf,
     .stapLeft = 2280,
     .beginstand = resetTaf,
     .deel = TDeel{.honderdtal = 1, .tKolomStap = true}},
    // frmTEbij writes the explanation line less often than the others: not at the start, not after
    // a drag over H or the tens exchange, not after the check.
    {.naam = "frmTEbij",
     .familie = TEBij,
     .stapLeft = 2520,
     .beginstand = resetTE,
     .startPrompt = false,
     .uitlegNaControle = false,
     .deel = TEDeel{.trek = trekTEbij, .tienKlik = TienKlik::niets, .stil = true}},
    {.naam = "frmTEbij2",
     .familie = TEBij,
     .stapLeft = 2520,
     .beginstand = resetTE,
     .deel = TEDeel{.trek = trekTEbij2, .tienKlik = TienKlik::promptRestT}},
    {.naam = "frmTEbij2a",
     .familie = TEBij,
     .stapLeft = 2520,
     .antwoordvakUit = true,
     .beginstand = resetTEbij2a,
     .eersteStap = Stap::restT,
     .deel =
         TEDeel{.trek = trekTEbij2a, .honderd = false, .tienKlik = TienKlik::promptRestEen, .restEenTip = "klik bij"}},
    {.naam = "frmTEbij1",
     .familie = TEBij,
     .stapLeft = 2640,
     .startLeft = 4200,
     .controleLeft = 6180,
     .shape4Height = 4215,
     .beginstand = resetTEbij1,
     .eersteStap = Stap::bijEen,
     .deel = TEDeel{.trek = trekTEbij1,
                    .honderd = false,
                    .tienKlik = TienKlik::niets,
                    .getal2bBijStart = true,
                    .label1 = true,
                    .lblsomTop = 5160,
                    .shape2Top = 2280,
                    .beginstand = resetTEbij1TE}},
    {.naam = "frmTEaf",
     .familie = TEAf,
     .stapLeft = 2640,
     .beginstand = resetTE,
     .deel = TEDeel{.trek = trekTEaf, .beginstand = resetTEafTE}},
    {.naam = "frmTEaf2",
     .familie = TEAf,
     .stapLeft = 2520,
     .beginstand = resetTE,
     .deel = TEDeel{.trek = trekTEaf2, .beginstand = resetTEafTE}},
    {.naam = "frmTEafb",
     .familie = TEAf,
     .stapLeft = 2640,
     .startLeft = 4200,
     .controleLeft = 6180,
     .beginstand = resetTE,
     .eersteStap = Stap::restT,
     .deel = TEDeel{.trek = trekTEafb, .honderd = false, .kortT = true, .beginstand = resetTEafTE}},
    {.naam = "frmTEaf1",
     .familie = TEAf,
     .stapLeft = 2640,
     .beginstand = resetTE,
     .eersteStap = Stap::bijEen,
     .deel =
         TEDeel{
             .trek = trekTEaf1, .honderd = false, .kortT = true, .getal2bBijStart = true, .beginstand = resetTEafTE}},
};

// The row of a window class, by its name; a name without a row does not compile.
consteval const Venster& rij(std::string_view naam) {
    for (const Venster& v : vensters)
        if (naam == v.naam) return v;
    throw "no exchange window of that name";
}

constexpr bool isT(const Venster& v) { return std::holds_alternative<TDeel>(v.deel); }

// Each row holds the part of its own family.
consteval bool delenKloppen() {
    for (const Venster& v : vensters)
        if (isT(v) != ((v.familie & T) != 0)) return false;
    return true;
}
static_assert(delenKloppen(), "a row holds the part of another family");

}  // namespace zolp::wissel
