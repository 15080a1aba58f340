// The steps of the four tens-only exchange windows, driven as a child drives them: the worked
// example of each window once by pressing the exchange hundred and once by dragging it, what the
// windows do when steps come out of their order, and the two mended dead ends.
#include "wisseltest.h"

#include "common/dragengine.h"

#include <QPaintEvent>
#include <QtTest>

using namespace zolp;
using namespace wisseltest;

// Each data-driven test opens a window by name, fixes the sum by scripting the random draws, plays
// a string of actions and checks the resulting stand. The out-of-order, next-start and stop rows
// reuse the same scheme or the workedExamples body, so their data must declare the same columns.
class tst_wisselt_stappen : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test: the suite setup and registreer must happen before openVanMenu can
    // open a window by name.
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    // test::resetWorld runs both before and after every test function and data row, so each row
    // starts from the same reset state whatever the previous row left open.
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // The worked examples, step by step. The exchange is made by pressing the exchange hundred
    // (a drop on itself) or by dragging it into the column where it belongs.
    void workedExamples_data() {
        // Column order matters: workedExamples, outOfOrder and nextStartClearsTheLastSum all fetch
        // venster, trek and stappen, so every one of their data functions declares these three.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<Stappen>("stappen");

        // frmTbij, 280 + 70
        for (const bool slepen : {false, true}) {
            // The loop adds two rows that differ only in the third action, a click on img100H(0)
            // or a drag of it onto lblH; both expect the same stand. The numbers for 280 + 70
            // follow: cmdbijTien shows '+ 20' (80 + 20 = 100), the hundred gives 300, and cmdrestT
            // shows '+ 50' (70 - 20), ending in 300 + 50 = 350.
            voorbeeld(slepen ? "frmTbij 280 + 70, dragging" : "frmTbij 280 + 70, pressing", QStringLiteral("frmTbij"),
                      somTbij(2, 8, 7, 3),
                      {{"start",
                        {"H 1-2, T 1-8, bijT 1-7", "H+ T+ bijT+", "280 + 70 = _ + _ =", "[?] dicht",
                         "cmdbijTien '+ 20'", "T", "_ | _ | _", "\r\nklik op  + 20"}},
                       {"klik cmdbijTien",
                        {"H 1-2 X, T -, bijT 1-5, pijl", "H+ T0 bijT+", "280 + 70 = _ + _ =", "[?] dicht", "-", "H",
                         "80 + 20 = 100 | _ | _", "klik op dit H\r\nhet is een nieuw H "}},
                       {slepen ? "sleep img100H(0) > lblH" : "klik img100H(0)",
                        {"H 1-3, T -, bijT 1-5", "H+ T+ bijT+", "280 + 70 = 300 + _ =", "[?] dicht", "cmdrestT '+ 50'",
                         "T", "80 + 20 = 100 | 280 + 20 = 300 | _", "\r\nklik op  + 50"}},
                       {"klik cmdrestT",
                        {"H 1-3, T 1-5, bijT -", "H+ T+ bijT0", "280 + 70 = 300 + 50 =", "[] focus", "cmdcontrole", "-",
                         "80 + 20 = 100 | 280 + 20 = 300 | _", Vul}},
                       {"typ 350; controle",
                        {"H 1-3, T 1-5, bijT -", "H+ T+ bijT0", "280 + 70 = 300 + 50 =", "[350] dicht",
                         "cmdStart Cmdstop", "-", "80 + 20 = 100 | 280 + 20 = 300 | 300 + 50 = 350", Einde}}});
        }

        // frmTbij2, 40 + 90: the new hundred in slot 1, '100' on the sum line.
        for (const bool slepen : {false, true}) {
            // 40 + 90 here: '+ 60' brings the 40 to 100, and the remaining 30 goes on cmdrestT.
            // The empty braces leave those parts of the stand default-constructed.
            voorbeeld(slepen ? "frmTbij2 40 + 90, dragging" : "frmTbij2 40 + 90, pressing", QStringLiteral("frmTbij2"),
                      somTbij2(4, 9),
                      {{"start",
                        {"H -, T 1-4, bijT 1-9", "H+ T+ bijT+", "40 + 90 = _ + _ =", "[?] dicht", "cmdbijTien '+ 60'",
                         "T", "_ | _ | _", "\r\nklik op  + 60"}},
                       {"klik cmdbijTien",
                        {"H X, T -, bijT 1-3, pijl",
                         "H+ T0 bijT+",
                         {},
                         {},
                         "-",
                         "H",
                         "40 + 60 = 100 | _ | _",
                         "klik op dit H\r\nhet is een nieuw H "}},
                       {slepen ? "sleep img100H(0) > lblH" : "klik img100H(0)",
                        {"H 1, T -, bijT 1-3", "H+ T+ bijT+", "40 + 90 = 100 + _ =", "[?] dicht", "cmdrestT '+ 30'",
                         "T", "40 + 60 = 100 | 40 + 60 = 100 | _", "\r\nklik op  + 30"}},
                       {"klik cmdrestT",
                        {"H 1, T 1-3, bijT -",
                         "H+ T+ bijT0",
                         "40 + 90 = 100 + 30 =",
                         "[] focus",
                         "cmdcontrole",
                         "-",
                         {},
                         Vul}},
                       {"typ 130; controle",
                        {{},
                         {},
                         {},
                         "[130] dicht",
                         "cmdStart Cmdstop",
                         "-",
                         "40 + 60 = 100 | 40 + 60 = 100 | 100 + 30 = 130",
                         Einde}}});
        }

        // frmTaf, 320 - 60: dragged into the T column, the exchange hundred passes the H column
        // first; the end is the same as a press.
        for (const bool slepen : {false, true}) {
            // 320 - 60: '- 20' empties the tens (20 - 20 = 0, 320 - 20 = 300), then '- 40' gives
            // 300 - 40 = 260. The drag target is lblT, not lblH, because a subtraction exchanges
            // the hundred into tens.
            voorbeeld(slepen ? "frmTaf 320 - 60, dragging" : "frmTaf 320 - 60, pressing", QStringLiteral("frmTaf"),
                      somTaf(3, 2, 6, 5),
                      {{"start",
                        {"H 1-3, T 1-2, bijT -", "H+ T+ bijT+", "320 - 60 = _ - _ =", "[?] dicht", "cmdbijTien '- 20'",
                         "T", "_ | _ | _", "\r\nklik op  - 20"}},
                       {"klik cmdbijTien",
                        {"H 1-2 X, T -, bijT 1-2, pijl", "H+ T+ bijT+", "320 - 60 = 300 - _ =", "[?] dicht", "-", "H",
                         "20 - 20 = 0 | _ | _", "klik op dit H \r\n wissel in T "}},
                       {slepen ? "sleep img100H(0) > lblT" : "klik img100H(0)",
                        {"H 1-2, T 1-10, bijT 1-2", "H- T+ bijT+", "320 - 60 = 300 - _ =", "[?] dicht",
                         "cmdrestT '- 40'", "T", "20 - 20 = 0 | 320 - 20 = 300 | _", "\r\nklik op  - 40"}},
                       {"klik cmdrestT",
                        {"H 1-2, T 1-6, bijT 1-6", "H- T+ bijT+", "320 - 60 = 300 - 40 =", "[] focus", "cmdcontrole",
                         "-", "20 - 20 = 0 | 320 - 20 = 300 | _", Vul}},
                       {"typ 260; controle",
                        {"H 1-2, T 1-6, bijT 1-6", "H- T+ bijT+", "320 - 60 = 300 - 40 =", "[260] dicht",
                         "cmdStart Cmdstop", "-", "20 - 20 = 0 | 320 - 20 = 300 | 300 - 40 = 260", Einde}}});
        }

        // frmTaf2, 140 - 90: dragged, the two drag steps close both columns.
        for (const bool slepen : {false, true}) {
            // Only the column gates differ between the two ways. After the exchange, a drag leaves
            // both H and T closed, while a press leaves T open. The same string is used for the
            // third and fourth steps.
            const char* gates = slepen ? "H- T- bijT+" : "H- T+ bijT+";
            // 140 - 90: '- 40' gives 140 - 40 = 100, then '- 50' gives 100 - 50 = 50, the answer
            // typed in the last step.
            voorbeeld(
                slepen ? "frmTaf2 140 - 90, dragging" : "frmTaf2 140 - 90, pressing", QStringLiteral("frmTaf2"),
                somTaf2(4, 9),
                {{"start",
                  {"H 1, T 1-4, bijT -", "H+ T+ bijT+", "140 - 90 = _ - _ =", "[?] dicht", "cmdbijTien '- 40'", "T",
                   "_ | _ | _", "\r\nklik op  - 40"}},
                 {"klik cmdbijTien",
                  {"H X, T -, bijT 1-4, pijl",
                   "H+ T+ bijT+",
                   "140 - 90 = 100 - _ =",
                   {},
                   "-",
                   "H",
                   "40 - 40 = 0 | _ | _",
                   "klik op dit H \r\n wissel in T "}},
                 {slepen ? "sleep img100H(0) > lblT" : "klik img100H(0)",
                  {"H -, T 1-10, bijT 1-4", gates, "140 - 90 = 100 - _ =", "[?] dicht", "cmdrestT '- 50'", "T",
                   "40 - 40 = 0 | 140 - 40 = 100 | _", "\r\nklik op  - 50"}},
                 {"klik cmdrestT",
                  {"H -, T 1-5, bijT 1-9", gates, "140 - 90 = 100 - 50 =", "[] focus", "cmdcontrole", "-", {}, Vul}},
                 {"typ 50; controle",
                  {{},
                   {},
                   {},
                   "[50] dicht",
                   "cmdStart Cmdstop",
                   "-",
                   "40 - 40 = 0 | 140 - 40 = 100 | 100 - 50 = 50",
                   Einde}}});
        }
    }
    // Before the first action, the draws are scripted so that the start picks the row's sum. Each
    // step's actions are then played and the whole stand is compared, with the actions as the
    // label, so a failure names the step where the stand first went wrong.
    void workedExamples() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(Stappen, stappen);
        // Guards against a window name that openVanMenu cannot open, before any call dereferences
        // the result.
        frmWissel* f = openVanMenu(venster);
        QVERIFY(f);
        // Must come before the 'start' action in the first step, because the start is what draws
        // the sum's digits.
        test::scriptRandom(trek);
        for (const auto& [acties, stand] : stappen) {
            speel(f, acties);
            vergelijk(f, stand, acties);
            // A failed comparison inside vergelijk only returns from that helper, so the loop
            // checks the test state itself and stops. Otherwise later steps would add failures
            // that merely follow from the first.
            if (QTest::currentTestFailed()) return;
        }
        // Every drag step has to end with its release, so no drag may still be running after the
        // last step.
        QVERIFY(!DragEngine::instance().dragging());
    }

    // No handler checks the stage of the sum: what the pictures and columns do out of order.
    void outOfOrder_data() {
        // Same three columns as workedExamples, whose body outOfOrder runs.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<Stappen>("stappen");

        // Pressing a hundred square straight after the start jumps to 300 + _ without the step to
        // the hundred. As a result, both cmdrestT and cmdbijTien are visible together, and the
        // next rows press them in that order.
        QTest::newRow("frmTbij: a hundred square before the step to the hundred")
            << QStringLiteral("frmTbij") << somTbij(2, 8, 7)
            << Stappen{
                   {"start; klik img100H(1)",
                    {.blokken = "H 1-3, T -, bijT 1-7",
                     .som = "280 + 70 = 300 + _ =",
                     .knoppen = "cmdrestT '+ 50' cmdbijTien '+ 20'",
                     .tag = "T",
                     .werk = "_ | 280 + 20 = 300 | _",
                     .uitleg = "\r\nklik op  + 50"}},
                   // cmdrestT lies in front of cmdbijTien: a click there presses it, and cmdbijTien shows again.
                   {"klik cmdrestT", {.blokken = "H 1-3, T 1-5, bijT -", .knoppen = "cmdbijTien '+ 20' cmdcontrole"}},
                   {"klik cmdbijTien",
                    {.blokken = "H 1-3 X, T -, bijT 1-5, pijl", .knoppen = "cmdcontrole", .tag = "H"}}};

        // The drop onto lblH acts as the step to the hundred even though no button was pressed:
        // the sum line reads 100 and both step buttons show.
        QTest::newRow("frmTbij2: a ten bar dragged into the H column before the step to the hundred")
            << QStringLiteral("frmTbij2") << somTbij2(4, 9)
            << Stappen{{"start; sleep imgbijT(1) > lblH",
                        {.blokken = "H 1, T -, bijT 1-9",
                         .som = "40 + 90 = 100 + _ =",
                         .knoppen = "cmdrestT '+ 30' cmdbijTien '+ 60'",
                         .tag = "T"}}};

        // The first answer, 340, is typed before the second exchange is made. The extra hundred
        // click reopens cmdrestT, and only the second round of typing and checking reaches the
        // finished working lines.
        QTest::newRow("frmTbij: the exchange again after the check, and a second check")
            << QStringLiteral("frmTbij") << somTbij(2, 8, 7, 1)
            << Stappen{{"start; klik cmdbijTien; klik img100H(0); klik cmdrestT; typ 340; controle; klik img100H(2)",
                        {.blokken = "H 1-3, T -, bijT -",
                         .vak = "[340] dicht",
                         .knoppen = "cmdrestT '+ 50' cmdStart Cmdstop",
                         .tag = "T",
                         .uitleg = "\r\nklik op  + 50"}},
                       {"klik cmdrestT; typ 350; controle",
                        {.blokken = "H 1-3, T 1-5, bijT -",
                         .vak = "[350] dicht",
                         .knoppen = "cmdStart Cmdstop",
                         .werk = "80 + 20 = 100 | 280 + 20 = 300 | 300 + 50 = 350",
                         .uitleg = Einde}}};

        // Released over the H column, the exchange hundred stays (X) and the working lines move
        // on. The column gates stay open, so a later press still completes the exchange into ten
        // bars.
        QTest::newRow("frmTaf: the exchange hundred released over the H column")
            << QStringLiteral("frmTaf") << somTaf(3, 2, 6)
            << Stappen{
                   {"start; klik cmdbijTien; sleep img100H(0) > lblH",
                    {.blokken = "H 1-2 X, T -, bijT 1-2",
                     .kolommen = "H+ T+ bijT+",
                     .knoppen = "cmdrestT '- 40'",
                     .tag = "T",
                     .werk = "20 - 20 = 0 | 320 - 20 = 300 | _",
                     .uitleg = "klik op dit H \r\n wissel in T "}},
                   // Pressing it now completes the exchange.
                   {"klik img100H(0)",
                    {.blokken = "H 1-2, T 1-10, bijT 1-2", .kolommen = "H- T+ bijT+", .uitleg = "\r\nklik op  - 40"}}};

        QTest::newRow("frmTaf2: the exchange hundred released over the H column")
            << QStringLiteral("frmTaf2") << somTaf2(4, 9)
            << Stappen{{"start; klik cmdbijTien; sleep img100H(0) > lblH",
                        {.blokken = "H X, T -, bijT 1-4",
                         .kolommen = "H+ T+ bijT+",
                         .knoppen = "cmdrestT '- 50'",
                         .uitleg = "\r\nklik op  - 50"}}};

        // A drop on a hundred square runs two steps in sequence, the H-column step and then the
        // exchange, and ends on the same board as the pressed worked example's third step.
        QTest::newRow("frmTaf: released over a hundred square, the H-column step and then the exchange")
            << QStringLiteral("frmTaf") << somTaf(3, 2, 6)
            << Stappen{{"start; klik cmdbijTien; sleep img100H(0) > img100H(1)",
                        {.blokken = "H 1-2, T 1-10, bijT 1-2",
                         .kolommen = "H- T+ bijT+",
                         .knoppen = "cmdrestT '- 40'",
                         .uitleg = "\r\nklik op  - 40"}}};

        QTest::newRow("frmTaf: a hundred square before the step to the hundred")
            << QStringLiteral("frmTaf") << somTaf(3, 2, 6)
            << Stappen{{"start; klik img100H(3)",
                        {.blokken = "H 1-3, T 1-10, bijT -",
                         .kolommen = "H- T+ bijT+",
                         .knoppen = "cmdrestT '- 40' cmdbijTien '- 20'",
                         .tag = "T",
                         .uitleg = "\r\nklik op  - 40"}}};

        // After the check, the drag reopens the '- 40' step, and pressing it empties and focuses
        // the answer box again, next to the start and stop buttons.
        QTest::newRow("frmTaf: after the check a ten bar over the T column opens the answer again")
            << QStringLiteral("frmTaf") << somTaf(3, 2, 6, 4)
            << Stappen{{"start; klik cmdbijTien; klik img100H(0); klik cmdrestT; typ 250; controle;"
                        "sleep imgbijT(1) > lblT",
                        {.blokken = "H 1-2, T 1-10, bijT 1-6",
                         .vak = "[250] dicht",
                         .knoppen = "cmdrestT '- 40' cmdStart Cmdstop",
                         .tag = "T",
                         .uitleg = "\r\nklik op  - 40"}},
                       {"klik cmdrestT",
                        {.blokken = "H 1-2, T 1-6, bijT 1-6",
                         .vak = "[] focus",
                         .knoppen = "cmdcontrole cmdStart Cmdstop",
                         .uitleg = Vul}}};

        QTest::newRow("frmTaf2: after a press, lblT stays open; a ten bar over it lays ten bars again")
            << QStringLiteral("frmTaf2") << somTaf2(4, 9)
            << Stappen{{"start; klik cmdbijTien; klik img100H(0); klik cmdrestT; sleep imgbijT(1) > lblT",
                        {.blokken = "H -, T 1-10, bijT 1-9",
                         .kolommen = "H- T- bijT+",
                         .knoppen = "cmdcontrole",
                         .tag = "-",
                         .uitleg = Vul}}};

        // The drop target is a point rather than a named control. The board, buttons and tag match
        // the state just before the drag, so the closed H column took no action.
        QTest::newRow("frmTaf: a closed H column ignores a ten bar")
            << QStringLiteral("frmTaf") << somTaf(3, 2, 6)
            << Stappen{{"start; klik cmdbijTien; klik img100H(0); klik cmdrestT; sleep imgbijT(1) > 4000,3700",
                        {.blokken = "H 1-2, T 1-6, bijT 1-6", .knoppen = "cmdcontrole", .tag = "-", .uitleg = Vul}}};

        // Dropping a ten bar on lblT in frmTbij changes nothing: blocks, button, tag and working
        // lines all stay as they were after the start.
        QTest::newRow("frmTbij: the T column has no handler") << QStringLiteral("frmTbij") << somTbij(2, 8, 7)
                                                              << Stappen{{"start; sleep imgbijT(1) > lblT",
                                                                          {.blokken = "H 1-2, T 1-8, bijT 1-7",
                                                                           .knoppen = "cmdbijTien '+ 20'",
                                                                           .tag = "T",
                                                                           .werk = "_ | _ | _"}}};

        // Mended: in frmTaf2 a ten bar pushed up into the T column right after the step to the
        // hundred never crosses the H column. The T-column step alone would close both columns and
        // leave no step button, no hundred square and no start or stop button.
        QTest::newRow("frmTaf2 mended: a ten bar straight into the T column")
            << QStringLiteral("frmTaf2") << somTaf2(4, 9)
            << Stappen{{"start; klik cmdbijTien; sleep imgbijT(2) > lblT",
                        {.blokken = "H -, T 1-10, bijT 1-4",
                         .kolommen = "H- T- bijT+",
                         .knoppen = "cmdrestT '- 50'",
                         .tag = "T",
                         .werk = "40 - 40 = 0 | 140 - 40 = 100 | _",
                         .uitleg = "\r\nklik op  - 50"}},
                       {"klik cmdrestT; typ 50; controle",
                        {.knoppen = "cmdStart Cmdstop", .werk = "40 - 40 = 0 | 140 - 40 = 100 | 100 - 50 = 50"}}};
    }
    // Runs workedExamples' body on this function's data rows; QFETCH reads the current row, so the
    // shared body needs no copy.
    void outOfOrder() { workedExamples(); }

    // Mended: the start of a sum clears what the last sum left on the board and gives every step
    // button the new sum's amount. Each row is the shortest way that showed a leftover.
    void nextStartClearsTheLastSum_data() {
        // Same columns again, since nextStartClearsTheLastSum also runs the workedExamples body.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<Stappen>("stappen");
        // Joins two draw lists. The first start uses the first sum's draws and the second start
        // uses the rest; a is taken by value, so the row's own vector is built fresh.
        auto twee = [](std::vector<float> a, const std::vector<float>& b) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        };
        // The second sum is 530 + 90, so the new start must show '+ 70' (100 - 30), five hundreds
        // and three tens. The exchange hundred X and the H tag from the first sum must not
        // survive.
        QTest::newRow("frmTbij: the exchange hundred in the T column and the H tag")
            << QStringLiteral("frmTbij") << twee(somTbij(2, 8, 7), somTbij(5, 3, 9))
            << Stappen{{"start; klik img100H(1); klik cmdrestT; klik cmdbijTien; typ 350; controle",
                        {.blokken = "H 1-3 X, T -, bijT 1-5, pijl", .tag = "H"}},
                       {"start", {.blokken = "H 1-5, T 1-3, bijT 1-9", .knoppen = "cmdbijTien '+ 70'", .tag = "T"}}};
        // The second sum is 650 - 70, so the first step is '- 50', reaching 600. The exchange
        // hundred that the lblH drop left behind must be gone after the start.
        QTest::newRow("frmTaf: the exchange hundred")
            << QStringLiteral("frmTaf") << twee(somTaf(3, 2, 6), somTaf(6, 5, 7))
            << Stappen{{"start; klik cmdbijTien; sleep img100H(0) > lblH;"
                        "klik cmdrestT; typ 260; controle",
                        {.blokken = "H 1-2 X, T 1-6, bijT 1-6"}},
                       {"start", {.blokken = "H 1-6, T 1-5, bijT -", .knoppen = "cmdbijTien '- 50'", .tag = "T"}}};
        // After the check, a hundred click brings back both of the old sum's step buttons with
        // their old captions. The new start must show only cmdbijTien, captioned '- 50'.
        QTest::newRow("frmTaf: the last sum's step button")
            << QStringLiteral("frmTaf") << twee(somTaf(3, 2, 6), somTaf(6, 5, 7))
            << Stappen{{"start; klik img100H(1); klik cmdrestT;"
                        "typ 260; controle; klik img100H(1)",
                        {.knoppen = "cmdrestT '- 40' cmdbijTien '- 20' "
                                    "cmdStart Cmdstop"}},
                       {"start",
                        {.blokken = "H 1-6, T 1-5, bijT -",
                         .knoppen = "cmdbijTien '- 50'",
                         .tag = "T",
                         .uitleg = "\r\nklik op  - 50"}}};
    }
    // Same reuse as outOfOrder, with the next-start rows.
    void nextStartClearsTheLastSum() { workedExamples(); }

    // Mended: after a stop the sum line is empty; a step that would read the first number from it
    // does nothing. Each row leaves a control visible that the stop's reset does not hide.
    void nothingToReadAfterStop_data() {
        // Columns: actions up to the stop, the one action tried after reopening, and the exact
        // list of visible buttons expected after it.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("totDeStop");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<QString>("knoppenDaarna");

        // The exchange before the step to the hundred, the step to the hundred last: the exchange
        // hundred stays when the sum is done.
        QTest::newRow("frmTbij: the exchange hundred, pressed")
            << QStringLiteral("frmTbij") << somTbij(2, 8, 7)
            << QStringLiteral("start; klik img100H(1); klik cmdrestT; klik cmdbijTien; typ 350; controle")
            << QStringLiteral("klik img100H(0)") << QStringLiteral("cmdStart Cmdstop");
        // The same leftover as the row above, but the exchange hundred is dragged onto lblH
        // instead of pressed; either path must read nothing from the empty sum line.
        QTest::newRow("frmTbij: the exchange hundred, dragged")
            << QStringLiteral("frmTbij") << somTbij(2, 8, 7)
            << QStringLiteral("start; klik img100H(1); klik cmdrestT; klik cmdbijTien; typ 350; controle")
            << QStringLiteral("sleep img100H(0) > lblH") << QStringLiteral("cmdStart Cmdstop");
        // The H-column step without the exchange: the exchange hundred stays.
        QTest::newRow("frmTaf: the exchange hundred, pressed")
            << QStringLiteral("frmTaf") << somTaf(3, 2, 6)
            << QStringLiteral("start; klik cmdbijTien; sleep img100H(0) > lblH; klik cmdrestT; typ 260; controle")
            << QStringLiteral("klik img100H(0)") << QStringLiteral("cmdStart Cmdstop");
        // The exchange again after the check: the check button is visible at the stop.
        QTest::newRow("frmTaf: the check button")
            << QStringLiteral("frmTaf") << somTaf(3, 2, 6)
            << QStringLiteral(
                   "start; klik cmdbijTien; klik img100H(0); klik cmdrestT; typ 260; controle;"
                   "klik img100H(1); klik cmdrestT")
            << QStringLiteral("klik txtuitkomst; typ 260; controle") << QStringLiteral("cmdcontrole cmdStart Cmdstop");
    }
    // Plays the row's actions, then stops and reopens, and checks that the sum line is blank. It
    // records the board, working lines and tag, plays the extra action, and requires all of them
    // unchanged, with the sum line still blank, only the listed buttons shown, the memo hidden and
    // no puppet drawn.
    void nothingToReadAfterStop() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, totDeStop);
        QFETCH(QString, daarna);
        QFETCH(QString, knoppenDaarna);
        frmWissel* f = openVanMenu(venster);
        QVERIFY(f);
        test::scriptRandom(trek);
        // 'stop; open' is appended so every row ends its first part with the same stop-and-reopen
        // sequence.
        speel(f, totDeStop + QStringLiteral("; stop; open"));
        QVERIFY(f->isVisible());
        // The window name picks the sign: names containing 'bij' (frmTbij) expect the plus form,
        // and the others (frmTaf) the minus form.
        QCOMPARE(som(f), venster.contains(QLatin1String("bij")) ? QStringLiteral("_ + _ = _ + _ =")
                                                                : QStringLiteral("_ - _ = _ - _ ="));
        // Snapshots taken after the reopen, so the comparisons below detect only what the extra
        // action changed.
        const QString blokkenVoor = blokken(f), werkVoor = werk(f), tagVoor = tag(f);
        speel(f, daarna);
        QCOMPARE(blokken(f), blokkenVoor);
        QCOMPARE(werk(f), werkVoor);
        QCOMPARE(tag(f), tagVoor);
        // Four blanks still on the sum line means the step wrote no number into it.
        QCOMPARE(som(f).count(QLatin1Char('_')), 4);
        QCOMPARE(knoppen(f), knoppenDaarna);
        QVERIFY(f->lblmemo->isHidden());
        QCOMPARE(poppen(f), QStringLiteral("-"));
    }

    // A drag runs the exchange as soon as it reaches the column, while the button is held, and a
    // later release elsewhere adds nothing.
    void dragExchangesBeforeTheRelease() {
        // Drives the mouse by hand instead of through speel, so the board can be checked while the
        // button is still held.
        frmWissel* f = openVanMenu(QStringLiteral("frmTbij"));
        test::scriptRandom(somTbij(2, 8, 7));
        speel(f, QStringLiteral("start; klik cmdbijTien"));
        QWindow* win = f->windowHandle();
        const QPoint van = f->img100H[0]->geometry().center();
        const QPoint inH = f->lblH->geometry().center();
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, van);
        // Moves in eighths from the hundred to the column centre. Integer division makes i = 8
        // land exactly on inH, and the steps in between let the drag engine see the path.
        for (int i = 1; i <= 8; ++i) QTest::mouseMove(win, van + (inH - van) * i / 8);
        // The button is still down, yet the exchange has already run: three hundreds, five ten
        // bars left, and only cmdrestT '+ 50' showing.
        QVERIFY(DragEngine::instance().dragging());
        QCOMPARE(blokken(f), QStringLiteral("H 1-3, T -, bijT 1-5"));
        QCOMPARE(knoppen(f), QStringLiteral("cmdrestT '+ 50'"));
        // On to the working lines, and released there: nothing more happens.
        const QPoint buiten = f->lblHbij->geometry().center();
        QTest::mouseMove(win, buiten);
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, buiten);
        QVERIFY(!DragEngine::instance().dragging());
        // The same board and working lines as before the release, so the release added no second
        // exchange.
        QCOMPARE(blokken(f), QStringLiteral("H 1-3, T -, bijT 1-5"));
        QCOMPARE(werk(f), QStringLiteral("80 + 20 = 100 | 280 + 20 = 300 | _"));
    }

    // frmTaf runs its exchange on every move over the T column. Once it has run, a move must not
    // repaint anything but the outline's way: no label, no button, not the whole window.
    void dragRepaintsOnlyWhatTheOutlineCovers() {
        // Set up after the exchange, so the T column's repeated exchange on each move has nothing
        // left to change.
        frmWissel* f = openVanMenu(QStringLiteral("frmTaf"));
        test::scriptRandom(somTaf(3, 2, 6));
        speel(f, QStringLiteral("start; klik cmdbijTien; klik img100H(0)"));
        // Lets pending paints finish before the counters are attached, so setup paints are not
        // counted.
        QTest::qWait(20);

        // One counter for the window and one for each of five controls. keer is read as a paint
        // count and grootste as the largest area painted at once.
        Verfteller venster(f);
        Verfteller uitleg(f->lbluitleg), getal(f->lblgetal1), werklijn(f->lblHerbij), knop(f->cmdrestT), kolom(f->lblH);
        QWindow* win = f->windowHandle();
        const QPoint van = f->imgbijT[1]->geometry().center();
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, van);
        const QPoint doel = f->lblT->geometry().center();
        // Forty small moves with a short wait each, so every move is processed and can trigger a
        // repaint before the next.
        for (int i = 1; i <= 40; ++i) {
            QTest::mouseMove(win, van + (doel - van) * i / 40);
            QTest::qWait(1);
        }
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, doel);
        QTest::qWait(20);

        QVERIFY2(venster.keer > 0, "the outline was never painted");
        // The outline is the bar's size grown by four pixels each way, and the largest single
        // paint may be at most four times its area. For example, a 30 x 10 bar gives 34 x 14 =
        // 476, so the limit is 1904 pixels.
        const QSize outline = f->imgbijT[1]->size() + QSize(4, 4);
        QVERIFY2(venster.grootste <= 4 * outline.width() * outline.height(),
                 qPrintable(QStringLiteral("painted %1 pixels at once").arg(venster.grootste)));
        // Any paint on the explanation, number, working line, button or column label fails,
        // because their combined count must stay at zero.
        QCOMPARE(uitleg.keer + getal.keer + werklijn.keer + knop.keer + kolom.keer, 0);
    }
};

// QTEST_MAIN supplies main and runs the slots in declaration order. The .moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_wisselt_stappen)
#include "tst_wisselt_stappen.moc"
