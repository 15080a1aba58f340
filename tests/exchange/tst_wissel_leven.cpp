// The life of an exchange window around its sums: opening from the main menu, the design facts
// the steps rely on, the stop button and what a reopened window keeps, the answer box's own click,
// and the keyboard; and that every row of the per-window table is the row of its window.
#include "wisseltest.h"

#include "common/units.h"

#include "exchange/vensters.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;
using namespace wisseltest;

namespace {

const QString KlikOpStart = QStringLiteral("\r\n klik op start ");

// The window's 11880 x 7935 twips centred on a screen of 15360 x 11520 twips (no frame offscreen).
QPoint gecentreerd() {
    const Centred c = centredPosition(15360, 11520, 11880, 7935);
    return QPoint(px(c.left), px(c.top));
}

void vensters() {
    QTest::addColumn<QString>("venster");
    for (const char* v : {"frmTbij", "frmTbij2", "frmTaf", "frmTaf2"}) QTest::newRow(v) << QString::fromLatin1(v);
}

}  // namespace

class tst_wissel_leven : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void opensFromTheMenu_data() { vensters(); }
    void opensFromTheMenu() {
        QFETCH(QString, venster);
        frmWissel* f = openVanMenu(venster);
        QVERIFY(f);
        QVERIFY(Forms::byName(QStringLiteral("frmbasis"))->isHidden());
        QCOMPARE(f->frameGeometry().topLeft(), gecentreerd());
        QCOMPARE(f->size(), QSize(px(11880), px(7935)));
        QCOMPARE(f->windowTitle(), venster.startsWith(QLatin1String("frmTbij"))
                                       ? QStringLiteral("Zolp bij tientallen : optellen")
                                       : QStringLiteral("Zolp bij tientallen : aftrekken"));
        QCOMPARE(f->lbluitleg->Caption(), KlikOpStart);
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart Cmdstop"));
        QCOMPARE(blokken(f), QStringLiteral("H -, T -, bijT -"));
        QCOMPARE(tag(f), QStringLiteral("-"));
        QCOMPARE(vak(f), QStringLiteral("[?]"));
        QCOMPARE(QApplication::focusWidget(), f->Cmdstop);
    }

    // The facts of the design that the steps and drags rely on.
    void designOfTheColumns_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QPoint>("slot9");
        QTest::addColumn<QPoint>("slot10");
        QTest::addColumn<QPoint>("wisselHonderd");
        QTest::addColumn<int>("stapknoppenLeft");
        QTest::newRow("frmTbij") << "frmTbij" << QPoint(4440, 1440) << QPoint(4440, 2640) << QPoint(6840, 1920) << 2400;
        QTest::newRow("frmTbij2") << "frmTbij2" << QPoint(4440, 1440) << QPoint(4440, 2640) << QPoint(6840, 1920)
                                  << 2400;
        QTest::newRow("frmTaf") << "frmTaf" << QPoint(4440, 2640) << QPoint(4440, 1440) << QPoint(4440, 1440) << 2280;
        QTest::newRow("frmTaf2") << "frmTaf2" << QPoint(4440, 2640) << QPoint(4440, 1440) << QPoint(4440, 1440) << 2280;
    }
    void designOfTheColumns() {
        QFETCH(QString, venster);
        QFETCH(QPoint, slot9);
        QFETCH(QPoint, slot10);
        QFETCH(QPoint, wisselHonderd);
        QFETCH(int, stapknoppenLeft);
        frmWissel* f = openVanMenu(venster);
        QCOMPARE(test::twipsGeometry(f->img100H[9]), QRect(slot9, QSize(900, 900)));
        QCOMPARE(test::twipsGeometry(f->img100H[10]), QRect(slot10, QSize(900, 900)));
        QCOMPARE(test::twipsGeometry(f->img100H[0]), QRect(wisselHonderd, QSize(900, 900)));
        for (Button* b : {f->cmdbijTien, f->cmdrestT})
            QCOMPARE(test::twipsGeometry(b), QRect(stapknoppenLeft, 4560, 1935, 975));

        // Only the exchange hundred and the second number's ten bars drag.
        QStringList slepen;
        for (const Picture* p : f->findChildren<Picture*>())
            if (p->autoDrag()) slepen << p->objectName();
        slepen.sort();
        QCOMPARE(slepen,
                 QStringList({"img100H(0)", "imgbijT(1)", "imgbijT(10)", "imgbijT(2)", "imgbijT(3)", "imgbijT(4)",
                              "imgbijT(5)", "imgbijT(6)", "imgbijT(7)", "imgbijT(8)", "imgbijT(9)"}));

        // Stacking: the exchange hundred in front of every block, cmdrestT in front of cmdbijTien,
        // the H tag in front of the T tag.
        auto voor = [](QWidget* a, QWidget* b) {
            const QObjectList kids = a->parent()->children();
            return kids.indexOf(a) > kids.indexOf(b);
        };
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(voor(f->img100H[0], f->img100H[size_t(i)]));
            QVERIFY(voor(f->img100H[0], f->img10T[size_t(i)]));
            QVERIFY(voor(f->img100H[size_t(i)], f->lblH));
            QVERIFY(voor(f->imgbijT[size_t(i)], f->lblbijT));
        }
        QVERIFY(voor(f->lblT, f->lblbijT));
        QVERIFY(voor(f->cmdrestT, f->cmdbijTien));
        QVERIFY(voor(f->lbl100tje, f->lbl10tje));
        QVERIFY(voor(f->lijnpijl1, f->img100H[0]));
        QVERIFY(voor(f->lblmemo, f->imgpop[0]) && voor(f->imgpop[7], f->shppop));
    }

    // Each window class takes the row that names it, and the row holds its family's part.
    void everyRowIsTheRowOfItsWindow() {
        for (const wissel::Venster& rij : wissel::vensters) {
            const QString naam = QString::fromLatin1(rij.naam);
            auto* f = qobject_cast<frmWissel*>(Forms::byName(naam));
            QVERIFY2(f, qPrintable(naam));
            QCOMPARE(QString::fromLatin1(f->metaObject()->className()), naam);
            QCOMPARE(&f->venster(), &rij);
            QCOMPARE(qobject_cast<frmWisselTE*>(f) != nullptr, !wissel::isT(rij));
        }
    }

    // The window's own self-check, which the step suites and long random runs ask after every
    // event, sees a number of another sum.
    void selfCheckSeesAWrongNumber() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTEaf"));
        test::scriptRandom(somTE("frmTEaf", 2, 5, 8, 5, 7));
        speel(f, QStringLiteral("start"));
        QCOMPARE(f->zelfcontrole(), QString());
        f->cmdbijTien->setCaption(QStringLiteral("- 40"));
        f->lblgetal2->setCaption(QStringLiteral("86"));
        QCOMPARE(f->zelfcontrole(), QStringLiteral("lblgetal2 shows 86, not 87; cmdbijTien shows '- 40', not '- 50'"));
        te(f)->cmdrestEen->setCaption(QStringLiteral("- 3"));  // hidden: not seen
        f->cmdbijTien->setCaption(QStringLiteral("- 50"));
        f->lblgetal2->setCaption(QStringLiteral("87"));
        QCOMPARE(f->zelfcontrole(), QString());
    }

    void tensAndOnesOpenFromTheMenu_data() {
        QTest::addColumn<QString>("venster");
        for (const char* v :
             {"frmTEbij", "frmTEbij2", "frmTEbij2a", "frmTEbij1", "frmTEaf", "frmTEaf2", "frmTEafb", "frmTEaf1"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    void tensAndOnesOpenFromTheMenu() {
        QFETCH(QString, venster);
        frmWissel* f = openVanMenu(venster);
        QVERIFY(Forms::byName(QStringLiteral("frmbasis"))->isHidden());
        QCOMPARE(f->frameGeometry().topLeft(), gecentreerd());
        QCOMPARE(f->size(), QSize(px(11880), px(7935)));
        QCOMPARE(f->windowTitle(), venster.startsWith(QLatin1String("frmTEbij"))
                                       ? QStringLiteral("Zolp bij tientallen en eenheden : optellen")
                                       : QStringLiteral("Zolp bij tientallen en eenheden : aftrekken"));
        QCOMPARE(f->lbluitleg->Caption(), KlikOpStart);
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart Cmdstop"));
        QCOMPARE(blokken(f), QStringLiteral("H -, T -, bijT -, E -, bijE -"));
        QCOMPARE(kolommen(f), QStringLiteral("H+ T+ bijT+ E+ bijE+"));
        QCOMPARE(tag(f), QStringLiteral("-"));
        QCOMPARE(vak(f), venster == QLatin1String("frmTEbij2a") ? QStringLiteral("[?] dicht") : QStringLiteral("[?]"));
        QCOMPARE(QApplication::focusWidget(), f->Cmdstop);
        QVERIFY(te(f)->Shape2->isHidden());
    }

    // The facts of the tens-and-ones design that the steps and drags rely on, and where single
    // windows differ.
    void designOfTheTensAndOnesWindows_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("stapLeft");
        QTest::addColumn<int>("startLeft");
        QTest::addColumn<int>("lblsomTop");
        QTest::newRow("frmTEbij") << "frmTEbij" << 2520 << 4320 << 5400;
        QTest::newRow("frmTEbij2") << "frmTEbij2" << 2520 << 4320 << 5400;
        QTest::newRow("frmTEbij2a") << "frmTEbij2a" << 2520 << 4320 << 5400;
        QTest::newRow("frmTEbij1") << "frmTEbij1" << 2640 << 4200 << 5160;
        QTest::newRow("frmTEaf") << "frmTEaf" << 2640 << 4320 << 5400;
        QTest::newRow("frmTEaf2") << "frmTEaf2" << 2520 << 4320 << 5400;
        QTest::newRow("frmTEafb") << "frmTEafb" << 2640 << 4200 << 5400;
        QTest::newRow("frmTEaf1") << "frmTEaf1" << 2640 << 4320 << 5400;
    }
    void designOfTheTensAndOnesWindows() {
        QFETCH(QString, venster);
        QFETCH(int, stapLeft);
        QFETCH(int, startLeft);
        QFETCH(int, lblsomTop);
        frmWissel* f = openVanMenu(venster);
        frmWisselTE* t = te(f);
        const bool plus = f->optellen();
        auto plek = [](const QWidget* w) { return test::twipsGeometry(w); };

        for (Button* b : {f->cmdbijTien, f->cmdrestT, t->cmdbijEen, t->cmdrestEen})
            QCOMPARE(plek(b), QRect(stapLeft, 4560, 1935, 975));
        QCOMPARE(plek(f->cmdStart), QRect(startLeft, 6960, 1815, 855));
        QCOMPARE(plek(f->cmdcontrole).left(), startLeft == 4200 ? 6180 : 6240);
        QCOMPARE(plek(t->lblsom), QRect(9960, lblsomTop, 1935, 615));
        QCOMPARE(plek(f->Lbltotaal), QRect(9960, 2880, 1935, 615));
        QCOMPARE(t->Label1 != nullptr, venster == QLatin1String("frmTEbij1"));
        QCOMPARE(plek(f->Shape4).height(), venster == QLatin1String("frmTEbij1") ? 4215 : 5775);
        QCOMPARE(t->cmdrestEen->toolTip(),
                 venster == QLatin1String("frmTEbij2a") ? QStringLiteral("klik bij") : QString());

        // The exchange blocks; in subtraction the exchange ten lies exactly on ten bar 10, at the
        // top of the T column, and the exchange hundred on hundred square 10.
        QCOMPARE(plek(f->img100H[0]), QRect(plus ? QPoint(6840, 1920) : QPoint(4440, 1440), QSize(900, 900)));
        QCOMPARE(plek(f->img10T[0]), QRect(plus ? QPoint(8640, 1320) : QPoint(6840, 1440), QSize(900, 90)));
        QCOMPARE(plek(f->img10T[10]).topLeft(), plus ? QPoint(6840, 3480) : QPoint(6840, 1440));
        QCOMPARE(plek(f->img10T[1]).topLeft(), plus ? QPoint(6840, 1320) : QPoint(6840, 1680));
        // Unit cubes: five columns of two on the top of the E column and on Shape5.
        QCOMPARE(plek(t->img1E[1]), QRect(8400, 1200, 150, 135));
        QCOMPARE(plek(t->img1E[10]), QRect(9360, 1440, 150, 135));
        QCOMPARE(plek(t->imgbijE[1]), QRect(8400, 3960, 150, 135));
        QCOMPARE(plek(t->imgbijE[10]), QRect(9360, 4200, 150, 135));
        QCOMPARE(plek(t->lblEent ? t->lblEent : t->lblshape2), QRect(8280, 1080, 1335, 615));
        QCOMPARE(t->lblEent != nullptr, plus);
        QCOMPARE(plek(t->Shape8), plus ? QRect(8040, 960, 1935, 5655) : QRect(8400, 7080, 1935, 5655));
        QCOMPARE(t->Shape9 != nullptr, !plus);
        QCOMPARE(plek(t->Shape2).topLeft(),
                 plus ? QPoint(8400, venster == QLatin1String("frmTEbij1") ? 2280 : 2520) : QPoint(8280, 1920));
        QCOMPARE(plek(t->lijnpijlE1), plek(t->lijnpijlE1));  // the arrow exists
        QCOMPARE(t->lijnpijlE2->X1(), plus ? 7920 : 8160);
        QCOMPARE(plek(f->shppop).topLeft(), QPoint(8040, 3120));
        QCOMPARE(plek(f->imgpop[4]).topLeft(), plus ? QPoint(8280, 3480) : QPoint(8280, 3600));

        // Only the exchange blocks and the second number's ten bars drag.
        QStringList slepen;
        for (const Picture* p : f->findChildren<Picture*>())
            if (p->autoDrag()) slepen << p->objectName();
        slepen.sort();
        QCOMPARE(slepen,
                 QStringList({"img100H(0)", "img10T(0)", "imgbijT(1)", "imgbijT(10)", "imgbijT(2)", "imgbijT(3)",
                              "imgbijT(4)", "imgbijT(5)", "imgbijT(6)", "imgbijT(7)", "imgbijT(8)", "imgbijT(9)"}));

        // Stacking.
        auto voor = [](QWidget* a, QWidget* b) {
            const QObjectList kids = a->parent()->children();
            return kids.indexOf(a) > kids.indexOf(b);
        };
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(voor(t->img1E[size_t(i)], t->lblEent ? t->lblEent : t->lblshape2));
            QVERIFY(voor(t->imgbijE[size_t(i)], f->shppop) && voor(t->imgbijE[size_t(i)], f->imgpop[7]));
            QVERIFY(voor(f->img10T[0], f->img10T[size_t(i)]) && voor(f->img10T[0], t->img1E[size_t(i)]));
            QVERIFY(voor(f->img100H[0], f->img10T[size_t(i)]));
        }
        QVERIFY(voor(f->shppop, t->Shape5) && voor(f->lblmemo, f->imgpop[0]));
        QVERIFY(voor(t->lijnpijlE1, f->img10T[0]) && voor(f->lijnpijl1, f->img100H[0]));
        QVERIFY(voor(t->cmdrestEen, t->cmdbijEen) && voor(t->cmdbijEen, f->cmdrestT) &&
                voor(f->cmdrestT, f->cmdbijTien));
        QVERIFY(voor(t->lbl1tje, f->lbl10tje) && voor(f->lbl10tje, f->lbl100tje));
        QVERIFY(voor(f->lblHbij, f->lblHerbij) && voor(f->Lbltotaal, t->lblEbij) && voor(t->lblEtot, t->lblsom));
        QVERIFY(voor(f->Shape6, t->Shape8));
        QCOMPARE(f->cmdrestT->nextInFocusChain(), t->cmdbijEen);
        QCOMPARE(t->cmdbijEen->nextInFocusChain(), t->cmdrestEen);
    }

    // What a stop leaves: frmTEbij2a keeps its checked answer; frmTEbij1 empties its explanation.
    void tensAndOnesStop() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTEbij2a"));
        test::scriptRandom(somTE("frmTEbij2a", 0, 2, 1, 9, 5, 3));
        speel(f, QStringLiteral("start"));
        speelNormaal(f);
        speel(f, QStringLiteral("typ 44; controle; stop"));
        QCOMPARE(vak(f), QStringLiteral("[44] dicht"));
        QCOMPARE(f->txtuitkomst->BackColor(), 0x0000FF00u);
        QVERIFY(openVanMenu(QStringLiteral("frmTEbij2a")) == f);
        QCOMPARE(vak(f), QStringLiteral("[44] dicht"));
        QCOMPARE(blokken(f), QStringLiteral("H -, T -, bijT -, E -, bijE -"));
        QCOMPARE(f->lbluitleg->Caption(), KlikOpStart);

        frmWissel* g = openVanMenu(QStringLiteral("frmTEbij1"));
        test::scriptRandom(somTE("frmTEbij1", 0, 0, 0, 5, 8));
        speel(g, QStringLiteral("start; klik cmdbijEen"));
        QCOMPARE(blokken(g), QStringLiteral("H -, T X, bijT -, E -, bijE 1-3, pijlE"));
        QVERIFY(g->Cmdstop->isHidden());  // no way out while the tens exchange waits
        speel(g, QStringLiteral("klik img10T(0); klik cmdrestEen; controle; stop"));
        QCOMPARE(g->lbluitleg->Caption(), QString());
        QCOMPARE(blokken(g), QStringLiteral("H -, T -, bijT -, E -, bijE -"));
        QVERIFY(openVanMenu(QStringLiteral("frmTEbij1")) == g);
        QCOMPARE(g->lbluitleg->Caption(), KlikOpStart);
    }

    // The stop button shows the menu, hides the window and resets it; what the reset leaves alone
    // is still there when the window opens again, and the fields keep the last sum.
    void stopAndReopen_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("acties");
        QTest::addColumn<QString>("blokkenNaStop");
        QTest::addColumn<QString>("knoppenNaStop");
        QTest::addColumn<QString>("tagNaStop");

        QTest::newRow("frmTaf after a sum") << QStringLiteral("frmTaf") << somTaf(3, 2, 6, 2)
                                            << QStringLiteral(
                                                   "start; klik cmdbijTien; klik img100H(0); klik cmdrestT;"
                                                   "typ 260; controle")
                                            << "H -, T -, bijT -"
                                            << "cmdStart Cmdstop"
                                            << "-";
        // After the check a hundred square runs the exchange again: cmdrestT is offered beside
        // start and stop, in the middle of a second round of the sum.
        QTest::newRow("frmTaf in the middle of a sum") << QStringLiteral("frmTaf") << somTaf(3, 2, 6)
                                                       << QStringLiteral(
                                                              "start; klik cmdbijTien; klik img100H(0);"
                                                              "klik cmdrestT; typ 250; controle;"
                                                              "klik img100H(1)")
                                                       << "H -, T -, bijT -"
                                                       << "cmdrestT '- 40' cmdStart Cmdstop"
                                                       << "T";
        QTest::newRow("frmTbij with the exchange hundred left")
            << QStringLiteral("frmTbij") << somTbij(2, 8, 7)
            << QStringLiteral("start; klik img100H(1); klik cmdrestT; klik cmdbijTien; typ 350; controle")
            << "H X, T -, bijT -"
            << "cmdStart Cmdstop"
            << "H";
    }
    void stopAndReopen() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, acties);
        QFETCH(QString, blokkenNaStop);
        QFETCH(QString, knoppenNaStop);
        QFETCH(QString, tagNaStop);
        frmWissel* f = openVanMenu(venster);
        test::scriptRandom(trek);
        speel(f, acties);
        const qint16 getal1 = f->getal1, getal2 = f->getal2, uitkomst = f->uitkomst;

        speel(f, QStringLiteral("stop"));
        QVERIFY(Forms::byName(QStringLiteral("frmbasis"))->isVisible());
        QVERIFY(!f->isVisible());
        QCOMPARE(Forms::active(), Forms::byName(QStringLiteral("frmbasis")));

        // Reset while hidden.
        const QString op = venster.startsWith(QLatin1String("frmTbij")) ? QStringLiteral("+") : QStringLiteral("-");
        QCOMPARE(som(f), QStringLiteral("_ %1 _ = _ %1 _ =").arg(op));
        QCOMPARE(werk(f), QStringLiteral("_ | _ | _"));
        QCOMPARE(vak(f), QStringLiteral("[?]"));
        QCOMPARE(f->txtuitkomst->BackColor(), 0x00FFFFFFu);
        QVERIFY(f->shppop->isHidden() && f->lblmemo->isHidden());
        QCOMPARE(poppen(f), QStringLiteral("-"));
        QCOMPARE(kolommen(f), QStringLiteral("H+ T+ bijT+"));
        QCOMPARE(blokken(f), blokkenNaStop);
        QCOMPARE(knoppen(f), knoppenNaStop);
        QCOMPARE(tag(f), tagNaStop);
        QCOMPARE(f->getal1, getal1);
        QCOMPARE(f->getal2, getal2);
        QCOMPARE(f->uitkomst, uitkomst);

        // Reopened: centred again, " klik op start ", the board as the stop left it.
        f->move(10, 10);
        QVERIFY(openVanMenu(venster) == f);
        QCOMPARE(f->frameGeometry().topLeft(), gecentreerd());
        QCOMPARE(f->lbluitleg->Caption(), KlikOpStart);
        QCOMPARE(blokken(f), blokkenNaStop);
        QCOMPARE(knoppen(f), knoppenNaStop);
    }

    // The answer box empties on a click whenever it takes one: between sums, and while typing.
    void clickInTheAnswerBox() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTaf"));
        test::scriptRandom(somTaf(3, 2, 6));
        speel(f, QStringLiteral("klik txtuitkomst"));
        QCOMPARE(vak(f), QStringLiteral("[] focus"));
        speel(f, QStringLiteral("typ 12; start"));
        QCOMPARE(vak(f), QStringLiteral("[?] dicht"));
        speel(f, QStringLiteral("probeer txtuitkomst"));  // locked: the click does not reach it
        QCOMPARE(vak(f), QStringLiteral("[?] dicht"));
        speel(f, QStringLiteral("klik cmdbijTien; klik img100H(0); klik cmdrestT; typ 25; klik txtuitkomst"));
        QCOMPARE(vak(f), QStringLiteral("[] focus"));
    }

    // Space and Enter press the focused button; Enter in the answer box checks nothing.
    void keyboard_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<QString>("antwoord");
        QTest::newRow("frmTbij") << "frmTbij" << somTbij(2, 8, 7) << "350";
        QTest::newRow("frmTaf") << "frmTaf" << somTaf(3, 2, 6) << "260";
    }
    void keyboard() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(QString, antwoord);
        frmWissel* f = openVanMenu(venster);
        trek.insert(trek.end(), trek.begin(), trek.end());  // two sums
        test::scriptRandom(trek);
        QWindow* w = f->windowHandle();
        QCOMPARE(QApplication::focusWidget(), f->Cmdstop);

        QTest::keyClick(w, Qt::Key_Tab);  // cmdcontrole is hidden: on to cmdStart
        QCOMPARE(QApplication::focusWidget(), f->cmdStart);
        QTest::keyClick(w, Qt::Key_Space);
        QCOMPARE(tag(f), QStringLiteral("T"));
        QVERIFY(!f->lblgetal1->Caption().isEmpty());
        // The start button hides itself; the focus goes on to the step button it showed.
        QCOMPARE(QApplication::focusWidget(), f->cmdbijTien);
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(tag(f), QStringLiteral("H"));

        speel(f, QStringLiteral("klik img100H(0)"));
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->cmdrestT);
        QTest::keyClick(w, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), f->txtuitkomst);

        for (const QChar c : antwoord) QTest::keyClick(w, c.toLatin1());
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        QCOMPARE(vak(f), QStringLiteral("[%1] focus").arg(antwoord));
        QCOMPARE(knoppen(f), QStringLiteral("cmdcontrole"));

        QTest::keyClick(w, Qt::Key_Tab);  // the answer box, then round to cmdcontrole
        QCOMPARE(QApplication::focusWidget(), f->cmdcontrole);
        QTest::keyClick(w, Qt::Key_Space);
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart Cmdstop"));
        QVERIFY(!f->lblmemo->isHidden());
        QCOMPARE(QApplication::focusWidget(), f->cmdStart);
        QTest::keyClick(w, Qt::Key_Return);  // the next sum
        QCOMPARE(knoppen(f),
                 QStringLiteral("cmdbijTien '%1 %2'").arg(venster == QLatin1String("frmTbij") ? "+" : "-").arg(20));
    }

    // A unit cube fills its 10 x 9 pixel place: a light face inside a dark outline on all four
    // sides, on the E column and on the second number's ones area alike.
    void theUnitCubeIsOutlinedAllRound() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTEbij"));
        test::scriptRandom(somTE("frmTEbij", 2, 5, 7, 9, 7));
        speel(f, QStringLiteral("start"));
        for (Picture* kubus : {te(f)->img1E[1], te(f)->imgbijE[1]}) {
            QVERIFY(kubus->isVisible());
            const QImage beeld = kubus->grab().toImage();
            QVERIFY(beeld.width() >= 10 && beeld.height() >= 9);
            const QColor rand(beeld.pixel(0, 0)), vlak(beeld.pixel(5, 4));
            QVERIFY2(qGray(rand.rgb()) < 80 && qGray(vlak.rgb()) > 200, qPrintable(kubus->objectName()));
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 10; ++x) {
                    const bool opRand = x == 0 || y == 0 || x == 9 || y == 8;
                    QVERIFY2(QColor(beeld.pixel(x, y)) == (opRand ? rand : vlak),
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(kubus->objectName()).arg(x).arg(y)));
                }
        }
    }

    // Enter or Space on the focused step button runs the step, which hides that button; once the
    // child has made the exchange by a click, the key presses nothing until Tab brings the focus to
    // the next step button, which the key then presses.
    void aStepThatHidItselfTakesNoMoreKeys_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<int>("toets");
        QTest::newRow("frmTbij, Enter") << "frmTbij" << somTbij(2, 8, 7) << int(Qt::Key_Return);
        QTest::newRow("frmTEbij2, Enter") << "frmTEbij2" << somTE("frmTEbij2", 0, 8, 5, 9, 6) << int(Qt::Key_Return);
        QTest::newRow("frmTEbij1, Enter") << "frmTEbij1" << somTE("frmTEbij1", 0, 0, 0, 5, 8) << int(Qt::Key_Enter);
        QTest::newRow("frmTEaf2, Space") << "frmTEaf2" << somTE("frmTEaf2", 1, 5, 7, 4, 6) << int(Qt::Key_Space);
    }
    void aStepThatHidItselfTakesNoMoreKeys() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(int, toets);
        frmWissel* f = openVanMenu(venster);
        test::scriptRandom(trek);
        QWindow* w = f->windowHandle();
        const auto bord = [f] {
            return QStringList{blokken(f), kolommen(f), som(f), knoppen(f), tag(f), werk(f), f->lbluitleg->Caption()};
        };

        speel(f, QStringLiteral("start"));
        QWidget* eerste = stapVoor(f);
        QVERIFY(eerste);
        QCOMPARE(QApplication::focusWidget(), eerste);
        QTest::keyClick(w, Qt::Key(toets));
        QVERIFY(eerste->isHidden());
        QVERIFY(!stapVoor(f));

        speel(f, f->img100H[0]->isVisible() ? QStringLiteral("klik img100H(0)") : QStringLiteral("klik img10T(0)"));
        QWidget* volgende = stapVoor(f);
        QVERIFY(volgende);
        const QStringList naWissel = bord();
        QTest::keyClick(w, Qt::Key(toets));
        QCOMPARE(bord(), naWissel);

        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), volgende);
        QTest::keyClick(w, Qt::Key(toets));
        QVERIFY(volgende->isHidden());
    }
};

QTEST_MAIN(tst_wissel_leven)
#include "tst_wissel_leven.moc"
