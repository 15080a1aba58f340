// The steps of the eight tens-and-ones exchange windows, driven as a child drives them: the worked
// example of each window once by pressing the exchange blocks and once by dragging them.
#include "wisseltest.h"

#include "common/dragengine.h"

#include <QPaintEvent>
#include <QtTest>

using namespace zolp;
using namespace wisseltest;

namespace {

// These are the explanation captions that many steps expect, with their spaces and \r\n exactly as
// written. The step prompts used inline, such as "\r\nklik op  + 20", also keep their double
// space.
const QString KlikOpStart = QStringLiteral("\r\n klik op start ");
const QString NieuwH = QStringLiteral("klik op dit H \r\n het is een nieuw H ");
const QString NieuwT = QStringLiteral("klik op dit T \r\n het is een nieuw T ");
const QString WisselT = QStringLiteral("klik op dit H \r\n wisselen in T ");
const QString WisselE = QStringLiteral("klik op dit T \r\n wisselen in E ");

}  // namespace

// Every test function starts and ends with test::resetWorld, so a scripted draw, a held block or
// an open window from one row never reaches the next.
class tst_wisselte_stappen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // The worked examples, step by step. Each exchange is made by pressing its exchange block (a
    // drop on itself) or by dragging the block into the column where it belongs.
    void workedExamples_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        // Stappen is a list of pairs, each an action string and the state that must hold once the
        // actions have been played.
        QTest::addColumn<Stappen>("stappen");

        // frmTEbij, 259 + 77: the explanation line is written less often; after a drag over H it
        // keeps "klik op dit H".
        for (const bool slepen : {false, true}) {
            // 259 + 77 works out as follows. The tens step is 50 (50 + 50 = 100), giving 309. The
            // tens rest is 70 - 50 = 20, giving 329. The ones step is 1 (9 + 1 = 10), giving 330,
            // and the ones rest is 7 - 1 = 6, giving 336. The six work slots fill in that order.
            // States are given by position as blokken, kolommen, som, vak, knoppen, tag, werk and
            // uitleg, the order the designated rows below use. After cmdbijTien, T and five of the
            // bijT bars are gone and the exchange hundred X stands in H with its arrow.
            voorbeeld(
                slepen ? "frmTEbij 259 + 77, dragging" : "frmTEbij 259 + 77, pressing", "frmTEbij",
                somTE("frmTEbij", 2, 5, 7, 9, 7, 3),
                {{"start",
                  {"H 1-2, T 1-5, bijT 1-7, E 1-9, bijE 1-7", "H+ T+ bijT+ E+ bijE+", "259 + 77 = _ + _ =", "[?] dicht",
                   "cmdbijTien '+ 50'", "T", "_ | _ | _ | _ | _ | _", KlikOpStart}},
                 {"klik cmdbijTien",
                  {"H 1-2 X, T -, bijT 1-2, E 1-9, bijE 1-7, pijl", "H+ T0 bijT+ E+ bijE+",
                   "259 + 77 = _ + _ =", "[?] dicht", "-", "H", "50 + 50 = 100 | _ | _ | _ | _ | _", NieuwH}},
                 {slepen ? "sleep img100H(0) > lblH" : "klik img100H(0)",
                  {"H 1-3, T -, bijT 1-2, E 1-9, bijE 1-7", "H- T- bijT+ E+ bijE+", "259 + 77 = 309 + _ =", "[?] dicht",
                   "cmdrestT '+ 20'", "T", "50 + 50 = 100 | 259 + 50 = 309 | _ | _ | _ | _",
                   slepen ? NieuwH : QStringLiteral("\r\nklik op  + 20")}},
                 {"klik cmdrestT",
                  {"H 1-3, T 1-2, bijT -, E 1-9, bijE 1-7", "H- T- bijT0 E+ bijE+", "259 + 77 = 329 + _ =", "[?] dicht",
                   "cmdbijEen '+ 1'", "E", "50 + 50 = 100 | 259 + 50 = 309 | 309 + 20 = 329 | _ | _ | _",
                   "\r\nklik op  + 1"}},
                 {"klik cmdbijEen",
                  {"H 1-3, T 1-2 X, bijT -, E -, bijE 1-6, pijlE", "H- T+ bijT0 E+ bijE+",
                   "259 + 77 = 329 + _ =", "[?] dicht", "-", "T",
                   "50 + 50 = 100 | 259 + 50 = 309 | 309 + 20 = 329 | 9 + 1 = 10  | 329 + 1 = 330 | _", NieuwT}},
                 {slepen ? "sleep img10T(0) > lblT" : "klik img10T(0)",
                  {"H 1-3, T 1-2 10, bijT -, E -, bijE 1-6",
                   "H- T- bijT0 E+ bijE+",
                   "259 + 77 = 330 + _ =",
                   "[?] dicht",
                   "cmdrestEen '+ 6'",
                   "E",
                   {},
                   NieuwT}},
                 {"klik cmdrestEen",
                  {"H 1-3, T 1-2 10, bijT -, E 1-6, bijE -",
                   "H- T- bijT0 E+ bijE0",
                   "259 + 77 = 330 + 6 =",
                   "[] focus",
                   "cmdcontrole",
                   "-",
                   {},
                   Vul}},
                 {"typ 336; controle",
                  {"H 1-3, T 1-2 10, bijT -, E 1-6, bijE -",
                   {},
                   {},
                   "[336] dicht",
                   "cmdStart Cmdstop",
                   "-",
                   "50 + 50 = 100 | 259 + 50 = 309 | 309 + 20 = 329 | 9 + 1 = 10  | 329 + 1 = 330 | 330 + 6 = 336",
                   Vul}}});
        }

        // frmTEbij2, 89 + 56: no hundreds; the new hundred in slot 1.
        for (const bool slepen : {false, true}) {
            // 89 + 56 has no hundreds. The step of 20 (80 + 20 = 100) gives 109, the rest of 50 -
            // 20 = 30 gives 139, the ones step of 1 gives 140, and the rest of 6 - 1 = 5 gives
            // 145. Until it is taken, the new hundred shows as X alone in the H column, and
            // afterwards as H 1.
            voorbeeld(slepen ? "frmTEbij2 89 + 56, dragging" : "frmTEbij2 89 + 56, pressing", "frmTEbij2",
                      somTE("frmTEbij2", 0, 8, 5, 9, 6),
                      {{"start",
                        {"H -, T 1-8, bijT 1-5, E 1-9, bijE 1-6", "H+ T+ bijT+ E+ bijE+", "89 + 56 = _ + _ =",
                         "[?] dicht", "cmdbijTien '+ 20'", "T", "_ | _ | _ | _ | _ | _", "\r\nklik op  + 20"}},
                       {"klik cmdbijTien",
                        {"H X, T -, bijT 1-3, E 1-9, bijE 1-6, pijl",
                         "H+ T0 bijT+ E+ bijE+",
                         {},
                         {},
                         "-",
                         "H",
                         "80 + 20 = 100 | _ | _ | _ | _ | _",
                         NieuwH}},
                       {slepen ? "sleep img100H(0) > lblH" : "klik img100H(0)",
                        {"H 1, T -, bijT 1-3, E 1-9, bijE 1-6",
                         "H- T- bijT+ E+ bijE+",
                         "89 + 56 = 109 + _ =",
                         {},
                         "cmdrestT '+ 30'",
                         "T",
                         "80 + 20 = 100 | 89 + 20 = 109 | _ | _ | _ | _",
                         "\r\nklik op  + 30"}},
                       {"klik cmdrestT",
                        {"H 1, T 1-3, bijT -, E 1-9, bijE 1-6",
                         "H- T- bijT0 E+ bijE+",
                         "89 + 56 = 139 + _ =",
                         {},
                         "cmdbijEen '+ 1'",
                         "E",
                         "80 + 20 = 100 | 89 + 20 = 109 | 109 + 30 = 139 | _ | _ | _",
                         "\r\nklik op  + 1"}},
                       {"klik cmdbijEen",
                        {"H 1, T 1-3 X, bijT -, E -, bijE 1-5, pijlE",
                         "H- T+ bijT0 E+ bijE+",
                         "89 + 56 = 139 + _ =",
                         {},
                         "-",
                         "T",
                         "80 + 20 = 100 | 89 + 20 = 109 | 109 + 30 = 139 | 9 + 1 = 10  | 139 + 1 = 140 | _",
                         NieuwT}},
                       {slepen ? "sleep img10T(0) > lblT" : "klik img10T(0)",
                        {"H 1, T 1-3 10, bijT -, E -, bijE 1-5",
                         "H- T- bijT0 E+ bijE+",
                         "89 + 56 = 140 + _ =",
                         {},
                         "cmdrestEen '+ 5'",
                         "E",
                         {},
                         "\r\nklik op  + 5"}},
                       {"klik cmdrestEen",
                        {"H 1, T 1-3 10, bijT -, E 1-5, bijE -",
                         "H- T- bijT0 E+ bijE0",
                         "89 + 56 = 140 + 5 =",
                         "[] focus",
                         "cmdcontrole",
                         "-",
                         {},
                         Vul}},
                       {"typ 145; controle",
                        {{},
                         {},
                         {},
                         "[145] dicht",
                         "cmdStart Cmdstop",
                         "-",
                         "80 + 20 = 100 | 89 + 20 = 109 | 109 + 30 = 139 | 9 + 1 = 10  | 139 + 1 = 140 | 140 + 5 = 145",
                         Einde}}});
        }

        // frmTEbij2a, 29 + 15: the tens rest step first; only the ones cross the ten.
        for (const bool slepen : {false, true}) {
            // In 29 + 15, 20 + 10 stays under 100, so cmdrestT '+ 10' comes first and the two
            // hundreds-step work slots stay "_". Then 9 + 1 = 10 gives 40, and the ones rest 5 - 1
            // = 4 gives 44. The H column never shows a block.
            voorbeeld(
                slepen ? "frmTEbij2a 29 + 15, dragging" : "frmTEbij2a 29 + 15, pressing", "frmTEbij2a",
                somTE("frmTEbij2a", 0, 2, 1, 9, 5),
                {{"start",
                  {"H -, T 1-2, bijT 1, E 1-9, bijE 1-5", "H+ T+ bijT+ E+ bijE+", "29 + 15 = _ + _ =", "[?] dicht",
                   "cmdrestT '+ 10'", "T", "_ | _ | _ | _ | _ | _", "\r\nklik op  + 10"}},
                 {"klik cmdrestT",
                  {"H -, T 1-3, bijT -, E 1-9, bijE 1-5", "H+ T+ bijT0 E+ bijE+", "29 + 15 = 39 + _ =", "[?] dicht",
                   "cmdbijEen '+ 1'", "E", "_ | _ | 29 + 10 = 39 | _ | _ | _", "\r\nklik op  + 1"}},
                 {"klik cmdbijEen",
                  {"H -, T 1-3 X, bijT -, E -, bijE 1-4, pijlE",
                   "H+ T+ bijT0 E+ bijE+",
                   "29 + 15 = 39 + _ =",
                   {},
                   "-",
                   "T",
                   "_ | _ | 29 + 10 = 39 | 9 + 1 = 10  | 39 + 1 = 40 | _",
                   NieuwT}},
                 {slepen ? "sleep img10T(0) > lblT" : "klik img10T(0)",
                  {"H -, T 1-3 10, bijT -, E -, bijE 1-4",
                   "H+ T- bijT0 E+ bijE+",
                   "29 + 15 = 40 + _ =",
                   {},
                   "cmdrestEen '+ 4'",
                   "E",
                   {},
                   "\r\nklik op  + 4"}},
                 {"klik cmdrestEen",
                  {"H -, T 1-3 10, bijT -, E 1-4, bijE -",
                   "H+ T- bijT0 E+ bijE0",
                   "29 + 15 = 40 + 4 =",
                   "[] focus",
                   "cmdcontrole",
                   "-",
                   {},
                   Vul}},
                 {"typ 44; controle",
                  {{},
                   {},
                   {},
                   "[44] dicht",
                   "cmdStart Cmdstop",
                   "-",
                   "_ | _ | 29 + 10 = 39 | 9 + 1 = 10  | 39 + 1 = 40 | 40 + 4 = 44",
                   Einde}}});
        }

        // frmTEbij1, 5 + 8: ones only; the first number stands after the first "=" until the ten.
        for (const bool slepen : {false, true}) {
            // In 5 + 8 the first number is all ones, so the step 5 + 5 = 10 fills the ones-step
            // slot and the sum slot with the same text. The rest 8 - 5 = 3 gives 13.
            voorbeeld(slepen ? "frmTEbij1 5 + 8, dragging" : "frmTEbij1 5 + 8, pressing", "frmTEbij1",
                      somTE("frmTEbij1", 0, 0, 0, 5, 8),
                      {{"start",
                        {"H -, T -, bijT -, E 1-5, bijE 1-8", "H+ T+ bijT+ E+ bijE+", "5 + 8 = 5 + _ =", "[?] dicht",
                         "cmdbijEen '+ 5'", "E", "_ | _ | _ | _ | _ | _", "\r\nklik op  + 5"}},
                       {"klik cmdbijEen",
                        {"H -, T X, bijT -, E -, bijE 1-3, pijlE",
                         "H+ T+ bijT+ E+ bijE+",
                         "5 + 8 = 5 + _ =",
                         {},
                         "-",
                         "T",
                         "_ | _ | _ | 5 + 5 = 10  | 5 + 5 = 10 | _",
                         NieuwT}},
                       {slepen ? "sleep img10T(0) > lblT" : "klik img10T(0)",
                        {"H -, T 10, bijT -, E -, bijE 1-3",
                         "H+ T- bijT+ E+ bijE+",
                         "5 + 8 = 10 + _ =",
                         {},
                         "cmdrestEen '+ 3'",
                         "E",
                         {},
                         "\r\nklik op  + 3"}},
                       {"klik cmdrestEen",
                        {"H -, T 10, bijT -, E 1-3, bijE -",
                         "H+ T- bijT+ E+ bijE0",
                         "5 + 8 = 10 + 3 =",
                         "[] focus",
                         "cmdcontrole",
                         "-",
                         {},
                         Vul}},
                       {"typ 13; controle",
                        {{},
                         {},
                         {},
                         "[13] dicht",
                         "cmdStart Cmdstop",
                         "-",
                         "_ | _ | _ | 5 + 5 = 10  | 5 + 5 = 10 | 10 + 3 = 13",
                         Einde}}});
        }

        // frmTEaf, 255 - 87. Dragged into the T column, the exchange hundred is let go where no ten
        // bar lies (a bar would take the drop as the tens exchange); the exchange ten crosses the T
        // column on its way to the E column, which runs the hundreds exchange again on the way.
        for (const bool slepen : {false, true}) {
            // In 255 - 87 the tens step of 50 (50 - 50 = 0) leaves 205 - 37 on the sum line. The
            // exchange hundred opens into ten tens (T 1-10). The tens rest of 80 - 50 = 30 gives
            // 175 - 7, and the ones step of 5 (5 - 5 = 0) gives 170 - 2. The exchange ten then
            // opens into ten ones (E 1-10), and the rest of 2 leaves E 1-8, for an answer of 168.
            voorbeeld(slepen ? "frmTEaf 255 - 87, dragging" : "frmTEaf 255 - 87, pressing", "frmTEaf",
                      somTE("frmTEaf", 2, 5, 8, 5, 7, 1),
                      {{"start",
                        {"H 1-2, T 1-5, bijT -, E 1-5, bijE -", "H+ T+ bijT+ E+ bijE+", "255 - 87 = _ - _ =",
                         "[?] dicht", "cmdbijTien '- 50'", "T", "_ | _ | _ | _ | _ | _", "\r\nklik op  - 50"}},
                       {"klik cmdbijTien",
                        {"H 1 X, T -, bijT 1-5, E 1-5, bijE -, pijl", "H+ T+ bijT+ E+ bijE+", "255 - 87 = 205 - 37 =",
                         "[?] dicht", "-", "H", "50 - 50 = 0 | 255 - 50 = 205 | _ | _ | _ | _", WisselT}},
                       {slepen ? "sleep img100H(0) > 7850,2000" : "klik img100H(0)",
                        {"H 1, T 1-10, bijT 1-5, E 1-5, bijE -",
                         "H- T+ bijT+ E+ bijE+",
                         "255 - 87 = 205 - 37 =",
                         {},
                         "cmdrestT '- 30'",
                         "T",
                         "50 - 50 = 0 | 255 - 50 = 205 | _ | _ | _ | _",
                         "\r\nklik op  - 30"}},
                       {"klik cmdrestT",
                        {"H 1, T 1-6 X, bijT 1-8, E 1-5, bijE -",
                         "H- T+ bijT+ E+ bijE+",
                         "255 - 87 = 175 - 7 =",
                         {},
                         "cmdbijEen '- 5'",
                         "E",
                         "50 - 50 = 0 | 255 - 50 = 205 | 205 - 30 = 175 | _ | _ | _",
                         "\r\nklik op  - 5"}},
                       {"klik cmdbijEen",
                        {"H 1, T 1-6 X, bijT 1-8, E -, bijE 1-5, pijlE",
                         "H- T+ bijT+ E+ bijE+",
                         "255 - 87 = 170 - 2 =",
                         {},
                         "-",
                         "T",
                         "50 - 50 = 0 | 255 - 50 = 205 | 205 - 30 = 175 | 5 - 5 = 0  | 175 - 5 = 170 | _",
                         WisselE}},
                       {slepen ? "sleep img10T(0) > lblshape2" : "klik img10T(0)",
                        {"H 1, T 1-6, bijT 1-8, E 1-10, bijE 1-5",
                         "H- T+ bijT+ E- bijE+",
                         "255 - 87 = 170 - 2 =",
                         {},
                         "cmdrestEen '- 2'",
                         "E",
                         {},
                         "\r\nklik op  - 2"}},
                       {"klik cmdrestEen",
                        {"H 1, T 1-6, bijT 1-8, E 1-8, bijE 1-7",
                         "H- T+ bijT+ E- bijE+",
                         "255 - 87 = 170 - 2 =",
                         "[] focus",
                         "cmdcontrole",
                         "-",
                         {},
                         Vul}},
                       {"typ 168; controle",
                        {"H 1, T 1-6, bijT 1-8, E 1-8, bijE -",
                         {},
                         {},
                         "[168] dicht",
                         "cmdStart Cmdstop",
                         "-",
                         "50 - 50 = 0 | 255 - 50 = 205 | 205 - 30 = 175 | 5 - 5 = 0  | 175 - 5 = 170 | 170 - 2 = 168",
                         Einde}}});
        }

        // frmTEaf2, 154 - 76: one hundred, which the exchange leaves the H column without.
        for (const bool slepen : {false, true}) {
            // In 154 - 76, taking 50 leaves 104 - 26, and once the exchange hundred is taken the H
            // column is empty (H -). The rest of 20 gives 84 - 6, the ones step of 4 gives 80 - 2,
            // and the rest of 2 gives 78.
            voorbeeld(slepen ? "frmTEaf2 154 - 76, dragging" : "frmTEaf2 154 - 76, pressing", "frmTEaf2",
                      somTE("frmTEaf2", 1, 5, 7, 4, 6),
                      {{"start",
                        {"H 1, T 1-5, bijT -, E 1-4, bijE -", "H+ T+ bijT+ E+ bijE+", "154 - 76 = _ - _ =", "[?] dicht",
                         "cmdbijTien '- 50'", "T", "_ | _ | _ | _ | _ | _", "\r\nklik op  - 50"}},
                       {"klik cmdbijTien",
                        {"H X, T -, bijT 1-5, E 1-4, bijE -, pijl",
                         {},
                         "154 - 76 = 104 - 26 =",
                         {},
                         "-",
                         "H",
                         "50 - 50 = 0 | 154 - 50 = 104 | _ | _ | _ | _",
                         WisselT}},
                       {slepen ? "sleep img100H(0) > 7850,2000" : "klik img100H(0)",
                        {"H -, T 1-10, bijT 1-5, E 1-4, bijE -",
                         "H- T+ bijT+ E+ bijE+",
                         {},
                         {},
                         "cmdrestT '- 20'",
                         "T",
                         {},
                         "\r\nklik op  - 20"}},
                       {"klik cmdrestT",
                        {"H -, T 1-7 X, bijT 1-7, E 1-4, bijE -",
                         {},
                         "154 - 76 = 84 - 6 =",
                         {},
                         "cmdbijEen '- 4'",
                         "E",
                         "50 - 50 = 0 | 154 - 50 = 104 | 104 - 20 = 84 | _ | _ | _",
                         "\r\nklik op  - 4"}},
                       {"klik cmdbijEen",
                        {"H -, T 1-7 X, bijT 1-7, E -, bijE 1-4, pijlE",
                         {},
                         "154 - 76 = 80 - 2 =",
                         {},
                         "-",
                         "T",
                         "50 - 50 = 0 | 154 - 50 = 104 | 104 - 20 = 84 | 4 - 4 = 0  | 84 - 4 = 80 | _",
                         WisselE}},
                       {slepen ? "sleep img10T(0) > lblshape2" : "klik img10T(0)",
                        {"H -, T 1-7, bijT 1-7, E 1-10, bijE 1-4",
                         "H- T+ bijT+ E- bijE+",
                         {},
                         {},
                         "cmdrestEen '- 2'",
                         "E",
                         {},
                         "\r\nklik op  - 2"}},
                       {"klik cmdrestEen",
                        {"H -, T 1-7, bijT 1-7, E 1-8, bijE 1-6",
                         {},
                         "154 - 76 = 80 - 2 =",
                         "[] focus",
                         "cmdcontrole",
                         "-",
                         {},
                         Vul}},
                       {"typ 78; controle",
                        {"H -, T 1-7, bijT 1-7, E 1-8, bijE -",
                         {},
                         {},
                         "[78] dicht",
                         "cmdStart Cmdstop",
                         "-",
                         "50 - 50 = 0 | 154 - 50 = 104 | 104 - 20 = 84 | 4 - 4 = 0  | 84 - 4 = 80 | 80 - 2 = 78",
                         Einde}}});
        }

        // frmTEafb, 41 - 16: the tens rest step first; the exchange ten is one of the tens left.
        for (const bool slepen : {false, true}) {
            // In 41 - 16 the four tens cover the one ten, so no hundred is needed and the tens
            // rest of 10 comes first, leaving 31 - 6. The ones step of 1 gives 30 - 5. One of the
            // three tens left becomes the exchange ten (T 1-2 X), and its ten ones pay the 5, for
            // an answer of 25.
            voorbeeld(slepen ? "frmTEafb 41 - 16, dragging" : "frmTEafb 41 - 16, pressing", "frmTEafb",
                      somTE("frmTEafb", 0, 4, 1, 1, 6),
                      {{"start",
                        {"H -, T 1-4, bijT -, E 1, bijE -", "H+ T+ bijT+ E+ bijE+", "41 - 16 = _ - _ =", "[?] dicht",
                         "cmdrestT '- 10'", "T", "_ | _ | _ | _ | _ | _", "\r\nklik op  - 10"}},
                       {"klik cmdrestT",
                        {"H -, T 1-3, bijT 1, E 1, bijE -",
                         "H+ T+ bijT+ E+ bijE+",
                         "41 - 16 = 31 - 6 =",
                         {},
                         "cmdbijEen '- 1'",
                         "E",
                         "_ | _ | 41 - 10 = 31 | _ | _ | _",
                         "\r\nklik op  - 1"}},
                       {"klik cmdbijEen",
                        {"H -, T 1-2 X, bijT 1, E -, bijE 1, pijlE",
                         "H+ T+ bijT+ E+ bijE+",
                         "41 - 16 = 30 - 5 =",
                         {},
                         "-",
                         "T",
                         "_ | _ | 41 - 10 = 31 | 1 - 1 = 0  | 31 - 1 = 30 | _",
                         WisselE}},
                       {slepen ? "sleep img10T(0) > lblshape2" : "klik img10T(0)",
                        {"H -, T 1-2, bijT 1, E 1-10, bijE 1",
                         "H+ T+ bijT+ E- bijE+",
                         "41 - 16 = 30 - 5 =",
                         {},
                         "cmdrestEen '- 5'",
                         "E",
                         {},
                         "\r\nklik op  - 5"}},
                       {"klik cmdrestEen",
                        {"H -, T 1-2, bijT 1, E 1-5, bijE 1-6",
                         {},
                         "41 - 16 = 30 - 5 =",
                         "[] focus",
                         "cmdcontrole",
                         "-",
                         {},
                         Vul}},
                       {"typ 25; controle",
                        {"H -, T 1-2, bijT 1, E 1-5, bijE -",
                         {},
                         {},
                         "[25] dicht",
                         "cmdStart Cmdstop",
                         "-",
                         "_ | _ | 41 - 10 = 31 | 1 - 1 = 0  | 31 - 1 = 30 | 30 - 5 = 25",
                         Einde}}});
        }

        // frmTEaf1, 12 - 7: the one ten becomes the exchange ten.
        for (const bool slepen : {false, true}) {
            // 12 - 7 takes only ones. 2 - 2 = 0 leaves 10 - 5, the single ten becomes the exchange
            // ten and T is left empty, and its ten ones pay the 5, for an answer of 5.
            voorbeeld(slepen ? "frmTEaf1 12 - 7, dragging" : "frmTEaf1 12 - 7, pressing", "frmTEaf1",
                      somTE("frmTEaf1", 0, 1, 0, 2, 7),
                      {{"start",
                        {"H -, T 1, bijT -, E 1-2, bijE -", "H+ T+ bijT+ E+ bijE+", "12 - 7 = 12 - _ =", "[?] dicht",
                         "cmdbijEen '- 2'", "E", "_ | _ | _ | _ | _ | _", "\r\nklik op  - 2"}},
                       {"klik cmdbijEen",
                        {"H -, T X, bijT -, E -, bijE 1-2, pijlE",
                         {},
                         "12 - 7 = 10 - 5 =",
                         {},
                         "-",
                         "T",
                         "_ | _ | _ | 2 - 2 = 0  | 12 - 2 = 10 | _",
                         WisselE}},
                       {slepen ? "sleep img10T(0) > lblshape2" : "klik img10T(0)",
                        {"H -, T -, bijT -, E 1-10, bijE 1-2",
                         "H+ T+ bijT+ E- bijE+",
                         {},
                         {},
                         "cmdrestEen '- 5'",
                         "E",
                         {},
                         "\r\nklik op  - 5"}},
                       {"klik cmdrestEen",
                        {"H -, T -, bijT -, E 1-5, bijE 1-7",
                         {},
                         "12 - 7 = 10 - 5 =",
                         "[] focus",
                         "cmdcontrole",
                         "-",
                         {},
                         Vul}},
                       {"typ 5; controle",
                        {"H -, T -, bijT -, E 1-5, bijE -",
                         {},
                         {},
                         "[5] dicht",
                         "cmdStart Cmdstop",
                         "-",
                         "_ | _ | _ | 2 - 2 = 0  | 12 - 2 = 10 | 10 - 5 = 5",
                         Einde}}});
        }
    }
    void workedExamples() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(Stappen, stappen);
        frmWissel* f = openVanMenu(venster);
        // The script is in place before the first step's start draws the sum.
        test::scriptRandom(trek);
        // The steps play in order on one window, and each expected state is compared only after
        // its own actions have run.
        for (const auto& [acties, stand] : stappen) {
            speel(f, acties);
            vergelijk(f, stand, acties);
            // Stop at the first failing step, since every later step builds on a state already
            // known to be wrong.
            if (QTest::currentTestFailed()) return;
        }
        // A press is a drop on the block itself and a drag is a full drag. Either way nothing may
        // still be held once the last step has run.
        QVERIFY(!DragEngine::instance().dragging());
    }

    // No handler checks the stage of the sum: what the blocks and columns do out of order.
    void outOfOrder_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<Stappen>("stappen");
        // These are the sums of the first and fifth worked examples, reused by several rows.
        const std::vector<float> s259 = somTE("frmTEbij", 2, 5, 7, 9, 7), s255 = somTE("frmTEaf", 2, 5, 8, 5, 7);
        // This plays the worked route up to the ones step, leaving the exchange ten standing.
        const QString vanStart =
            QStringLiteral("start; klik cmdbijTien; klik img100H(0); klik cmdrestT; klik cmdbijEen");

        // Right after the start, img100H(1) runs the hundreds exchange. The sum line jumps to 309
        // and the second work slot fills, while the first slot (50 + 50 = 100) stays blank.
        // cmdrestT appears while cmdbijTien is still shown.
        voorbeeld("frmTEbij: a hundred square right after the start makes the hundreds exchange", "frmTEbij", s259,
                  {{"start; klik img100H(1)",
                    {.blokken = "H 1-3, T -, bijT 1-7, E 1-9, bijE 1-7",
                     .kolommen = "H- T- bijT+ E+ bijE+",
                     .som = "259 + 77 = 309 + _ =",
                     .knoppen = "cmdrestT '+ 20' cmdbijTien '+ 50'",
                     .tag = "T",
                     .werk = "_ | 259 + 50 = 309 | _ | _ | _ | _",
                     .uitleg = "\r\nklik op  + 20"}}});
        // The tens exchange made out of turn still writes 330, the value 259 + 50 + 20 + 1 gives.
        // cmdrestEen carries 7 - 1 = 6, and the explanation stays on the start prompt.
        voorbeeld("frmTEbij: a second-number ten bar over the T column makes the tens exchange", "frmTEbij", s259,
                  {{"start; sleep imgbijT(1) > lblT",
                    {.blokken = "H 1-2, T 1-5 10, bijT 1-7, E 1-9, bijE 1-7",
                     .kolommen = "H+ T- bijT+ E+ bijE+",
                     .som = "259 + 77 = 330 + _ =",
                     .knoppen = "cmdrestEen '+ 6' cmdbijTien '+ 50'",
                     .tag = "E",
                     .uitleg = KlikOpStart}}});
        // After the check, the sum line goes back to 309 + 6 and cmdrestT shows again beside the
        // start and stop buttons.
        voorbeeld("frmTEbij: between sums a hundred square makes the hundreds exchange again", "frmTEbij", s259,
                  {{vanStart + QStringLiteral("; klik img10T(0); klik cmdrestEen; typ 336; controle; klik img100H(1)"),
                    {.blokken = "H 1-3, T -, bijT -, E 1-6, bijE -",
                     .som = "259 + 77 = 309 + 6 =",
                     .knoppen = "cmdrestT '+ 20' cmdStart Cmdstop",
                     .tag = "T",
                     .uitleg = "\r\nklik op  + 20"}}});
        // A drag over the H column where no square lies, from below the T column.
        voorbeeld("frmTEbij2: a second-number ten bar over the H column makes the hundreds exchange", "frmTEbij2",
                  somTE("frmTEbij2", 0, 8, 5, 9, 6),
                  {{"start; sleep imgbijT(1) > 3000,3700",
                    {.blokken = "H 1, T -, bijT 1-5, E 1-9, bijE 1-6",
                     .knoppen = "cmdrestT '+ 30' cmdbijTien '+ 20'",
                     .uitleg = "\r\nklik op  + 30"}}});
        // After this drag, the blocks, columns, buttons and prompt of frmTEbij2a stay as the start
        // left them.
        voorbeeld("frmTEbij2a: the same drag does nothing: the H column has no handler", "frmTEbij2a",
                  somTE("frmTEbij2a", 0, 2, 1, 9, 5),
                  {{"start; sleep imgbijT(1) > 3000,3700",
                    {.blokken = "H -, T 1-2, bijT 1, E 1-9, bijE 1-5",
                     .kolommen = "H+ T+ bijT+ E+ bijE+",
                     .knoppen = "cmdrestT '+ 10'",
                     .uitleg = "\r\nklik op  + 10"}}});
        // The exchange writes 40 (29 + 1 + 10) and the ones rest adds 4. A later tens rest then
        // writes 29 + 10 = 39 over it, giving 39 + 4, and cmdbijEen shows again even though the
        // ones step was never taken.
        voorbeeld("frmTEbij2a: a second-number ten bar over the T column makes the tens exchange first", "frmTEbij2a",
                  somTE("frmTEbij2a", 0, 2, 1, 9, 5),
                  {{"start; sleep imgbijT(1) > lblT",
                    {.blokken = "H -, T 1-2 10, bijT 1, E 1-9, bijE 1-5",
                     .som = "29 + 15 = 40 + _ =",
                     .knoppen = "cmdrestEen '+ 4' cmdrestT '+ 10'",
                     .tag = "E",
                     .uitleg = "\r\nklik op  + 4"}},
                   {"klik cmdrestEen; klik cmdrestT",
                    {.blokken = "H -, T 1-3 10, bijT -, E 1-9, bijE -",
                     .som = "29 + 15 = 39 + 4 =",
                     .knoppen = "cmdbijEen '+ 1' cmdcontrole",
                     .werk = "_ | _ | 29 + 10 = 39 | _ | _ | _"}}});
        // The prompt names cmdrestT's amount, 50 - 20 = 30, while only cmdbijTien is shown and no
        // block moves.
        voorbeeld("frmTEbij2: a ten bar names cmdrestT in the explanation, and nothing else", "frmTEbij2",
                  somTE("frmTEbij2", 0, 8, 5, 9, 6),
                  {{"start; klik img10T(1)",
                    {.blokken = "H -, T 1-8, bijT 1-5, E 1-9, bijE 1-6",
                     .knoppen = "cmdbijTien '+ 20'",
                     .uitleg = "\r\nklik op  + 30"}}});
        // After the ones step and the exchange ten, further clicks on ten bars, including bar 10
        // that was just made, leave the blocks and cmdrestEen '+ 3' as they were.
        voorbeeld("frmTEbij1: a ten bar does nothing", "frmTEbij1", somTE("frmTEbij1", 0, 0, 0, 5, 8),
                  {{"start; klik cmdbijEen; klik img10T(0); klik img10T(10)",
                    {.blokken = "H -, T 10, bijT -, E -, bijE 1-3",
                     .knoppen = "cmdrestEen '+ 3'",
                     .uitleg = "\r\nklik op  + 3"}}});

        // The exchange fills the second work slot with 255 - 50 = 205 and shows cmdrestT '- 30',
        // even though the sum line is still blank and cmdbijTien is still shown.
        voorbeeld("frmTEaf: a hundred square before the step to the hundred makes the hundreds exchange", "frmTEaf",
                  s255,
                  {{"start; klik img100H(1)",
                    {.blokken = "H 1-2, T 1-10, bijT -, E 1-5, bijE -",
                     .kolommen = "H- T+ bijT+ E+ bijE+",
                     .som = "255 - 87 = _ - _ =",
                     .knoppen = "cmdrestT '- 30' cmdbijTien '- 50'",
                     .tag = "T",
                     .werk = "_ | 255 - 50 = 205 | _ | _ | _ | _",
                     .uitleg = "\r\nklik op  - 30"}}});
        // cmdrestEen carries 7 - 5 = 2, the ones rest that follows the ones step, even though that
        // step has not been taken.
        voorbeeld("frmTEaf: a first-number ten bar right after the start makes the tens exchange", "frmTEaf", s255,
                  {{"start; klik img10T(1)",
                    {.blokken = "H 1-2, T 1-6, bijT -, E 1-10, bijE -",
                     .kolommen = "H+ T+ bijT+ E- bijE+",
                     .knoppen = "cmdrestEen '- 2' cmdbijTien '- 50'",
                     .tag = "E",
                     .uitleg = "\r\nklik op  - 2"}}});
        // Released on the place of ten bar 4, which the hundreds exchange shows on the way.
        voorbeeld("frmTEaf: the exchange hundred let go over a ten bar just shown makes the tens exchange", "frmTEaf",
                  s255,
                  {{"start; klik cmdbijTien; sleep img100H(0) > 7290,2445",
                    {.blokken = "H 1, T 1-6, bijT 1-5, E 1-10, bijE -",
                     .som = "255 - 87 = 205 - 37 =",
                     .knoppen = "cmdrestEen '- 2'",
                     .tag = "E",
                     .werk = "50 - 50 = 0 | 255 - 50 = 205 | _ | _ | _ | _",
                     .uitleg = "\r\nklik op  - 2"}},
                   {"klik cmdrestEen; typ 168; controle",
                    {.blokken = "H 1, T 1-6, bijT 1-5, E 1-8, bijE -",
                     .knoppen = "cmdStart Cmdstop",
                     .werk = "50 - 50 = 0 | 255 - 50 = 205 | _ | _ | _ | 170 - 2 = 168"}}});
        // Let go on the T column beside the bars: the hundreds exchange ran again on the way.
        voorbeeld(
            "frmTEaf: the exchange ten let go before the E column", "frmTEaf", s255,
            {{vanStart + QStringLiteral("; sleep img10T(0) > 7850,2000"),
              {.blokken = "H 1, T 1-10 X, bijT 1-8, E -, bijE 1-5, pijlE",
               .kolommen = "H- T+ bijT+ E+ bijE+",
               .knoppen = "cmdrestT '- 30'",
               .tag = "T",
               .uitleg = "\r\nklik op  - 30"}},
             {"klik cmdrestT",
              {.blokken = "H 1, T 1-6 X, bijT 1-8, E -, bijE 1-5, pijlE",
               .som = "255 - 87 = 175 - 7 =",
               .knoppen = "cmdbijEen '- 5'",
               .tag = "E"}},
             {"klik img10T(0)",
              {.blokken = "H 1, T 1-6, bijT 1-8, E 1-10, bijE 1-5", .knoppen = "cmdrestEen '- 2' cmdbijEen '- 5'"}}});
        // The first check is given 160. The ten bar brings back cmdrestEen '- 2', and after the
        // rest the corrected 168 passes with Einde.
        voorbeeld("frmTEaf: after the check a ten bar opens the answer again for a second check", "frmTEaf", s255,
                  {{vanStart + QStringLiteral("; klik img10T(0); klik cmdrestEen; typ 160; controle; klik img10T(1)"),
                    {.blokken = "H 1, T 1-6, bijT 1-8, E 1-10, bijE -",
                     .vak = "[160] dicht",
                     .knoppen = "cmdrestEen '- 2' cmdStart Cmdstop",
                     .tag = "E"}},
                   {"klik cmdrestEen; typ 168; controle",
                    {.blokken = "H 1, T 1-6, bijT 1-8, E 1-8, bijE -",
                     .vak = "[168] dicht",
                     .knoppen = "cmdStart Cmdstop",
                     .uitleg = Einde}}});

        // cmdrestEen shows the ones rest, 6 - 1 = 5.
        voorbeeld("frmTEafb: a ten bar right after the start makes the tens exchange", "frmTEafb",
                  somTE("frmTEafb", 0, 4, 1, 1, 6),
                  {{"start; klik img10T(1)",
                    {.blokken = "H -, T 1-2, bijT -, E 1-10, bijE -",
                     .knoppen = "cmdrestEen '- 5'",
                     .tag = "E",
                     .uitleg = "\r\nklik op  - 5"}}});
        // After cmdrestT, drags onto lblT and lblH change nothing. Dragged onto lblshape2, the
        // same bar runs the tens exchange and the E column turns to E-.
        voorbeeld("frmTEafb: the H and T columns take no drag; the top of the E column does", "frmTEafb",
                  somTE("frmTEafb", 0, 4, 1, 1, 6),
                  {{"start; klik cmdrestT; sleep imgbijT(1) > lblT; sleep imgbijT(1) > lblH",
                    {.blokken = "H -, T 1-3, bijT 1, E 1, bijE -", .knoppen = "cmdbijEen '- 1'", .tag = "E"}},
                   {"sleep imgbijT(1) > lblshape2",
                    {.blokken = "H -, T 1-2, bijT 1, E 1-10, bijE -",
                     .kolommen = "H+ T+ bijT+ E- bijE+",
                     .knoppen = "cmdrestEen '- 5' cmdbijEen '- 1'"}}});
        // In 21 - 15 the tens rest leaves 11 - 5, and the ones step leaves 10 - 4. The one ten is
        // the exchange ten, so T is empty once it has been opened, and the answer is 6.
        voorbeeld("frmTEafb 21 - 15: the exchange ten is the last ten", "frmTEafb", somTE("frmTEafb", 0, 2, 1, 1, 5),
                  {{"start; klik cmdrestT; klik cmdbijEen",
                    {.blokken = "H -, T X, bijT 1, E -, bijE 1, pijlE", .som = "21 - 15 = 10 - 4 ="}},
                   {"klik img10T(0); klik cmdrestEen; typ 6; controle",
                    {.blokken = "H -, T -, bijT 1, E 1-6, bijE -",
                     .knoppen = "cmdStart Cmdstop",
                     .werk = "_ | _ | 21 - 10 = 11 | 1 - 1 = 0  | 11 - 1 = 10 | 10 - 4 = 6"}}});
        // The sum line keeps 12 - _ because the ones step was skipped. cmdrestEen carries 7 - 2 =
        // 5, and cmdbijEen '- 2' is still shown.
        voorbeeld("frmTEaf1: a click on its one ten bar makes the tens exchange", "frmTEaf1",
                  somTE("frmTEaf1", 0, 1, 0, 2, 7),
                  {{"start; klik img10T(1)",
                    {.blokken = "H -, T -, bijT -, E 1-10, bijE -",
                     .som = "12 - 7 = 12 - _ =",
                     .knoppen = "cmdrestEen '- 5' cmdbijEen '- 2'",
                     .tag = "E",
                     .uitleg = "\r\nklik op  - 5"}}});
    }
    // QTest feeds this function from outOfOrder_data; the body is that of workedExamples.
    void outOfOrder() { workedExamples(); }

    // Mended: the start clears what the last sum left and gives every step button this sum's
    // amount; a drop runs an exchange only while the column a drag would run it on is open. Each
    // row is the shortest way that showed the fault.
    void mended_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<Stappen>("stappen");
        // This joins two sums' scripts, so the first start draws one sum and the next start draws
        // the other.
        auto twee = [](std::vector<float> a, const std::vector<float>& b) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        };

        // Left by the last sum: an exchange block, an arrow, a column tag.
        voorbeeld("frmTEbij: the exchange hundred and the H tag", "frmTEbij",
                  twee(somTE("frmTEbij", 2, 5, 7, 9, 7), somTE("frmTEbij", 6, 3, 9, 4, 8)),
                  {{"start; sleep imgbijT(1) > lblT; klik cmdrestEen; klik cmdbijTien; typ 336; controle",
                    {.blokken = "H 1-2 X, T -, bijT 1-2, E 1-9, bijE -, pijl", .tag = "H"}},
                   {"start",
                    {.blokken = "H 1-6, T 1-3, bijT 1-9, E 1-4, bijE 1-8",
                     .knoppen = "cmdbijTien '+ 70'",
                     .tag = "T",
                     .uitleg = NieuwH}}});
        // The second sum is 56 + 37. 50 + 30 stays below the hundred, so cmdrestT '+ 30' is the
        // first step and the tag goes back to T.
        voorbeeld("frmTEbij2a: the E tag", "frmTEbij2a",
                  twee(somTE("frmTEbij2a", 0, 2, 1, 9, 5), somTE("frmTEbij2a", 0, 5, 3, 6, 7)),
                  {{"start; sleep imgbijT(1) > lblT; klik cmdrestEen; klik cmdrestT; typ 44; controle", {.tag = "E"}},
                   {"start",
                    {.blokken = "H -, T 1-5, bijT 1-3, E 1-6, bijE 1-7", .knoppen = "cmdrestT '+ 30'", .tag = "T"}}});
        // The second sum is 712 - 36. One ten stands against three, so the step to the hundred
        // takes 10.
        voorbeeld(
            "frmTEaf: the exchange hundred and the H tag", "frmTEaf",
            twee(somTE("frmTEaf", 2, 5, 8, 5, 7), somTE("frmTEaf", 7, 1, 3, 2, 6)),
            {{"start; klik img10T(1); klik cmdrestEen; klik cmdbijTien; typ 168; controle",
              {.blokken = "H 1 X, T -, bijT 1-5, E 1-8, bijE -, pijl", .tag = "H"}},
             {"start", {.blokken = "H 1-7, T 1, bijT -, E 1-2, bijE -", .knoppen = "cmdbijTien '- 10'", .tag = "T"}}});
        // The second sum is 95 - 28. Nine tens cover two, so cmdrestT '- 20' comes first.
        voorbeeld(
            "frmTEafb: the E tag", "frmTEafb", twee(somTE("frmTEafb", 0, 4, 1, 1, 6), somTE("frmTEafb", 0, 9, 2, 5, 8)),
            {{"start; klik img10T(1); klik cmdrestEen; klik img10T(1); typ 25; controle", {.tag = "E"}},
             {"start", {.blokken = "H -, T 1-9, bijT -, E 1-5, bijE -", .knoppen = "cmdrestT '- 20'", .tag = "T"}}});
        // The second sum is 16 - 9, and its ones step takes the 6.
        voorbeeld(
            "frmTEaf1: the exchange ten, its arrow and the T tag", "frmTEaf1",
            twee(somTE("frmTEaf1", 0, 1, 0, 2, 7), somTE("frmTEaf1", 0, 1, 0, 6, 9)),
            {{"start; klik img10T(1); klik cmdrestEen; klik cmdbijEen; typ 5; controle",
              {.blokken = "H -, T X, bijT -, E -, bijE -, pijlE", .tag = "T"}},
             {"start", {.blokken = "H -, T 1, bijT -, E 1-6, bijE -", .knoppen = "cmdbijEen '- 6'", .tag = "E"}}});

        // A step button shown before its turn carries this sum's amount, not an empty caption or the
        // last sum's.
        voorbeeld("frmTEafb: cmdrestEen in the first sum", "frmTEafb", somTE("frmTEafb", 0, 4, 1, 1, 6),
                  {{"start; klik img10T(1)", {.knoppen = "cmdrestEen '- 5'", .uitleg = "\r\nklik op  - 5"}}});
        // In the second sum, 95 - 28, cmdrestEen must read 8 - 5 = 3, not the 5 left from the
        // first sum.
        voorbeeld("frmTEafb: cmdrestEen in the next sum", "frmTEafb",
                  twee(somTE("frmTEafb", 0, 4, 1, 1, 6), somTE("frmTEafb", 0, 9, 2, 5, 8)),
                  {{"start; klik cmdrestT; klik cmdbijEen; klik img10T(0); klik cmdrestEen; typ 25; controle; start;"
                    "klik img10T(1)",
                    {.knoppen = "cmdrestEen '- 3'", .uitleg = "\r\nklik op  - 3"}}});
        // In 29 + 15 the ten bar prompts for the ones rest, 5 - 1 = 4, while cmdrestT keeps its
        // own '+ 10'.
        voorbeeld("frmTEbij2a: the step prompt of a ten bar", "frmTEbij2a", somTE("frmTEbij2a", 0, 2, 1, 9, 5),
                  {{"start; klik img10T(1)", {.knoppen = "cmdrestT '+ 10'", .uitleg = "\r\nklik op  + 4"}}});

        // A drop does not run again an exchange that closed its own column.
        voorbeeld(
            "frmTEbij: the exchange ten let go on a hundred square", "frmTEbij", somTE("frmTEbij", 2, 5, 7, 9, 7),
            {{"start; klik cmdbijTien; klik img100H(0); klik cmdrestT; klik cmdbijEen; sleep img10T(0) > img100H(1)",
              {.blokken = "H 1-3, T 1-2 10, bijT -, E -, bijE 1-6",
               .kolommen = "H- T- bijT0 E+ bijE+",
               .som = "259 + 77 = 330 + _ =",
               .knoppen = "cmdrestEen '+ 6'",
               .tag = "E"}}});
        // After the ones rest, the first drop changes no block. The click that follows runs the
        // exchange and brings back cmdrestEen '- 5'.
        voorbeeld(
            "frmTEafb: after the ones, a ten bar dropped on a ten bar does nothing; a click still works", "frmTEafb",
            somTE("frmTEafb", 0, 4, 1, 1, 6),
            {{"start; klik cmdrestT; klik cmdbijEen; klik img10T(0); klik cmdrestEen; sleep imgbijT(1) > img10T(1)",
              {.blokken = "H -, T 1-2, bijT 1, E 1-5, bijE 1-6",
               .kolommen = "H+ T+ bijT+ E- bijE+",
               .knoppen = "cmdcontrole",
               .tag = "-",
               .uitleg = Vul}},
             {"klik img10T(1)",
              {.blokken = "H -, T 1-2, bijT 1, E 1-10, bijE 1-6",
               .knoppen = "cmdrestEen '- 5' cmdcontrole",
               .tag = "E",
               .uitleg = "\r\nklik op  - 5"}}});

        // A press and release of the exchange hundred where it stands is the click that "klik op
        // dit H" asks for, also when an early exchange has closed the H column: it runs as a click
        // on another hundred square does.
        for (const char* blok : {"img100H(0)", "img100H(1)"}) {
            // After the early hundreds exchange, cmdbijTien makes a second exchange hundred X
            // while the H column reads H-. A click on either block then reaches 309 and shows
            // cmdrestT '+ 20'.
            voorbeeld(qPrintable(QStringLiteral("frmTEbij: after an early hundreds exchange, klik ") + blok),
                      "frmTEbij", somTE("frmTEbij", 2, 5, 7, 9, 7),
                      {{"start; klik img100H(1); klik cmdrestT; klik cmdbijEen; klik cmdbijTien",
                        {.blokken = "H 1-3 X, T -, bijT 1-2, E -, bijE 1-6, pijl, pijlE",
                         .kolommen = "H- T0 bijT0 E+ bijE+",
                         .tag = "H",
                         .uitleg = NieuwH}},
                       {QStringLiteral("klik ") + blok,
                        {.blokken = "H 1-3, T -, bijT 1-2, E -, bijE 1-6, pijlE",
                         .kolommen = "H- T- bijT0 E+ bijE+",
                         .som = "259 + 77 = 309 + _ =",
                         .knoppen = "cmdrestT '+ 20'",
                         .tag = "T",
                         .uitleg = "\r\nklik op  + 20"}}});
        }
    }
    // QTest feeds this function from mended_data; the body is that of workedExamples.
    void mended() { workedExamples(); }

    // The same holds for the exchange ten: pressed and released where it stands, it makes the tens
    // exchange whether or not its column is open (here closed by hand, as an earlier exchange would).
    void theExchangeTenPressedWhereItStandsIsAClick() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTEbij2"));
        test::scriptRandom(somTE("frmTEbij2", 0, 8, 5, 9, 6));
        speel(f, QStringLiteral("start; klik cmdbijTien; klik img100H(0); klik cmdrestT; klik cmdbijEen"));
        // The exchange ten stands in T with its arrow before the column is closed.
        QCOMPARE(blokken(f), QStringLiteral("H 1, T 1-3 X, bijT -, E -, bijE 1-5, pijlE"));
        // This closes the T column by hand, so the click below cannot depend on the column taking
        // the drop.
        f->lblT->setEnabled(false);
        speel(f, QStringLiteral("klik img10T(0)"));
        // 139 + 1 becomes 140, and cmdrestEen carries 6 - 1 = 5.
        vergelijk(f,
                  {.blokken = "H 1, T 1-3 10, bijT -, E -, bijE 1-5",
                   .som = "89 + 56 = 140 + _ =",
                   .knoppen = "cmdrestEen '+ 5'",
                   .tag = "E",
                   .uitleg = "\r\nklik op  + 5"},
                  QStringLiteral("klik img10T(0)"));
    }

    // Mended: after a stop the sum line is empty; nothing that the stop's reset leaves visible runs
    // a step any more.
    void nothingRunsAfterStop_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("totDeStop");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<QString>("knoppenDaarna");

        // The two frmTEbij rows end their sum with the exchange hundred still standing, left there
        // by an early tens exchange.
        QTest::newRow("frmTEbij: the exchange hundred, pressed")
            << "frmTEbij" << somTE("frmTEbij", 2, 5, 7, 9, 7)
            << "start; sleep imgbijT(1) > lblT; klik cmdrestEen; klik cmdbijTien; typ 336; controle"
            << "klik img100H(0)"
            << "cmdStart Cmdstop";
        QTest::newRow("frmTEbij: the exchange hundred, dragged")
            << "frmTEbij" << somTE("frmTEbij", 2, 5, 7, 9, 7)
            << "start; sleep imgbijT(1) > lblT; klik cmdrestEen; klik cmdbijTien; typ 336; controle"
            << "sleep img100H(0) > lblH"
            << "cmdStart Cmdstop";
        QTest::newRow("frmTEaf1: the exchange ten, pressed")
            << "frmTEaf1" << somTE("frmTEaf1", 0, 1, 0, 2, 7)
            << "start; klik img10T(1); klik cmdrestEen; klik cmdbijEen; typ 5; controle"
            << "klik img10T(0)"
            << "cmdStart Cmdstop";
        QTest::newRow("frmTEaf1: the exchange ten, dragged")
            << "frmTEaf1" << somTE("frmTEaf1", 0, 1, 0, 2, 7)
            << "start; klik img10T(1); klik cmdrestEen; klik cmdbijEen; typ 5; controle"
            << "sleep img10T(0) > lblshape2"
            << "cmdStart Cmdstop";
        // In this row the check button stays shown after the stop. Typing in txtuitkomst and
        // checking must not bring up the memo.
        QTest::newRow("frmTEafb: the check button")
            << "frmTEafb" << somTE("frmTEafb", 0, 4, 1, 1, 6)
            << "start; klik cmdrestT; klik cmdbijEen; klik img10T(0); klik cmdrestEen; typ 25; controle;"
               "klik img10T(1); klik cmdrestEen"
            << "klik txtuitkomst; typ 25; controle"
            << "cmdcontrole cmdStart Cmdstop";
    }
    void nothingRunsAfterStop() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, totDeStop);
        QFETCH(QString, daarna);
        QFETCH(QString, knoppenDaarna);
        frmWissel* f = openVanMenu(venster);
        test::scriptRandom(trek);
        // The whole run, including the late fault, is played up to the stop, and then open follows
        // before anything is recorded.
        speel(f, totDeStop + QStringLiteral("; stop; open"));
        // The emptied sum line shows four blanks. Finding the same count after the late actions
        // shows that no step wrote into it.
        QCOMPARE(som(f).count(QLatin1Char('_')), 4);
        // This is a snapshot of what the stop left visible, compared again after the late actions.
        const QString blokkenVoor = blokken(f), werkVoor = werk(f), tagVoor = tag(f),
                      uitlegVoor = f->lbluitleg->Caption();
        speel(f, daarna);
        QCOMPARE(blokken(f), blokkenVoor);
        QCOMPARE(werk(f), werkVoor);
        QCOMPARE(tag(f), tagVoor);
        QCOMPARE(f->lbluitleg->Caption(), uitlegVoor);
        QCOMPARE(som(f).count(QLatin1Char('_')), 4);
        QCOMPARE(knoppen(f), knoppenDaarna);
        // A check would show lblmemo, so it must stay hidden.
        QVERIFY(f->lblmemo->isHidden());
    }

    // frmTEaf runs its hundreds exchange on every move over the T column, and frmTEbij its tens
    // exchange once. Once they have run, a move repaints nothing but the outline's way.
    void dragRepaintsOnlyWhatTheOutlineCovers_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("tot");
        QTest::addColumn<QString>("bron");
        QTest::addColumn<QString>("doel");
        // The hundreds exchange has already been taken, but the tens rest has not.
        QTest::newRow("frmTEaf, a ten bar held over the T column")
            << "frmTEaf" << somTE("frmTEaf", 2, 5, 8, 5, 7) << "start; klik cmdbijTien; klik img100H(0)"
            << "imgbijT(1)"
            << "lblT";
        QTest::newRow("frmTEbij, the exchange ten held over the T column")
            << "frmTEbij" << somTE("frmTEbij", 2, 5, 7, 9, 7)
            << "start; klik cmdbijTien; klik img100H(0); klik cmdrestT; klik cmdbijEen"
            << "img10T(0)"
            << "lblT";
    }
    void dragRepaintsOnlyWhatTheOutlineCovers() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, tot);
        QFETCH(QString, bron);
        QFETCH(QString, doel);
        frmWissel* f = openVanMenu(venster);
        test::scriptRandom(trek);
        speel(f, tot);
        // This lets paints left over from the setup steps finish before anything is counted.
        QTest::qWait(20);

        QWidget* van = test::control(f, bron);
        QWidget* naar = test::control(f, doel);
        QWindow* win = f->windowHandle();
        // Both points are in the form's own coordinates: a at the source's centre, and b 8 pixels
        // inside the target's right edge at half its height.
        const QPoint a = f->mapFromGlobal(van->mapToGlobal(van->rect().center()));
        const QPoint b = f->mapFromGlobal(naar->mapToGlobal(QPoint(naar->width() - 8, naar->height() / 2)));
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, a);
        // Ten moves bring the held block onto the target, so the exchange runs before any counter
        // exists.
        for (int i = 1; i <= 10; ++i) QTest::mouseMove(win, a + (b - a) * i / 10);
        QTest::qWait(20);  // the exchange has run and shown what it shows

        // The counters start only here, so paints caused by the exchange itself are not counted.
        Verfteller venster_(f);
        Verfteller uitleg(f->lbluitleg), getal(f->lblgetal2b), werklijn(f->lblHerbij), knop(f->cmdrestT),
            kolom(f->lblH), tag(f->lbl10tje), kubus(te(f)->img1E[1]);
        for (int i = 1; i <= 30; ++i) {
            // (i % 10) * 4 - 20 runs -20, -16, …, 16 and then starts again, giving thirty small
            // vertical moves over the target.
            QTest::mouseMove(win, b + QPoint(0, (i % 10) * 4 - 20));
            QTest::qWait(1);
        }
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, b);
        QTest::qWait(20);

        // keer counts paints, and grootste is the largest single paint in pixels.
        QVERIFY2(venster_.keer > 0, "the outline was never painted");
        // A 100 by 20 bar gives a 104 by 24 outline, so at most 4 × 2496 = 9984 pixels may be
        // painted at once.
        const QSize outline = van->size() + QSize(4, 4);
        QVERIFY2(venster_.grootste <= 4 * outline.width() * outline.height(),
                 qPrintable(QStringLiteral("painted %1 pixels at once").arg(venster_.grootste)));
        // None of the watched labels, the button, the column, the tag or the ones cube may repaint
        // during the held moves.
        QCOMPARE(uitleg.keer + getal.keer + werklijn.keer + knop.keer + kolom.keer + tag.keer + kubus.keer, 0);
    }
};

QTEST_MAIN(tst_wisselte_stappen)
#include "tst_wisselte_stappen.moc"
