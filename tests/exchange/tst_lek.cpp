/*
 * Drives the exchange window opened as "frmTbij" through 3001 iterations per test and prints
 * glibc's in-use heap bytes (mallinfo2().uordblks) every 500, after processing pending events.
 * Nothing compares these numbers, so growth shows only in the log. sums plays whole rounds
 * answered with getal1 + getal2. odd types non-ASCII digit-like text into the answer box, which
 * the box's click handler clears every 50 entries.
 */
#include "wisseltest.h"
#include <malloc.h>
#include <QtTest>
using namespace zolp;
using namespace wisseltest;
class tst_lek : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initSuite(); registreer(); }
    void sums() {
        test::resetWorld();
        frmWissel* f = openVanMenu(QStringLiteral("frmTbij"));
        for (int i = 0; i < 3001; ++i) {
            speel(f, QStringLiteral("start"));
            const int g1 = f->getal1, g2 = f->getal2;
            speel(f, QStringLiteral("klik cmdbijTien; klik img100H(0); klik cmdrestT; typ %1; controle").arg(g1 + g2));
            if (i % 500 == 0) { QCoreApplication::processEvents(); qInfo("%d sums: heap %zu", i, mallinfo2().uordblks); }
        }
    }
    void odd() {
        test::resetWorld();
        frmWissel* f = openVanMenu(QStringLiteral("frmTbij"));
        speel(f, QStringLiteral("start; klik cmdbijTien; klik img100H(0); klik cmdrestT"));
        const QStringList vreemd = {QStringLiteral("\u0661\u0662"), QStringLiteral("\u00bd"), QStringLiteral("\u20ac5"), QStringLiteral("\u00b3")};
        for (int i = 0; i < 3001; ++i) {
            QTest::keyClicks(f->txtuitkomst, vreemd[i % 4]);
            // Every fiftieth entry calls the click handler directly, which is expected to clear
            // the accumulated text.
            if (i % 50 == 49) f->txtuitkomst_Click();
            if (i % 500 == 0) { QCoreApplication::processEvents(); qInfo("%d odd: heap %zu", i, mallinfo2().uordblks); }
        }
    }
};
QTEST_MAIN(tst_lek)
#include "tst_lek.moc"
