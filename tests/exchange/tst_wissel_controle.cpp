// The answer check of the tens-only exchange windows on a table of typed answers: the colours,
// the memo, the last working line, the reward puppet, the answer box and the buttons afterwards.
#include "wisseltest.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;
using namespace wisseltest;

class tst_wissel_controle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void check_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("vakNa");  // the box's text after the check
        QTest::addColumn<bool>("goed");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("werklijn");

        const QString taf = QStringLiteral("frmTaf");
        const QString fout = QStringLiteral("fout\r\n\r\n320 - 60 = 260");
        const QString prima = QStringLiteral("prima\r\n\r\n320 - 60 = 260");
        const QString lijn = QStringLiteral("300 - 40 = 260");
        QTest::newRow("right") << taf << somTaf(3, 2, 6, 5) << "260"
                               << "260" << true << prima << lijn;
        QTest::newRow("blanks around") << taf << somTaf(3, 2, 6, 0) << " 260 "
                                       << " 260 " << true << prima << lijn;
        QTest::newRow("decimal comma") << taf << somTaf(3, 2, 6, 7) << "260,0"
                                       << "260,0" << true << prima << lijn;
        QTest::newRow("leading zero") << taf << somTaf(3, 2, 6, 1) << "0260"
                                      << "0260" << true << prima << lijn;
        QTest::newRow("wrong") << taf << somTaf(3, 2, 6) << "250"
                               << "250" << false << fout << lijn;
        QTest::newRow("negative") << taf << somTaf(3, 2, 6) << "-260"
                                  << "-260" << false << fout << lijn;
        QTest::newRow("empty") << taf << somTaf(3, 2, 6) << ""
                               << "0" << false << fout << lijn;
        QTest::newRow("not a number") << taf << somTaf(3, 2, 6) << "twee"
                                      << "0" << false << fout << lijn;
        QTest::newRow("not whole") << taf << somTaf(3, 2, 6) << "260,5"
                                   << "260,5" << false << fout << lijn;
        QTest::newRow("frmTbij right") << "frmTbij" << somTbij(2, 8, 7, 6) << "350"
                                       << "350" << true << "prima\r\n\r\n280 + 70 = 350"
                                       << "300 + 50 = 350";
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
        frmWissel* f = openVanMenu(venster);
        auto& random = test::scriptRandom(trek);
        speel(f, QStringLiteral("start; klik cmdbijTien; klik img100H(0); klik cmdrestT"));
        const qint16 popVoor = f->popnr;
        const int reseeds = random.reseeds;
        QTest::keyClicks(f->txtuitkomst, getypt);
        speel(f, QStringLiteral("controle"));

        QCOMPARE(f->txtuitkomst->text(), vakNa);
        QVERIFY(!f->txtuitkomst->isEnabled());
        QCOMPARE(f->txtuitkomst->BackColor(), goed ? 0x0000FF00u : 0x000000FFu);
        QVERIFY(!f->shppop->isHidden() && !f->lblmemo->isHidden());
        QCOMPARE(f->shppop->FillColor(), goed ? 0x00006F00u : 0x000000EAu);
        QCOMPARE(f->lblmemo->BackColor(), goed ? 0x00006F00u : 0x000000EAu);
        QCOMPARE(f->lblmemo->Caption(), memo);
        QCOMPARE(f->Lbltotaal->Caption(), werklijn);
        if (goed) {
            // The puppet is drawn after a fresh reseed, from the last value of the script.
            const int pop = int(trek.back() * 8);
            QCOMPARE(int(f->popnr), pop);
            QCOMPARE(poppen(f), QStringLiteral("imgpop(%1)").arg(pop));
            QCOMPARE(random.reseeds, reseeds + 1);
        } else {
            QCOMPARE(f->popnr, popVoor);
            QCOMPARE(poppen(f), QStringLiteral("-"));
            QCOMPARE(random.reseeds, reseeds);
        }
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart Cmdstop"));
        QCOMPARE(QApplication::focusWidget(), f->cmdStart);
        QCOMPARE(f->lbluitleg->Caption(), QStringLiteral("klik op start\r\n\r\nof stop "));
        // Disabled now: a click in the box no longer empties it.
        speel(f, QStringLiteral("probeer txtuitkomst"));
        QCOMPARE(f->txtuitkomst->text(), vakNa);
    }

    // The next start clears everything of the checked sum before the new one shows.
    void nextStartClearsTheResult() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTbij"));
        std::vector<float> trek = somTbij(2, 8, 7, 4);
        const std::vector<float> tweede = somTbij(5, 3, 9);
        trek.insert(trek.end(), tweede.begin(), tweede.end());
        test::scriptRandom(trek);
        speel(f, QStringLiteral("start; klik cmdbijTien; klik img100H(0); klik cmdrestT; typ 350; controle; start"));
        QCOMPARE(poppen(f), QStringLiteral("-"));
        QVERIFY(f->shppop->isHidden() && f->lblmemo->isHidden());
        QCOMPARE(f->shppop->FillColor(), 0x00FFFFFFu);
        QCOMPARE(vak(f), QStringLiteral("[?] dicht"));
        QCOMPARE(f->txtuitkomst->BackColor(), 0x00FFFFFFu);
        QCOMPARE(werk(f), QStringLiteral("_ | _ | _"));
        QCOMPARE(som(f), QStringLiteral("530 + 90 = _ + _ ="));
        QCOMPARE(blokken(f), QStringLiteral("H 1-5, T 1-3, bijT 1-9"));
    }
};

QTEST_MAIN(tst_wissel_controle)
#include "tst_wissel_controle.moc"
