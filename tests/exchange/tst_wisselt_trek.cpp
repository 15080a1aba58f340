// The draws of the four tens-only windows: the extreme sums worked through to the check, a pair
// that breaks its condition drawn again, and many sums from the program's own generator, each
// meeting its window's conditions, every allowed pair turning up.
#include "wisseltest.h"

#include <QtTest>
#include <set>

using namespace zolp;
using namespace wisseltest;

class tst_wisselt_trek : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void cleanup() { test::resetWorld(); }

    void extremes_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("somlijn");       // after the start
        QTest::addColumn<QString>("stappen");       // the two step buttons' captions
        QTest::addColumn<QString>("blokkenNaRest");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("werklijn");

        QTest::newRow("frmTbij 120 + 90") << "frmTbij" << somTbij(1, 2, 9) << "120 + 90" << "+ 80, + 10"
                                          << "H 1-2, T 1, bijT -" << "210" << "200 + 10 = 210";
        QTest::newRow("frmTbij 890 + 90") << "frmTbij" << somTbij(8, 9, 9) << "890 + 90" << "+ 10, + 80"
                                          << "H 1-9, T 1-8, bijT -" << "980" << "900 + 80 = 980";
        QTest::newRow("frmTbij2 20 + 90") << "frmTbij2" << somTbij2(2, 9) << "20 + 90" << "+ 80, + 10"
                                          << "H 1, T 1, bijT -" << "110" << "100 + 10 = 110";
        QTest::newRow("frmTbij2 90 + 90") << "frmTbij2" << somTbij2(9, 9) << "90 + 90" << "+ 10, + 80"
                                          << "H 1, T 1-8, bijT -" << "180" << "100 + 80 = 180";
        QTest::newRow("frmTaf 110 - 90") << "frmTaf" << somTaf(1, 1, 9) << "110 - 90" << "- 10, - 80"
                                         << "H -, T 1-2, bijT 1-9" << "20" << "100 - 80 = 20";
        QTest::newRow("frmTaf 880 - 90") << "frmTaf" << somTaf(8, 8, 9) << "880 - 90" << "- 80, - 10"
                                         << "H 1-7, T 1-9, bijT 1-9" << "790" << "800 - 10 = 790";
        QTest::newRow("frmTaf2 110 - 90") << "frmTaf2" << somTaf2(1, 9) << "110 - 90" << "- 10, - 80"
                                          << "H -, T 1-2, bijT 1-9" << "20" << "100 - 80 = 20";
        QTest::newRow("frmTaf2 180 - 90") << "frmTaf2" << somTaf2(8, 9) << "180 - 90" << "- 80, - 10"
                                          << "H -, T 1-9, bijT 1-9" << "90" << "100 - 10 = 90";

        // A pair that breaks the condition is drawn again, both digits together; the hundreds
        // digit drawn before keeps its value.
        auto opnieuw = [](int h, std::pair<int, int> fout, std::pair<int, int> goed, bool metHonderd) {
            std::vector<float> r;
            if (metHonderd) r.push_back(test::digit(h, 8, 1));
            for (int d : {fout.first, fout.second, goed.first, goed.second}) r.push_back(test::digit(d, 9, 1));
            r.push_back(test::digit(0, 8, 0));
            return r;
        };
        QTest::newRow("frmTbij: 30 + 70 is drawn again") << "frmTbij" << opnieuw(2, {3, 7}, {8, 7}, true)
                                                         << "280 + 70" << "+ 20, + 50" << "H 1-3, T 1-5, bijT -"
                                                         << "350" << "300 + 50 = 350";
        QTest::newRow("frmTbij2: 50 + 50 is drawn again") << "frmTbij2" << opnieuw(0, {5, 5}, {4, 9}, false)
                                                          << "40 + 90" << "+ 60, + 30" << "H 1, T 1-3, bijT -"
                                                          << "130" << "100 + 30 = 130";
        QTest::newRow("frmTaf: 330 - 30 is drawn again") << "frmTaf" << opnieuw(3, {3, 3}, {2, 6}, true)
                                                         << "320 - 60" << "- 20, - 40" << "H 1-2, T 1-6, bijT 1-6"
                                                         << "260" << "300 - 40 = 260";
        QTest::newRow("frmTaf2: 170 - 20 is drawn again") << "frmTaf2" << opnieuw(1, {7, 2}, {4, 9}, false)
                                                          << "140 - 90" << "- 40, - 50" << "H -, T 1-5, bijT 1-9"
                                                          << "50" << "100 - 50 = 50";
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
        QVERIFY(som(f).startsWith(somlijn + QStringLiteral(" =")));
        const QString eerste = f->cmdbijTien->Caption();
        speel(f, QStringLiteral("klik cmdbijTien; klik img100H(0)"));
        QCOMPARE(eerste + QStringLiteral(", ") + f->cmdrestT->Caption(), stappen);
        speel(f, QStringLiteral("klik cmdrestT"));
        QCOMPARE(blokken(f), blokkenNaRest);
        speel(f, QStringLiteral("typ ") + antwoord + QStringLiteral("; controle"));
        QVERIFY(f->lblmemo->Caption().startsWith(QLatin1String("prima")));
        QCOMPARE(f->Lbltotaal->Caption(), werklijn);
    }

    // Sums from the program's own generator, worked through the controls: every sum meets its
    // window's conditions, the typed right answer is "prima", and every allowed pair of tens
    // digits (and every hundreds digit) comes up.
    void realDraws_data() {
        QTest::addColumn<QString>("venster");
        QTest::newRow("frmTbij") << "frmTbij";
        QTest::newRow("frmTbij2") << "frmTbij2";
        QTest::newRow("frmTaf") << "frmTaf";
        QTest::newRow("frmTaf2") << "frmTaf2";
    }
    void realDraws() {
        QFETCH(QString, venster);
        const bool plus = venster.startsWith(QLatin1String("frmTbij"));
        frmWissel* f = openVanMenu(venster);
        std::set<std::pair<int, int>> paren;
        std::set<int> honderden;
        for (int i = 0; i < 600; ++i) {
            speel(f, QStringLiteral("start"));
            const int g1 = f->lblgetal1->Caption().toInt(), g2 = f->lblgetal2->Caption().toInt();
            const int h = g1 / 100, t1 = g1 / 10 % 10, t2 = g2 / 10;
            const QString sum = QStringLiteral("%1 %2 %3").arg(g1).arg(plus ? '+' : '-').arg(g2);
            QVERIFY2(g1 % 10 == 0 && g2 % 10 == 0 && g2 < 100, qPrintable(sum));
            QVERIFY2(t1 >= 1 && t1 <= 9 && t2 >= 1 && t2 <= 9, qPrintable(sum));
            QVERIFY2(plus ? t1 + t2 >= 11 : t1 < t2, qPrintable(sum));
            if (venster == QLatin1String("frmTbij2")) QVERIFY2(h == 0, qPrintable(sum));
            else if (venster == QLatin1String("frmTaf2")) QVERIFY2(h == 1, qPrintable(sum));
            else QVERIFY2(h >= 1 && h <= 8, qPrintable(sum));
            QCOMPARE(f->cmdbijTien->Caption(),
                     plus ? QStringLiteral("+ %1").arg(100 - 10 * t1) : QStringLiteral("- %1").arg(10 * t1));
            paren.insert({t1, t2});
            honderden.insert(h);

            speel(f, QStringLiteral("klik cmdbijTien; klik img100H(0); klik cmdrestT; typ %1; controle")
                         .arg(plus ? g1 + g2 : g1 - g2));
            QVERIFY2(f->lblmemo->Caption().startsWith(QLatin1String("prima")), qPrintable(sum));
        }
        QCOMPARE(int(paren.size()), 36);
        QCOMPARE(int(honderden.size()), venster.endsWith(QLatin1Char('2')) ? 1 : 8);
    }
};

QTEST_MAIN(tst_wisselt_trek)
#include "tst_wisselt_trek.moc"
