// The draws of the four tens-only windows: the draw alone over its whole input space and from the
// program's generator, the extreme sums worked through to the check, and a pair that breaks its
// condition drawn again.
#include "exchange/frmWisselT.h"
#include "wisseltest.h"

#include <QtTest>
#include <set>

using namespace zolp;
using namespace wisseltest;

// Every test function starts and ends with test::resetWorld through init and cleanup, so a
// scripted draw or an open window from one row does not carry into the next; initTestCase runs the
// suite setup and registreer once, before any of them.
class tst_wisselt_trek : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // Each row fixes a window and its exact draws, then lists what the window must show: the sum
    // line after the start, the two step captions, the blocks after the tens rest, the answer to
    // type, and the work line after the check.
    void extremes_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("somlijn");  // after the start
        QTest::addColumn<QString>("stappen");  // the two step buttons' captions
        // The blocks as they stand once cmdrestT has been clicked, before the answer is typed.
        QTest::addColumn<QString>("blokkenNaRest");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("werklijn");

        // These rows put the tens rest at both ends of its range 1 to 8. In 120 + 90 the step to
        // the hundred is 100 - 20 = 80 and the rest is 90 - 80 = 10, so the work line is 200 + 10
        // = 210. In 890 + 90 the step is only 10 and the rest is 80.
        QTest::newRow("frmTbij 120 + 90") << "frmTbij" << somTbij(1, 2, 9) << "120 + 90"
                                          << "+ 80, + 10"
                                          << "H 1-2, T 1, bijT -"
                                          << "210"
                                          << "200 + 10 = 210";
        QTest::newRow("frmTbij 890 + 90") << "frmTbij" << somTbij(8, 9, 9) << "890 + 90"
                                          << "+ 10, + 80"
                                          << "H 1-9, T 1-8, bijT -"
                                          << "980"
                                          << "900 + 80 = 980";
        // frmTbij2 and frmTaf2 take no hundreds digit from the script. Their hundreds stay 0 and
        // 1, which gives 20 + 90 and 110 - 90.
        QTest::newRow("frmTbij2 20 + 90") << "frmTbij2" << somTbij2(2, 9) << "20 + 90"
                                          << "+ 80, + 10"
                                          << "H 1, T 1, bijT -"
                                          << "110"
                                          << "100 + 10 = 110";
        QTest::newRow("frmTbij2 90 + 90") << "frmTbij2" << somTbij2(9, 9) << "90 + 90"
                                          << "+ 10, + 80"
                                          << "H 1, T 1-8, bijT -"
                                          << "180"
                                          << "100 + 80 = 180";
        // In subtraction the step is the first number's tens and the rest is what is left of the
        // second number. 110 - 90 takes 10 to reach 100, then 80 more, so 100 - 80 = 20. 880 - 90
        // takes 80 first and then 10.
        QTest::newRow("frmTaf 110 - 90") << "frmTaf" << somTaf(1, 1, 9) << "110 - 90"
                                         << "- 10, - 80"
                                         << "H -, T 1-2, bijT 1-9"
                                         << "20"
                                         << "100 - 80 = 20";
        QTest::newRow("frmTaf 880 - 90") << "frmTaf" << somTaf(8, 8, 9) << "880 - 90"
                                         << "- 80, - 10"
                                         << "H 1-7, T 1-9, bijT 1-9"
                                         << "790"
                                         << "800 - 10 = 790";
        QTest::newRow("frmTaf2 110 - 90") << "frmTaf2" << somTaf2(1, 9) << "110 - 90"
                                          << "- 10, - 80"
                                          << "H -, T 1-2, bijT 1-9"
                                          << "20"
                                          << "100 - 80 = 20";
        QTest::newRow("frmTaf2 180 - 90") << "frmTaf2" << somTaf2(8, 9) << "180 - 90"
                                          << "- 80, - 10"
                                          << "H -, T 1-9, bijT 1-9"
                                          << "90"
                                          << "100 - 10 = 90";

        // A pair that breaks the condition is drawn again, both digits together; the hundreds
        // digit drawn before keeps its value.
        auto opnieuw = [](int h, std::pair<int, int> fout, std::pair<int, int> goed, bool metHonderd) {
            // The script follows the order in which trekSomT draws: the hundreds digit only for
            // windows that draw one, then the pair that is rejected, then the pair that is kept.
            // digit(h, 8, 1) and digit(d, 9, 1) are the forms drawOverItsWholeSpace uses for a
            // hundreds digit from 1 to 8 and a tens digit from 1 to 9.
            std::vector<float> r;
            if (metHonderd) r.push_back(test::digit(h, 8, 1));
            for (int d : {fout.first, fout.second, goed.first, goed.second}) r.push_back(test::digit(d, 9, 1));
            r.push_back(test::digit(0, 8, 0));
            return r;
        };
        // 3 + 7 = 10 is short of the 11 that the crossing rule needs, because 30 + 70 lands
        // exactly on the hundred. So 8 + 7 is taken: 280 + 70, step 100 - 80 = 20, rest 70 - 20 =
        // 50, answer 350.
        QTest::newRow("frmTbij: 30 + 70 is drawn again") << "frmTbij" << opnieuw(2, {3, 7}, {8, 7}, true) << "280 + 70"
                                                         << "+ 20, + 50"
                                                         << "H 1-3, T 1-5, bijT -"
                                                         << "350"
                                                         << "300 + 50 = 350";
        // 5 + 5 is rejected in the same way. 4 + 9 gives 40 + 90, with step 60 and rest 30.
        QTest::newRow("frmTbij2: 50 + 50 is drawn again")
            << "frmTbij2" << opnieuw(0, {5, 5}, {4, 9}, false) << "40 + 90"
            << "+ 60, + 30"
            << "H 1, T 1-3, bijT -"
            << "130"
            << "100 + 30 = 130";
        // Equal tens do not cross in subtraction, since 3 is not below 3, so 2 and 6 are taken:
        // 320 - 60, step 20 down to 300, rest 40, answer 260.
        QTest::newRow("frmTaf: 330 - 30 is drawn again") << "frmTaf" << opnieuw(3, {3, 3}, {2, 6}, true) << "320 - 60"
                                                         << "- 20, - 40"
                                                         << "H 1-2, T 1-6, bijT 1-6"
                                                         << "260"
                                                         << "300 - 40 = 260";
        // 7 above 2 needs nothing from the hundred. 4 and 9 give 140 - 90, with step 40 and rest
        // 50.
        QTest::newRow("frmTaf2: 170 - 20 is drawn again")
            << "frmTaf2" << opnieuw(1, {7, 2}, {4, 9}, false) << "140 - 90"
            << "- 40, - 50"
            << "H -, T 1-5, bijT 1-9"
            << "50"
            << "100 - 50 = 50";
    }
    void extremes() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, somlijn);
        QFETCH(QString, stappen);
        QFETCH(QString, blokkenNaRest);
        QFETCH(QString, antwoord);
        QFETCH(QString, werklijn);
        frmWissel* f = openVanMenu(venster);
        test::scriptRandom(trek);
        speel(f, QStringLiteral("start"));
        // The trailing " =" stops a sum line that merely begins with the expected text, such as
        // 120 + 900, from passing.
        QVERIFY(som(f).startsWith(somlijn + QStringLiteral(" =")));
        // This caption is read before the clicks, so the pair compared is the step caption as the
        // start left it, followed by the rest caption once the exchange hundred is taken.
        const QString eerste = f->cmdbijTien->Caption();
        speel(f, QStringLiteral("klik cmdbijTien; klik img100H(0)"));
        QCOMPARE(eerste + QStringLiteral(", ") + f->cmdrestT->Caption(), stappen);
        speel(f, QStringLiteral("klik cmdrestT"));
        QCOMPARE(blokken(f), blokkenNaRest);
        speel(f, QStringLiteral("typ ") + antwoord + QStringLiteral("; controle"));
        // "prima" in the memo means the typed answer was accepted.
        QVERIFY(f->lblmemo->Caption().startsWith(QLatin1String("prima")));
        QCOMPARE(f->Lbltotaal->Caption(), werklijn);
    }

    // The draw alone, over its whole input space: every hundreds digit the window allows and every
    // pair of tens digits. A pair that crosses the hundred is kept as drawn; any other pair is drawn
    // again, and the next pair (here always 5 and 6, which crosses both ways) is taken.
    void drawOverItsWholeSpace_data() {
        QTest::addColumn<int>("honderdtal");  // -1: drawn from 1 to 8
        QTest::addColumn<bool>("plus");
        // -1 makes trekSomT draw the hundreds digit from the script, while 0 and 1 fix it.
        // extremes shows the same windows with those values: 20 + 90 and 110 - 90.
        QTest::newRow("frmTbij") << -1 << true;
        QTest::newRow("frmTbij2") << 0 << true;
        QTest::newRow("frmTaf") << -1 << false;
        QTest::newRow("frmTaf2") << 1 << false;
    }
    void drawOverItsWholeSpace() {
        QFETCH(int, honderdtal);
        QFETCH(bool, plus);
        // This is the crossing rule. In addition the tens must sum to 11 or more, since 30 + 70
        // lands exactly on 100 and is redrawn. In subtraction the second tens digit must be larger
        // than the first, so 3 and 3 is redrawn while 1 and 9 is kept.
        const auto kruist = [plus](int t1, int t2) { return plus ? t1 + t2 >= 11 : t1 < t2; };
        // With -1 the hundreds loop runs over 1 to 8, the range that is drawn. A fixed digit makes
        // it run once.
        const int hVan = honderdtal < 0 ? 1 : honderdtal, hTot = honderdtal < 0 ? 8 : honderdtal;
        std::set<std::pair<int, int>> gehouden;
        for (int h = hVan; h <= hTot; ++h) {
            for (int t1 = 1; t1 <= 9; ++t1) {
                for (int t2 = 1; t2 <= 9; ++t2) {
                    std::vector<float> script;
                    // Only a drawn hundreds digit uses up a script entry.
                    if (honderdtal < 0) script.push_back(test::digit(h, 8, 1));
                    // 5 and 6 follow every pair. 5 + 6 = 11 and 5 < 6, so the second pair is kept
                    // for both signs.
                    for (int d : {t1, t2, 5, 6}) script.push_back(test::digit(d, 9, 1));
                    test::ScriptedRandom r(script);
                    const wissel::SomT s = wissel::trekSomT(r, honderdtal, plus);
                    const bool houden = kruist(t1, t2);
                    const QByteArray wat =
                        QByteArray::number(h) + " " + QByteArray::number(t1) + " " + QByteArray::number(t2);
                    // A kept pair leaves 5 and 6 unread, so 2 entries remain. A rejected pair
                    // reads them, so 0 remain. This shows that both digits are drawn again
                    // together.
                    QVERIFY2(r.left() == (houden ? 2u : 0u), wat);
                    QCOMPARE(s.honderdtal, h);
                    QCOMPARE(std::pair(s.tiental1, s.tiental2), houden ? std::pair(t1, t2) : std::pair(5, 6));
                    if (houden) gehouden.insert({t1, t2});
                    // getal1 carries the hundreds and getal2 only tens. Hundreds 3 with tens 4 and
                    // 9 give 340 and 90.
                    QCOMPARE(s.getal1, 100 * h + 10 * s.tiental1);
                    QCOMPARE(s.getal2, 10 * s.tiental2);
                    QCOMPARE(s.uitkomst, plus ? s.getal1 + s.getal2 : s.getal1 - s.getal2);
                    // The step to the hundred and the rest add up to the second number.
                    QCOMPARE(s.bijTien, plus ? 100 - 10 * s.tiental1 : 10 * s.tiental1);
                    // In addition with tens 2 and 9, bijTien is 100 - 20 = 80 and restT is 1, and
                    // 80 + 10 = 90. In subtraction with 1 and 9, bijTien is 10 and restT is 8, and
                    // 10 + 80 = 90.
                    QCOMPARE(s.bijTien + 10 * s.restT, s.getal2);
                    // restT is the tens sum minus 10 in addition (2 + 9 gives 1, 9 + 9 gives 8)
                    // and the difference in subtraction (9 - 1 gives 8).
                    QVERIFY2(s.restT >= 1 && s.restT <= 8, wat);
                }
            }
        }
        // In addition the sums 11 to 18 have 8, 7, …, 1 pairs, 36 in all. In subtraction there are
        // 36 pairs with t1 < t2 from 1 to 9. The set spans all hundreds digits, so each pair is
        // counted once.
        QCOMPARE(int(gehouden.size()), 36);
    }

    // The program's own generator: every kept pair and every hundreds digit turns up, and nothing
    // else does.
    void realDraws_data() { drawOverItsWholeSpace_data(); }
    void realDraws() {
        QFETCH(int, honderdtal);
        QFETCH(bool, plus);
        std::set<std::pair<int, int>> paren;
        std::set<int> honderden;
        // herzaai runs before each of the 20000 draws from randomSource. The two sets gather what
        // turns up.
        for (int i = 0; i < 20000; ++i) {
            herzaai();
            const wissel::SomT s = wissel::trekSomT(randomSource(), honderdtal, plus);
            QVERIFY(plus ? s.tiental1 + s.tiental2 >= 11 : s.tiental1 < s.tiental2);
            QVERIFY(s.tiental1 >= 1 && s.tiental2 <= 9);
            paren.insert({s.tiental1, s.tiental2});
            honderden.insert(s.honderdtal);
        }
        // All 36 kept pairs counted in drawOverItsWholeSpace must turn up here.
        QCOMPARE(int(paren.size()), 36);
        QCOMPARE(int(honderden.size()), honderdtal < 0 ? 8 : 1);
        // Eight distinct digits whose lowest is 1 and highest is 8 can only be 1 through 8.
        QVERIFY(honderdtal < 0 ? (*honderden.begin() == 1 && *honderden.rbegin() == 8)
                               : *honderden.begin() == honderdtal);
    }

    // A few sums from the program's generator worked through the window end in "prima".
    void realSumsThroughTheWindow_data() {
        QTest::addColumn<QString>("venster");
        QTest::newRow("frmTbij") << "frmTbij";
        QTest::newRow("frmTaf2") << "frmTaf2";
    }
    void realSumsThroughTheWindow() {
        QFETCH(QString, venster);
        // Names beginning with frmTbij add, which covers frmTbij2 as well; all others subtract.
        const bool plus = venster.startsWith(QLatin1String("frmTbij"));
        frmWissel* f = openVanMenu(venster);
        // Each start draws a new sum from the program's generator.
        for (int i = 0; i < 5; ++i) {
            speel(f, QStringLiteral("start"));
            // The captions must match the form's getal1 and getal2 fields, so that the answer
            // worked out from the captions is the one the check expects.
            const int g1 = f->lblgetal1->Caption().toInt(), g2 = f->lblgetal2->Caption().toInt();
            QCOMPARE(g1, int(f->getal1));
            QCOMPARE(g2, int(f->getal2));
            // This is the same route as in extremes: step to the hundred, take the exchange
            // hundred, tens rest, then the computed answer.
            speel(f, QStringLiteral("klik cmdbijTien; klik img100H(0); klik cmdrestT; typ %1; controle")
                         .arg(plus ? g1 + g2 : g1 - g2));
            QVERIFY(f->lblmemo->Caption().startsWith(QLatin1String("prima")));
        }
    }
};

QTEST_MAIN(tst_wisselt_trek)
#include "tst_wisselt_trek.moc"
