// The life of a number-line window around its sums: opening from the main menu, the facts of the
// board that the steps rely on, stop and reopening, activation by another window of the program
// versus a switch to another program, and a close from the title bar.
#include "draadtest.h"

#include "common/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWindow>
#include <QtTest>

using namespace zolp;
using namespace draadtest;

namespace {

// The window's 11880 x 7935 twips centred on a screen of 15360 x 11520 twips (no frame offscreen).
QPoint gecentreerd() {
    const Centred c = centredPosition(15360, 11520, 11880, 7935);
    return QPoint(px(c.left), px(c.top));
}

QRectF twips(const QWidget* w) { return QRectF(test::twipsGeometry(w)); }

bool voor(QWidget* a, QWidget* b) {
    const QObjectList kids = a->parent()->children();
    return kids.indexOf(a) > kids.indexOf(b);
}

// The child clicks into a window of the program, or another program takes the focus and gives it
// back.
void klikIn(QWidget* w) {
    w->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), w->windowHandle());
}

}  // namespace

class tst_draad_leven : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void opensFromTheMenu_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("uitleg");
        QTest::addColumn<QString>("tips");  // cmdStart, cmdnaar10, cmdverder
        const char* verder = "kijk hoe de vogel eerst naar het tiental en dan verder vliegt";
        const char* terug = "kijk hoe de vogel eerst naar het tiental en dan verder terug vliegt";
        QTest::newRow("frmzolpdraad") << "frmzolpdraad"
                                      << "Over het tiental met plus" << verder << "||";
        QTest::newRow("frmzolpdraadmin") << "frmzolpdraadmin"
                                         << "Over het tiental met min"
                                         << "kijk hoe de vogel eerst naar de 10 en dan verder terug vliegt"
                                         << "||";
        QTest::newRow("frmzolpdraad2b") << "frmzolpdraad2b"
                                        << "Over het volgende tiental" << verder << "||";
        QTest::newRow("frmzolpdraad2minb") << "frmzolpdraad2minb"
                                           << "Over het volgende tiental met min" << terug << "||";
        QTest::newRow("frmzolpdraad2") << "frmzolpdraad2"
                                       << "Over het volgende tiental met +" << verder << "start|plus|plus";
        QTest::newRow("frmzolpdraad2min") << "frmzolpdraad2min"
                                          << "Over het vorige tiental met min" << terug << "start|min|min";
    }
    void opensFromTheMenu() {
        QFETCH(QString, venster);
        QFETCH(QString, caption);
        QFETCH(QString, uitleg);
        QFETCH(QString, tips);
        frmDraad* f = openVanMenu(venster);
        QVERIFY(Forms::byName(QStringLiteral("frmbasis"))->isHidden());
        QCOMPARE(Forms::active(), static_cast<Form*>(f));
        QCOMPARE(f->windowTitle(), caption);
        QCOMPARE(f->size(), QSize(px(11880), px(7935)));
        QCOMPARE(f->frameGeometry().topLeft(), gecentreerd());
        QCOMPARE(f->lbluitleg->Caption(), uitleg);
        QCOMPARE(f->lbluitleg->toolTip(), QStringLiteral("leg uit"));

        // Only the start button, an empty board; the windows within 20 number their wire already.
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart"));
        QCOMPARE(focus(), QStringLiteral("cmdStart"));
        QCOMPARE(som(f), QStringLiteral("_ _ _ _"));
        QCOMPARE(splitsing(f), QStringLiteral("-"));
        QCOMPARE(stippen(f), QStringLiteral("-"));
        QCOMPARE(vogel(f), QStringLiteral("-"));
        QCOMPARE(groen(f), QStringLiteral("-"));
        QCOMPARE(getallen(f), binnen20(venster) ? QStringLiteral("0..20") : QStringLiteral("leeg"));

        // Which way the birds face, and the buttons' tool tips.
        const QString kant = optellen(venster) ? QString() : QStringLiteral("links");
        for (const Picture* v : f->imghum) QCOMPARE(v->PictureName(), QStringLiteral("common/vogel") + kant);
        QCOMPARE(f->cmdnaar10->PictureName(), QStringLiteral("common/vliegvogel") + kant);
        QCOMPARE(f->cmdverder->PictureName(), QStringLiteral("common/vliegvogel") + kant);
        QCOMPARE(QStringList({f->cmdStart->toolTip(), f->cmdnaar10->toolTip(), f->cmdverder->toolTip()})
                     .join(QLatin1Char('|')),
                 tips);
        QCOMPARE(f->cmdstop2->toolTip(), QStringLiteral("stop !"));
    }

    // What the child sees of the design: each bird's feet on its dot, each number centred under its
    // dot and wide enough for the largest number it will show, the placeholder dots inside the
    // boxes they stand for, the split hanging from the second number, the stacking and the buttons.
    void designOfTheBoard_data() { vensters(); }
    void designOfTheBoard() {
        QFETCH(QString, venster);
        frmDraad* f = openVanMenu(venster);
        const bool plus = optellen(venster);
        // The swallow's feet stand 17 pixels from the left of its picture, 23 when it faces left.
        const double voeten = plus ? 255 : 345;
        for (int p = 0; p < frmDraad::Plaatsen; ++p) {
            const QRectF stip = twips(f->Shpdraad[size_t(p)]);
            QCOMPARE(stip, QRectF(120 + 570 * p, 4320, 195, 195));
            const QRectF v = twips(f->imghum[size_t(p)]);
            if (p == 0 || p == 20) {  // on its post
                const QRectF paal = twips(p == 0 ? f->Shape1 : f->Shape3);
                QVERIFY(v.left() + voeten > paal.left() && v.left() + voeten < paal.right());
            } else {
                QVERIFY2(std::abs(v.left() + voeten - stip.center().x()) <= 100, qPrintable(QString::number(p)));
            }
            QCOMPARE(v.top(), p == 0 || p == 20 ? 3360. : p == 10 ? 3480. : 3720.);
            QCOMPARE(v.size(), QSizeF(600, 960));

            Label* l = f->getalLabel[size_t(p)];
            const QRectF r = twips(l);
            QVERIFY2(std::abs(r.center().x() - stip.center().x()) <= 120, qPrintable(l->objectName()));
            QCOMPARE(r.top(), 4560.);
            QCOMPARE(r.height(), 495.);
            // The ink of the widest number a label shows (within 20 its own, else from the largest
            // line base) is not cut off; the two-digit numbers within 20 fill their labels, so an
            // antialiased edge pixel may touch the border.
            const int grootste = binnen20(venster) ? p : venster.endsWith(QLatin1Char('b')) ? 80 + p : 880 + p;
            const int breedte = QFontMetrics(l->font()).tightBoundingRect(QString::number(grootste)).width();
            QVERIFY2(px(r.width()) + 1 >= breedte, qPrintable(QStringLiteral("%1: %2 px for %3 px of text")
                                                                  .arg(l->objectName())
                                                                  .arg(px(r.width()))
                                                                  .arg(breedte)));
        }
        if (binnen20(venster)) {
            QCOMPARE(test::control<Label>(f, QStringLiteral("Label1"))->Caption(), QStringLiteral("0"));
            QCOMPARE(test::control<Label>(f, QStringLiteral("Label2"))->Caption(), QStringLiteral("10"));
            QCOMPARE(test::control<Label>(f, QStringLiteral("Label3"))->Caption(), QStringLiteral("20"));
            QCOMPARE(test::control<Label>(f, QStringLiteral("Label4"))->Caption(), QStringLiteral("1"));
            QCOMPARE(test::control<Label>(f, QStringLiteral("Label13"))->Caption(), QStringLiteral("11"));
            QCOMPARE(test::control<Label>(f, QStringLiteral("Label21"))->Caption(), QStringLiteral("19"));
        }

        // The placeholder dots stand inside the boxes whose number they wait for.
        QVERIFY(twips(f->lblverder10b).contains(twips(f->stipVerder())));
        QVERIFY(twips(f->lblgetal2c).contains(twips(f->stipGetal2c())));
        QVERIFY(f->shpstip[plus ? 2 : 0] == nullptr);
        // The split lines leave from under the second number and reach down to their boxes.
        for (const auto& [lijn, vak] :
             {std::pair{f->lnetot10, f->lbltot10b}, std::pair{f->lneverder10, f->lblverder10b}}) {
            const QRectF getal = twips(f->lblmult2), doos = twips(vak);
            QVERIFY(lijn->X1() > getal.left() && lijn->X1() < getal.right() && lijn->Y1() >= getal.top());
            QVERIFY(lijn->X2() > doos.left() && lijn->X2() < doos.right() && lijn->Y2() <= doos.top());
        }

        // Stacking: the posts and the wire in front of the birds, each placeholder dot in front of
        // its box, the buttons in front of everything.
        for (QWidget* v : f->imghum) {
            QVERIFY(voor(f->Shape1, v) && voor(f->Shape2, v) && voor(f->Line1, v) && voor(f->Shpdraad[0], v));
            QVERIFY(voor(v, f->Shape25));
        }
        QVERIFY(voor(f->stipVerder(), f->lblverder10b) && voor(f->stipGetal2c(), f->lblgetal2c));
        QVERIFY(voor(f->lbltot10b, f->Shape4) && voor(f->lbluitleg, f->Image2));
        QVERIFY(voor(f->cmdStart, f->lbluitleg));

        // The to-ten button on the side the bird flies to first.
        QCOMPARE(f->cmdnaar10->Left() > f->cmdverder->Left(), !plus);
        QCOMPARE(f->cmdstop2->Left(), 600.);
        // The designed tab order of the buttons.
        const std::vector<QWidget*> orde =
            binnen20(venster) ? std::vector<QWidget*>{f->cmdStart, f->cmdnaar10, f->cmdverder, f->cmdstop2}
                              : std::vector<QWidget*>{f->cmdverder, f->cmdnaar10, f->cmdStart, f->cmdstop2};
        auto volgende = [](QWidget* w) {
            do w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus);
            return w;
        };
        for (size_t i = 0; i < orde.size(); ++i) QCOMPARE(volgende(orde[i]), orde[(i + 1) % orde.size()]);
    }

    // The stop button shows the menu, hides the window and clears its board; the number labels, the
    // split boxes (empty) and the fields stay. A window within 20 stays where the child left it,
    // the others come back to the centre.
    void stopAndReopen_data() { vensters(); }
    void stopAndReopen() {
        QFETCH(QString, venster);
        frmDraad* f = openVanMenu(venster);
        std::vector<float> trekken = trek(venster, 3, 4, 7, 6);
        const std::vector<float> nog = trek(venster, 5, 2, 3, 9);
        trekken.insert(trekken.end(), nog.begin(), nog.end());
        test::scriptRandom(trekken);
        speel(f, QStringLiteral("start; naar10; verder"));
        const QString getallenVoor = getallen(f);
        const qint16 getal1 = f->getal1, getal2 = f->getal2, som = f->som;

        speel(f, QStringLiteral("stop"));
        Form* menu = Forms::byName(QStringLiteral("frmbasis"));
        QVERIFY(menu->isVisible());
        QVERIFY(!f->isVisible());
        QCOMPARE(Forms::active(), menu);
        const Stand leeg{.som = "_ _ _ _",
                         .splitsing = "[_] [_]",
                         .stippen = "-",
                         .groen = "-",
                         .vogel = "-",
                         .getallen = getallenVoor,
                         .knoppen = "cmdStart cmdstop2"};
        vergelijk(f, leeg, QStringLiteral("stop"));
        QCOMPARE(f->getal1, getal1);
        QCOMPARE(f->getal2, getal2);
        QCOMPARE(f->som, som);

        f->move(10, 10);
        QVERIFY(openVanMenu(venster) == f);
        QCOMPARE(f->frameGeometry().topLeft(), binnen20(venster) ? QPoint(10, 10) : gecentreerd());
        vergelijk(f, leeg, QStringLiteral("open"));

        // The next sum hides the stop button again, until it is done.
        speel(f, QStringLiteral("start"));
        QCOMPARE(knoppen(f), QStringLiteral("cmdnaar10"));
        QVERIFY(getallen(f) != QStringLiteral("leeg"));
    }

    // In the middle of a sum the child moves to another window of the program and back: the two- and
    // three-digit windows centre and clear their board (bird, green dots and sum line; the split
    // and the buttons stay), the windows within 20 keep everything. A switch to another program and
    // back changes nothing in any of them.
    void activationInTheMiddleOfASum_data() { vensters(); }
    void activationInTheMiddleOfASum() {
        QFETCH(QString, venster);
        frmDraad* f = openVanMenu(venster);
        test::scriptRandom(trek(venster, 3, 4, 7, 6));
        speel(f, QStringLiteral("start; naar10"));
        klikIn(f);
        const Stand halverwege{.som = som(f),
                               .splitsing = splitsing(f),
                               .stippen = stippen(f),
                               .groen = groen(f),
                               .vogel = "10",
                               .getallen = getallen(f),
                               .knoppen = "cmdverder"};

        QWindow ander;
        ander.resize(100, 100);
        ander.show();
        ander.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &ander);
        f->move(20, 20);
        klikIn(f);
        vergelijk(f, halverwege, QStringLiteral("another program and back"));
        QCOMPARE(f->pos(), QPoint(20, 20));
        ander.hide();

        Form* menu = Forms::byName(QStringLiteral("frmbasis"));
        menu->Show();
        QTRY_COMPARE(QGuiApplication::focusWindow(), menu->windowHandle());
        klikIn(f);
        QCOMPARE(Forms::active(), static_cast<Form*>(f));
        if (binnen20(venster)) {
            vergelijk(f, halverwege, QStringLiteral("the main menu and back"));
            QCOMPARE(f->pos(), QPoint(20, 20));
            return;
        }
        Stand gewist = halverwege;
        gewist.som = QStringLiteral("_ _ _ _");
        gewist.groen = QStringLiteral("-");
        gewist.vogel = QStringLiteral("-");
        vergelijk(f, gewist, QStringLiteral("the main menu and back"));
        QCOMPARE(f->frameGeometry().topLeft(), gecentreerd());

        // The child goes on: the bird lands on the result, its dot green, the rest and the result
        // written; the first part of the sum line comes back with the next start.
        speel(f, QStringLiteral("verder"));
        const QString eind = optellen(venster) ? QStringLiteral("13") : QStringLiteral("7");
        vergelijk(f,
                  {.som = QStringLiteral("_ _ 3 %1").arg(optellen(venster) ? f->som : f->getal1),
                   .stippen = "-",
                   .groen = eind,
                   .vogel = eind,
                   .knoppen = "cmdStart cmdstop2"},
                  QStringLiteral("verder"));
    }

    // A close from the title bar is refused: the window stays, in the middle of its sum, and the
    // child is not left behind the frame with no window to go on in.
    void titleBarCloseIsRefused_data() { vensters(); }
    void titleBarCloseIsRefused() {
        QFETCH(QString, venster);
        frmDraad* f = openVanMenu(venster);
        test::scriptRandom(trek(venster, 3, 4, 7, 6));
        speel(f, QStringLiteral("start"));
        const QString vogelVoor = vogel(f), somVoor = som(f);
        QVERIFY(!f->close());
        QVERIFY(f->isVisible());
        QCOMPARE(Forms::active(), static_cast<Form*>(f));
        QCOMPARE(vogel(f), vogelVoor);
        QCOMPARE(som(f), somVoor);
        QCOMPARE(knoppen(f), QStringLiteral("cmdnaar10"));
        QVERIFY(Forms::byName(QStringLiteral("frmbasis"))->isHidden());
    }
};

QTEST_MAIN(tst_draad_leven)
#include "tst_draad_leven.moc"
