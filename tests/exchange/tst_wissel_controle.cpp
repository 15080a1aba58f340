// The answer check of the exchange windows on a table of typed answers: the colours, the memo, the
// last working line, the reward puppet, the answer box and the buttons afterwards; in the
// tens-and-ones windows also the grey panel and the second number's cubes.
#include "wisseltest.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;
using namespace wisseltest;

// Every slot of this suite runs on a reset world, because init and cleanup both call
// test::resetWorld. Window state and scripted random draws from one row therefore never reach the
// next row, even when a row fails halfway through.
class tst_wissel_controle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The suite is set up once, before any test function runs, and registreer is called only
        // after test::initSuite.
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // Columns: the window, the scripted random draws, the typed text, the box text after the
    // check, whether the answer is accepted, the memo caption and the last working line
    // (Lbltotaal).
    void check_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("vakNa");  // the box's text after the check
        QTest::addColumn<bool>("goed");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("werklijn");

        // The memo holds the verdict, a blank line and the sum as drawn, while the working line
        // starts from the round hundred reached by the exchange. For the same sum, 320 - 60
        // becomes 300 - 40 = 260.
        const QString taf = QStringLiteral("frmTaf");
        const QString fout = QStringLiteral("fout\r\n\r\n320 - 60 = 260");
        const QString prima = QStringLiteral("prima\r\n\r\n320 - 60 = 260");
        const QString lijn = QStringLiteral("300 - 40 = 260");
        // The accepted rows pass somTaf one more argument than the wrong rows. check draws the
        // puppet number from trek.back() only when goed is true.
        QTest::newRow("right") << taf << somTaf(3, 2, 6, 5) << "260"
                               << "260" << true << prima << lijn;
        // Spaces around a right number are accepted and stay in the box.
        QTest::newRow("blanks around") << taf << somTaf(3, 2, 6, 0) << " 260 "
                                       << " 260 " << true << prima << lijn;
        // A decimal comma with a zero fraction counts as the whole number 260.
        QTest::newRow("decimal comma") << taf << somTaf(3, 2, 6, 7) << "260,0"
                                       << "260,0" << true << prima << lijn;
        // A leading zero does not make a right answer wrong.
        QTest::newRow("leading zero") << taf << somTaf(3, 2, 6, 1) << "0260"
                                      << "0260" << true << prima << lijn;
        // A wrong answer still shows the same working line; only the verdict word and the colours
        // change.
        QTest::newRow("wrong") << taf << somTaf(3, 2, 6) << "250"
                               << "250" << false << fout << lijn;
        // The right digits with a minus sign are rejected.
        QTest::newRow("negative") << taf << somTaf(3, 2, 6) << "-260"
                                  << "-260" << false << fout << lijn;
        // Empty input is rejected, and the box then shows "0" instead of staying empty.
        QTest::newRow("empty") << taf << somTaf(3, 2, 6) << ""
                               << "0" << false << fout << lijn;
        // Text that is not a number is also replaced by "0", unlike "260,5" below, which keeps its
        // text.
        QTest::newRow("not a number") << taf << somTaf(3, 2, 6) << "twee"
                                      << "0" << false << fout << lijn;
        QTest::newRow("not whole") << taf << somTaf(3, 2, 6) << "260,5"
                                   << "260,5" << false << fout << lijn;
        // The addition windows work the same way. The memo shows 280 + 70, and the working line
        // shows the hundred already reached: 300 + 50 = 350.
        QTest::newRow("frmTbij right") << "frmTbij" << somTbij(2, 8, 7, 6) << "350"
                                       << "350" << true << "prima\r\n\r\n280 + 70 = 350"
                                       << "300 + 50 = 350";
        // Typing 13 for 130 is wrong, so a missing trailing zero is not forgiven.
        QTest::newRow("frmTbij2 wrong") << "frmTbij2" << somTbij2(4, 9) << "13"
                                        << "13" << false << "fout\r\n\r\n40 + 90 = 130"
                                        << "100 + 30 = 130";
        QTest::newRow("frmTaf2 right") << "frmTaf2" << somTaf2(4, 9, 2) << "50"
                                       << "50" << true << "prima\r\n\r\n140 - 90 = 50"
                                       << "100 - 50 = 50";
    }
    void check() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, getypt);
        QFETCH(QString, vakNa);
        QFETCH(bool, goed);
        QFETCH(QString, memo);
        QFETCH(QString, werklijn);
        // Every row plays the same four steps: start, the exchange-ten step, a click on the
        // exchange hundred and the rest step. Only then is the answer typed.
        frmWissel* f = openVanMenu(venster);
        auto& random = test::scriptRandom(trek);
        speel(f, QStringLiteral("start; klik cmdbijTien; klik img100H(0); klik cmdrestT"));
        // popnr and the reseed count are taken before the check, so the asserts below measure only
        // what controle itself changed.
        const qint16 popVoor = f->popnr;
        const int reseeds = random.reseeds;
        QTest::keyClicks(f->txtuitkomst, getypt);
        speel(f, QStringLiteral("controle"));

        QCOMPARE(f->txtuitkomst->text(), vakNa);
        QVERIFY(!f->txtuitkomst->isEnabled());
        // The box, the puppet shape and the memo each take one of two colour values, chosen only
        // by goed.
        QCOMPARE(f->txtuitkomst->BackColor(), goed ? 0x0000FF00u : 0x000000FFu);
        QVERIFY(!f->shppop->isHidden() && !f->lblmemo->isHidden());
        QCOMPARE(f->shppop->FillColor(), goed ? 0x00006F00u : 0x000000EAu);
        QCOMPARE(f->lblmemo->BackColor(), goed ? 0x00006F00u : 0x000000EAu);
        QCOMPARE(f->lblmemo->Caption(), memo);
        QCOMPARE(f->Lbltotaal->Caption(), werklijn);
        // Only a right answer reseeds and draws a puppet. For example, a last scripted value of
        // 0.5 would give puppet 0.5 * 8 = 4, shown as imgpop(4).
        if (goed) {
            // The puppet is drawn after a fresh reseed, from the last value of the script.
            const int pop = int(trek.back() * 8);
            QCOMPARE(int(f->popnr), pop);
            QCOMPARE(poppen(f), QStringLiteral("imgpop(%1)").arg(pop));
            QCOMPARE(random.reseeds, reseeds + 1);
        } else {
            // A wrong answer leaves popnr as it was, shows no puppet and does not reseed.
            QCOMPARE(f->popnr, popVoor);
            QCOMPARE(poppen(f), QStringLiteral("-"));
            QCOMPARE(random.reseeds, reseeds);
        }
        // After any check, only start and stop are offered, and the focus is on cmdStart.
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart Cmdstop"));
        QCOMPARE(QApplication::focusWidget(), f->cmdStart);
        QCOMPARE(f->lbluitleg->Caption(), QStringLiteral("klik op start\r\n\r\nof stop "));
        // Disabled now: a click in the box no longer empties it.
        speel(f, QStringLiteral("probeer txtuitkomst"));
        // The attempted click reaches the disabled box, and the box keeps the checked text.
        QCOMPARE(f->txtuitkomst->text(), vakNa);
    }

    // The tens-and-ones windows: the last working line is lblsom, from the round ten reached
    // before the ones rest step; frmTEbij leaves its explanation line as the last step wrote it.
    void checkTensAndOnes_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("vakNa");
        QTest::addColumn<bool>("goed");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("werklijn");
        // The extra column holds the explanation line. Only the frmTEbij rows expect the vul text;
        // all other windows show einde.
        QTest::addColumn<QString>("uitleg");
        const QString vul = QStringLiteral("vul je antwoord in\r\n\r\ncontroleer je antwoord ");
        const QString einde = QStringLiteral("klik op start\r\n\r\nof stop ");
        QTest::newRow("frmTEbij right") << "frmTEbij" << somTE("frmTEbij", 2, 5, 7, 9, 7, 4) << "336"
                                        << "336" << true << "prima\r\n\r\n259 + 77 = 336"
                                        << "330 + 6 = 336" << vul;
        QTest::newRow("frmTEbij wrong") << "frmTEbij" << somTE("frmTEbij", 2, 5, 7, 9, 7) << "326"
                                        << "326" << false << "fout\r\n\r\n259 + 77 = 336"
                                        << "330 + 6 = 336" << vul;
        QTest::newRow("frmTEbij2 wrong") << "frmTEbij2" << somTE("frmTEbij2", 0, 8, 5, 9, 6) << "154"
                                         << "154" << false << "fout\r\n\r\n89 + 56 = 145"
                                         << "140 + 5 = 145" << einde;
        QTest::newRow("frmTEbij2a not a number") << "frmTEbij2a" << somTE("frmTEbij2a", 0, 2, 1, 9, 5) << "vier"
                                                 << "0" << false << "fout\r\n\r\n29 + 15 = 44"
                                                 << "40 + 4 = 44" << einde;
        // In frmTEbij1 both numbers are single digits, so the working line starts from ten: 10 + 3
        // = 13.
        QTest::newRow("frmTEbij1 right") << "frmTEbij1" << somTE("frmTEbij1", 0, 0, 0, 5, 8, 7) << "13"
                                         << "13" << true << "prima\r\n\r\n5 + 8 = 13"
                                         << "10 + 3 = 13" << einde;
        QTest::newRow("frmTEaf right") << "frmTEaf" << somTE("frmTEaf", 2, 5, 8, 5, 7, 2) << "168"
                                       << "168" << true << "prima\r\n\r\n255 - 87 = 168"
                                       << "170 - 2 = 168" << einde;
        QTest::newRow("frmTEaf2 empty") << "frmTEaf2" << somTE("frmTEaf2", 1, 5, 7, 4, 6) << ""
                                        << "0" << false << "fout\r\n\r\n154 - 76 = 78"
                                        << "80 - 2 = 78" << einde;
        QTest::newRow("frmTEafb blanks around") << "frmTEafb" << somTE("frmTEafb", 0, 4, 1, 1, 6, 5) << " 25 "
                                                << " 25 " << true << "prima\r\n\r\n41 - 16 = 25"
                                                << "30 - 5 = 25" << einde;
        QTest::newRow("frmTEaf1 negative") << "frmTEaf1" << somTE("frmTEaf1", 0, 1, 0, 2, 7) << "-5"
                                           << "-5" << false << "fout\r\n\r\n12 - 7 = 5"
                                           << "10 - 5 = 5" << einde;
    }
    void checkTensAndOnes() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, getypt);
        QFETCH(QString, vakNa);
        QFETCH(bool, goed);
        QFETCH(QString, memo);
        QFETCH(QString, werklijn);
        QFETCH(QString, uitleg);
        frmWissel* f = openVanMenu(venster);
        frmWisselTE* t = te(f);
        auto& random = test::scriptRandom(trek);
        speel(f, QStringLiteral("start"));
        // speelNormaal plays the whole step sequence of the sum, so the check follows a finished
        // exchange.
        speelNormaal(f);
        // Field 4 of blokken is the bijE column, for example "bijE -". It is saved before the
        // check so that addition can be compared against it afterwards.
        const QString bijEVoor = blokken(f).section(QStringLiteral(", "), 4, 4);
        const qint16 popVoor = f->popnr;
        QTest::keyClicks(f->txtuitkomst, getypt);
        speel(f, QStringLiteral("controle"));

        QCOMPARE(f->txtuitkomst->text(), vakNa);
        QVERIFY(!f->txtuitkomst->isEnabled());
        QCOMPARE(f->txtuitkomst->BackColor(), goed ? 0x0000FF00u : 0x000000FFu);
        QCOMPARE(f->shppop->FillColor(), goed ? 0x00006F00u : 0x000000EAu);
        QCOMPARE(f->lblmemo->Caption(), memo);
        QCOMPARE(t->lblsom->Caption(), werklijn);
        // Lbltotaal stays empty for the two single-digit windows, frmTEbij1 and frmTEaf1, and only
        // for them.
        QCOMPARE(f->Lbltotaal->Caption().isEmpty(),
                 venster == QLatin1String("frmTEbij1") || venster == QLatin1String("frmTEaf1"));
        QCOMPARE(poppen(f), goed ? QStringLiteral("imgpop(%1)").arg(int(trek.back() * 8)) : QStringLiteral("-"));
        if (!goed) QCOMPARE(f->popnr, popVoor);
        // A right check uses up every scripted value with its puppet draw. A wrong check leaves
        // exactly one value undrawn.
        QCOMPARE(random.left(), size_t(goed ? 0 : 1));
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart Cmdstop"));
        QCOMPARE(QApplication::focusWidget(), f->cmdStart);
        QCOMPARE(f->lbluitleg->Caption(), uitleg);
        // The grey panel goes (in subtraction it lies under the bottom bar); the second number's
        // cubes, which would lie on the result display, go in subtraction.
        QVERIFY(t->Shape8->isHidden());
        // Addition keeps the bijE field as it was before the check, while subtraction clears it to
        // "bijE -".
        QCOMPARE(blokken(f).section(QStringLiteral(", "), 4, 4), f->optellen() ? bijEVoor : QStringLiteral("bijE -"));
    }

    // The grey panel behind the E column comes back with the next start, and with the stop.
    void greyPanelBack() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTEbij2"));
        std::vector<float> trek;
        // Two copies of the same sum, each without its last value. No answer is typed, so both
        // checks are wrong (the box holds "0"), and no puppet value is needed.
        for (int i = 0; i < 2; ++i) {
            std::vector<float> som = somTE("frmTEbij2", 0, 8, 5, 9, 6);
            trek.insert(trek.end(), som.begin(), som.end() - 1);  // checked wrong: no puppet drawn
        }
        test::scriptRandom(trek);
        speel(f, QStringLiteral("start"));
        speelNormaal(f);
        speel(f, QStringLiteral("controle"));
        QVERIFY(te(f)->Shape8->isHidden());
        // A new start shows the grey panel again.
        speel(f, QStringLiteral("start"));
        QVERIFY(!te(f)->Shape8->isHidden());
        speelNormaal(f);
        // The second round also ends with a wrong check, but this time the stop brings the panel
        // back.
        speel(f, QStringLiteral("controle; stop"));
        QVERIFY(!te(f)->Shape8->isHidden());
    }

    // The next start clears everything of the checked sum before the new one shows.
    void nextStartClearsTheResult() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTbij"));
        // The first sum keeps its fourth value because 350 is typed and accepted, which draws a
        // puppet. The second sum needs only its start.
        std::vector<float> trek = somTbij(2, 8, 7, 4);
        const std::vector<float> tweede = somTbij(5, 3, 9);
        trek.insert(trek.end(), tweede.begin(), tweede.end());
        test::scriptRandom(trek);
        speel(f, QStringLiteral("start; klik cmdbijTien; klik img100H(0); klik cmdrestT; typ 350; controle; start"));
        // The puppet, memo, colours and box of the checked sum are all cleared before the new sum
        // shows.
        QCOMPARE(poppen(f), QStringLiteral("-"));
        QVERIFY(f->shppop->isHidden() && f->lblmemo->isHidden());
        QCOMPARE(f->shppop->FillColor(), 0x00FFFFFFu);
        QCOMPARE(vak(f), QStringLiteral("[?] dicht"));
        QCOMPARE(f->txtuitkomst->BackColor(), 0x00FFFFFFu);
        QCOMPARE(werk(f), QStringLiteral("_ | _ | _"));
        // The new sum comes from somTbij(5, 3, 9): 530 + 90, with nothing filled in yet.
        QCOMPARE(som(f), QStringLiteral("530 + 90 = _ + _ ="));
        QCOMPARE(blokken(f), QStringLiteral("H 1-5, T 1-3, bijT 1-9"));
    }
};

// QTEST_MAIN supplies main and the QApplication. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(tst_wissel_controle)
#include "tst_wissel_controle.moc"
