// Every order of clicks and drags a child can make, tried on each window: none leaves a sum that
// can no longer be finished (from every board the steps, the exchange blocks and the drags reach,
// some way still leads to the open answer box), and whatever the last sum left on the board, the
// next start shows the new sum alone.
#include "verkenner.h"

#include <QtTest>

using namespace zolp;
using namespace wisseltest;

namespace {

// What a start lays out: the blocks, arrows, tags, every step button with its caption (hidden
// ones too), the check button, the sum line, the working lines and the answer box.
QString beeld(frmWissel* f) {
    QStringList knoppen;
    auto* t = qobject_cast<frmWisselTE*>(f);
    for (const Button* b :
         {t ? t->cmdrestEen : nullptr, t ? t->cmdbijEen : nullptr, f->cmdrestT, f->cmdbijTien, f->cmdcontrole})
        if (b) knoppen << QStringLiteral("%1%2 '%3'").arg(b->isHidden() ? "-" : "+", b->objectName(), b->Caption());
    return QStringLiteral("%1\n%2\n%3\n%4\n%5\n[%6]%7")
        .arg(blokken(f), knoppen.join(QLatin1Char(' ')), tag(f), som(f), werk(f), f->txtuitkomst->text(),
             f->txtuitkomst->isEnabled() ? "" : " dicht");
}

void vensterSommen() {
    QTest::addColumn<QString>("venster");
    QTest::addColumn<std::vector<float>>("eerste");
    QTest::addColumn<std::vector<float>>("tweede");
    QTest::newRow("frmTbij") << "frmTbij" << somTbij(2, 8, 7) << somTbij(5, 3, 9);
    QTest::newRow("frmTbij2") << "frmTbij2" << somTbij2(4, 9) << somTbij2(7, 6);
    QTest::newRow("frmTaf") << "frmTaf" << somTaf(3, 2, 6) << somTaf(6, 5, 7);
    QTest::newRow("frmTaf2") << "frmTaf2" << somTaf2(4, 9) << somTaf2(2, 3);
    QTest::newRow("frmTEbij") << "frmTEbij" << somTE("frmTEbij", 2, 5, 7, 9, 7) << somTE("frmTEbij", 6, 3, 9, 4, 8);
    QTest::newRow("frmTEbij2") << "frmTEbij2" << somTE("frmTEbij2", 0, 8, 5, 9, 6) << somTE("frmTEbij2", 0, 4, 8, 3, 9);
    QTest::newRow("frmTEbij2a") << "frmTEbij2a" << somTE("frmTEbij2a", 0, 2, 1, 9, 5)
                                << somTE("frmTEbij2a", 0, 5, 3, 6, 7);
    QTest::newRow("frmTEbij1") << "frmTEbij1" << somTE("frmTEbij1", 0, 0, 0, 5, 8) << somTE("frmTEbij1", 0, 0, 0, 9, 3);
    QTest::newRow("frmTEaf") << "frmTEaf" << somTE("frmTEaf", 2, 5, 8, 5, 7) << somTE("frmTEaf", 7, 1, 3, 2, 6);
    QTest::newRow("frmTEaf2") << "frmTEaf2" << somTE("frmTEaf2", 1, 5, 7, 4, 6) << somTE("frmTEaf2", 1, 2, 9, 1, 3);
    QTest::newRow("frmTEafb") << "frmTEafb" << somTE("frmTEafb", 0, 4, 1, 1, 6) << somTE("frmTEafb", 0, 9, 2, 5, 8);
    QTest::newRow("frmTEaf1") << "frmTEaf1" << somTE("frmTEaf1", 0, 1, 0, 2, 7) << somTE("frmTEaf1", 0, 1, 0, 6, 9);
}

}  // namespace

class tst_wissel_volgorde : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void everyBoardLeadsOn_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::newRow("frmTbij 280 + 70") << "frmTbij" << somTbij(2, 8, 7);
        QTest::newRow("frmTbij2 40 + 90") << "frmTbij2" << somTbij2(4, 9);
        QTest::newRow("frmTaf 320 - 60") << "frmTaf" << somTaf(3, 2, 6);
        QTest::newRow("frmTaf 110 - 90") << "frmTaf" << somTaf(1, 1, 9);
        QTest::newRow("frmTaf2 140 - 90") << "frmTaf2" << somTaf2(4, 9);
        QTest::newRow("frmTEbij 259 + 77") << "frmTEbij" << somTE("frmTEbij", 2, 5, 7, 9, 7);
        QTest::newRow("frmTEbij2 89 + 56") << "frmTEbij2" << somTE("frmTEbij2", 0, 8, 5, 9, 6);
        QTest::newRow("frmTEbij2a 29 + 15") << "frmTEbij2a" << somTE("frmTEbij2a", 0, 2, 1, 9, 5);
        QTest::newRow("frmTEbij1 5 + 8") << "frmTEbij1" << somTE("frmTEbij1", 0, 0, 0, 5, 8);
        QTest::newRow("frmTEaf 255 - 87") << "frmTEaf" << somTE("frmTEaf", 2, 5, 8, 5, 7);
        QTest::newRow("frmTEaf2 154 - 76, one hundred") << "frmTEaf2" << somTE("frmTEaf2", 1, 5, 7, 4, 6);
        QTest::newRow("frmTEafb 41 - 16") << "frmTEafb" << somTE("frmTEafb", 0, 4, 1, 1, 6);
        QTest::newRow("frmTEafb 21 - 15") << "frmTEafb" << somTE("frmTEafb", 0, 2, 1, 1, 5);
        QTest::newRow("frmTEaf1 12 - 7") << "frmTEaf1" << somTE("frmTEaf1", 0, 1, 0, 2, 7);
    }
    void everyBoardLeadsOn() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        frmWissel* f = openVanMenu(venster);
        test::scriptRandom(trek);
        speel(f, QStringLiteral("start"));
        const Verkenning v = verken(f, 12);
        qInfo("%s: %d boards", qPrintable(venster), v.borden);
        QVERIFY2(v.zelfcontrole.isEmpty(), qPrintable(v.zelfcontrole.value(0)));
        QVERIFY2(v.doodlopend.isEmpty(), qPrintable(QStringLiteral("%1 boards with no way on, the first after: %2")
                                                        .arg(v.doodlopend.size())
                                                        .arg(v.doodlopend.value(0))));
    }

    // Whatever order the last sum was worked in, and whatever the child did on the finished board,
    // the next start shows what a start on a fresh window shows for the same sum. Some ten
    // thousand orders: too many for every run (the shortest ways that showed a leftover are rows
    // of the step suites); run it with ZOLP_ALLE_VOLGORDES=1 after a change to the steps.
    void nextStartShowsOnlyTheNewSum_data() { vensterSommen(); }
    void nextStartShowsOnlyTheNewSum() {
        if (qEnvironmentVariableIsEmpty("ZOLP_ALLE_VOLGORDES")) QSKIP("every order: set ZOLP_ALLE_VOLGORDES=1");
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, eerste);
        QFETCH(std::vector<float>, tweede);
        tweede.pop_back();  // answers are checked wrong: no puppet is drawn
        eerste.pop_back();

        frmWissel* f = openVanMenu(venster);
        test::scriptRandom(tweede);
        speel(f, QStringLiteral("start"));
        const QString schoon = beeld(f);

        test::resetWorld();  // a fresh window
        f = openVanMenu(venster);
        std::vector<float> script = eerste;
        for (int i = 0; i < 20000; ++i) script.insert(script.end(), tweede.begin(), tweede.end());
        test::scriptRandom(script);
        speel(f, QStringLiteral("start"));
        int starts = 0;
        const QStringList zelf = verkenTotVolgendeStart(f, 11, [&](frmWissel* w, const QString& weg) {
            ++starts;
            const QString b = beeld(w);
            if (const QString fout = w->zelfcontrole(); !fout.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after '%1', the window's self-check: %2").arg(weg, fout)));
            if (b != schoon)
                QFAIL(qPrintable(QStringLiteral("after '%1':\n   actual: %2\n expected: %3").arg(weg, b, schoon)));
        });
        QVERIFY2(zelf.isEmpty(), qPrintable(zelf.value(0)));
        qInfo("%s: %d starts", qPrintable(venster), starts);
    }
};

QTEST_MAIN(tst_wissel_volgorde)
#include "tst_wissel_volgorde.moc"
