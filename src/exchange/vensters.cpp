// The twelve exchange windows side by side: where each differs from the layout of its family, which
// reset it runs, how its start begins and whether its answer check rewrites the explanation.
#include "frmWissel.h"

namespace zolp::wissel {

namespace {

// The six resets.
constexpr Beginstand resetTbij{};
constexpr Beginstand resetTaf{.kolommenAan = true};
constexpr Beginstand resetTEbij{.teDeel = true, .kolommenAan = true};
constexpr Beginstand resetTEbij2a{.antwoordvak = false, .teDeel = true, .kolommenAan = true};
constexpr Beginstand resetTEbij1{
    .uitlegEerstLeeg = true, .teDeel = true, .tienWisselWeg = true, .tagEWeg = true, .kolommenAan = true};
constexpr Beginstand resetTEaf{.teDeel = true, .imgbijEWeg = true, .kolommenAan = true, .shape2Aan = true};

const Venster vensters[] = {
    // frmTbij, frmTbij2
    {.familie = TBij, .stapLeft = 2400, .beginstand = resetTbij},
    {.familie = TBij, .stapLeft = 2400, .beginstand = resetTbij},
    // frmTaf, frmTaf2
    {.familie = TAf, .stapLeft = 2280, .beginstand = resetTaf},
    {.familie = TAf, .stapLeft = 2280, .beginstand = resetTaf},
    // frmTEbij: no step prompt at the start, the explanation left alone by the answer check
    {.familie = TEBij, .stapLeft = 2520, .beginstand = resetTEbij, .startPrompt = false, .uitlegNaControle = false},
    // frmTEbij2
    {.familie = TEBij, .stapLeft = 2520, .beginstand = resetTEbij},
    // frmTEbij2a
    {.familie = TEBij,
     .stapLeft = 2520,
     .antwoordvakUit = true,
     .restEenTip = "klik bij",
     .beginstand = resetTEbij2a,
     .eersteStap = Stap::restT},
    // frmTEbij1
    {.familie = TEBij,
     .stapLeft = 2640,
     .startLeft = 4200,
     .controleLeft = 6180,
     .label1 = true,
     .lblsomTop = 5160,
     .shape4Height = 4215,
     .shape2Top = 2280,
     .beginstand = resetTEbij1,
     .eersteStap = Stap::bijEen,
     .eersteTagE = true},
    // frmTEaf, frmTEaf2
    {.familie = TEAf, .stapLeft = 2640, .beginstand = resetTEaf},
    {.familie = TEAf, .stapLeft = 2520, .beginstand = resetTEaf},
    // frmTEafb
    {.familie = TEAf,
     .stapLeft = 2640,
     .startLeft = 4200,
     .controleLeft = 6180,
     .beginstand = resetTEaf,
     .eersteStap = Stap::restT},
    // frmTEaf1
    {.familie = TEAf, .stapLeft = 2640, .beginstand = resetTEaf, .eersteStap = Stap::bijEen, .eersteTagE = true},
};
static_assert(std::size(vensters) == size_t(Naam::frmTEaf1) + 1);

}  // namespace

const Venster& venster(Naam naam) { return vensters[size_t(naam)]; }

}  // namespace zolp::wissel
