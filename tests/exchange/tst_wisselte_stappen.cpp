// The steps of the eight tens-and-ones exchange windows, driven as a child drives them: the worked
// example of each window once by pressing the exchange blocks and once by dragging them.
#include "wisseltest.h"

#include "common/dragengine.h"

#include <QtTest>

using namespace zolp;
using namespace wisseltest;

namespace {

const QString Vul = QStringLiteral("vul je antwoord in\r\n\r\ncontroleer je antwoord ");
const QString Einde = QStringLiteral("klik op start\r\n\r\nof stop ");
const QString KlikOpStart = QStringLiteral("\r\n klik op start ");
const QString NieuwH = QStringLiteral("klik op dit H \r\n het is een nieuw H ");
const QString NieuwT = QStringLiteral("klik op dit T \r\n het is een nieuw T ");
const QString WisselT = QStringLiteral("klik op dit H \r\n wisselen in T ");
const QString WisselE = QStringLiteral("klik op dit T \r\n wisselen in E ");

void rij(const char* naam, const QString& venster, std::vector<float> trek, Stappen s) {
    QTest::newRow(naam) << venster << trek << s;
}

}  // namespace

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
        QTest::addColumn<Stappen>("stappen");

        // frmTEbij, 259 + 77: the explanation line is written less often; after a drag over H it
        // keeps "klik op dit H".
        for (const bool slepen : {false, true}) {
            rij(slepen ? "frmTEbij 259 + 77, dragging" : "frmTEbij 259 + 77, pressing", "frmTEbij",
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
            rij(slepen ? "frmTEbij2 89 + 56, dragging" : "frmTEbij2 89 + 56, pressing", "frmTEbij2",
                somTE("frmTEbij2", 0, 8, 5, 9, 6),
                {{"start",
                  {"H -, T 1-8, bijT 1-5, E 1-9, bijE 1-6", "H+ T+ bijT+ E+ bijE+", "89 + 56 = _ + _ =", "[?] dicht",
                   "cmdbijTien '+ 20'", "T", "_ | _ | _ | _ | _ | _", "\r\nklik op  + 20"}},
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
            rij(slepen ? "frmTEbij2a 29 + 15, dragging" : "frmTEbij2a 29 + 15, pressing", "frmTEbij2a",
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
            rij(slepen ? "frmTEbij1 5 + 8, dragging" : "frmTEbij1 5 + 8, pressing", "frmTEbij1",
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
            rij(slepen ? "frmTEaf 255 - 87, dragging" : "frmTEaf 255 - 87, pressing", "frmTEaf",
                somTE("frmTEaf", 2, 5, 8, 5, 7, 1),
                {{"start",
                  {"H 1-2, T 1-5, bijT -, E 1-5, bijE -", "H+ T+ bijT+ E+ bijE+", "255 - 87 = _ - _ =", "[?] dicht",
                   "cmdbijTien '- 50'", "T", "_ | _ | _ | _ | _ | _", "\r\nklik op  - 50"}},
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
            rij(slepen ? "frmTEaf2 154 - 76, dragging" : "frmTEaf2 154 - 76, pressing", "frmTEaf2",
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
            rij(slepen ? "frmTEafb 41 - 16, dragging" : "frmTEafb 41 - 16, pressing", "frmTEafb",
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
            rij(slepen ? "frmTEaf1 12 - 7, dragging" : "frmTEaf1 12 - 7, pressing", "frmTEaf1",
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
        test::scriptRandom(trek);
        for (const auto& [acties, stand] : stappen) {
            speel(f, acties);
            vergelijk(f, stand, acties);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(!DragEngine::instance().dragging());
    }
};

QTEST_MAIN(tst_wisselte_stappen)
#include "tst_wisselte_stappen.moc"
