// The three drill choosers: opened from their band of the main menu, centred on every opening,
// "plus" and "min" to the band's own drills, STOP back to the main menu.
#include "common/units.h"
#include "shell/MDIForm2.h"
#include "shell/frmSplash.h"
#include "shell/frmbasis.h"
#include "shell/frmmecenaat1.h"
#include "shell/register.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace zolp;

namespace {

// Stand-ins for the drill windows, which another part of the program brings.
class FakeDrill : public Form {
    Q_OBJECT
protected:
    void createControls() override { setClientSize(4000, 3000); }
};
// Each subclass carries the name of one entry in drillNames; the plus/min rows of
// plusAndMinOpenTheBandsOwnDrill_data expect these same strings.
class frmtraining40 : public FakeDrill {
    Q_OBJECT
};
class frmtrainingmin20 : public FakeDrill {
    Q_OBJECT
};
class frmtraining100 : public FakeDrill {
    Q_OBJECT
};
class frmtrainingmin100 : public FakeDrill {
    Q_OBJECT
};
class frmtraining1000 : public FakeDrill {
    Q_OBJECT
};
class frmtrainingmin1000 : public FakeDrill {
    Q_OBJECT
};

// Ordered band by band, plus before min. visibleDrills reports in this order, and the tests always
// expect a list of exactly one.
const QStringList drillNames = {"frmtraining40",     "frmtrainingmin20", "frmtraining100",
                                "frmtrainingmin100", "frmtraining1000",  "frmtrainingmin1000"};

// The stand-ins, registered afresh (a test before may have registered or forgotten them).
void registerDrills() {
    // Forgetting the drills first makes the registrations below start from nothing, whatever an
    // earlier test such as withoutDrillsPlusAndMinDoNothing left behind.
    for (const QString& d : drillNames) Forms::unregisterForm(d);
    Forms::registerForm<frmtraining40>();
    Forms::registerForm<frmtrainingmin20>();
    Forms::registerForm<frmtraining100>();
    Forms::registerForm<frmtrainingmin100>();
    Forms::registerForm<frmtraining1000>();
    Forms::registerForm<frmtrainingmin1000>();
}

// The chooser's client area of 8085 x 4695 twips in a border of one pixel (541 x 315 pixels, 8115 x
// 4725 twips) centred on 15360 x 11520 twips: Left 3622.5 and Top 3397.5 twips, 241.5 and 226.5
// pixels, rounded to 242 and 227.
const QRect centred(242, 227, 541, 315);

}  // namespace

// Drives the choosers from the main menu, or shows one directly. Every test starts and ends on a
// reset world, so a window opened in one test does not leak into the next.
class tst_choosers : public QObject {
    Q_OBJECT

    frmbasis& menu() { return Forms::get<frmbasis>(); }
    // Looks a chooser up by its registered name and treats it as a frmSplash; the names used here
    // are frmSplash1, frmSplash2 and frmSplash3.
    frmSplash& chooser(const QString& name) { return *static_cast<frmSplash*>(Forms::byName(name)); }

    // Shows the frame, then clicks cmdkombinnen on frmmecenaat1 to reach the main menu. A failed
    // QVERIFY returns only from this helper, and QtTest still records the test as failed.
    void toTheMenu() {
        Forms::get<MDIForm2>().Show();
        test::click(Forms::get<frmmecenaat1>().cmdkombinnen);
        QVERIFY(menu().isVisible());
    }

    // Drills that were never created give no form from Forms::existing and are skipped like hidden
    // ones.
    QStringList visibleDrills() {
        QStringList v;
        for (const QString& d : drillNames)
            if (Form* f = Forms::existing(d); f && f->isVisible()) v << d;
        return v;
    }

private slots:
    void initTestCase() {
        test::initSuite();
        registerShellForms();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // With no drill registered, plus and min must leave the chooser open and the menu hidden,
    // rather than closing the chooser for a window that cannot open.
    void withoutDrillsPlusAndMinDoNothing() {
        for (const QString& d : drillNames) Forms::unregisterForm(d);
        toTheMenu();
        test::click(menu().buttons.value("cmdtraining1"));
        frmSplash& c = chooser("frmSplash1");
        test::click(c.cmdplus);
        test::click(c.cmdmin);
        QVERIFY(c.isVisible());
        QVERIFY(!menu().isVisible());
    }

    void chooserOpensFromItsBandAndCentresAgain_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("1stes") << "cmdtraining1"
                               << "frmSplash1";
        QTest::newRow("2des") << "cmdtraining2"
                              << "frmSplash2";
        QTest::newRow("3des") << "cmdtraining3"
                              << "frmSplash3";
    }
    // The chooser opens as a frameless top-level window outside the frame, which stays unused. It
    // is closed by STOP (Command1) and reopened from the same band, so its position proves it is
    // centred on every opening, not only the first.
    void chooserOpensFromItsBandAndCentresAgain() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        toTheMenu();
        test::click(menu().buttons.value(button));
        frmSplash& c = chooser(name);
        QVERIFY(c.isVisible());
        QVERIFY(!c.isMdiChild());
        QVERIFY(c.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!menu().isVisible());
        QVERIFY(!Forms::get<MDIForm2>().inUse());
        QCOMPARE(c.frameGeometry(), centred);

        // Moving it away first makes a missing re-centre on the second opening show up as a wrong
        // frameGeometry.
        c.move(10, 20);
        test::click(c.Command1);
        QVERIFY(menu().isVisible());
        QVERIFY(!c.isVisible());
        test::click(menu().buttons.value(button));
        QVERIFY(c.isVisible());
        QCOMPARE(c.frameGeometry(), centred);
        QVERIFY(!Forms::get<MDIForm2>().inUse());
    }

    void plusAndMinOpenTheBandsOwnDrill_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("drill");
        QTest::newRow("1 plus") << "frmSplash1" << true << "frmtraining40";
        QTest::newRow("1 min") << "frmSplash1" << false << "frmtrainingmin20";
        QTest::newRow("2 plus") << "frmSplash2" << true << "frmtraining100";
        QTest::newRow("2 min") << "frmSplash2" << false << "frmtrainingmin100";
        QTest::newRow("3 plus") << "frmSplash3" << true << "frmtraining1000";
        QTest::newRow("3 min") << "frmSplash3" << false << "frmtrainingmin1000";
    }
    void plusAndMinOpenTheBandsOwnDrill() {
        QFETCH(QString, name);
        QFETCH(bool, plus);
        QFETCH(QString, drill);
        registerDrills();
        frmSplash& c = chooser(name);
        c.Show();
        test::click(plus ? c.cmdplus : c.cmdmin);
        QCOMPARE(visibleDrills(), QStringList{drill});
        QVERIFY(!c.isVisible());
        // Back from the drill, the chooser stands centred again.
        Forms::existing(drill)->move(0, 0);
        c.move(5, 5);
        c.Show();
        Forms::existing(drill)->Hide();
        QCOMPARE(c.frameGeometry(), centred);
    }

    void enterOrSpaceOnFirstOpeningPressesPlus_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceOnFirstOpeningPressesPlus() {
        QFETCH(int, key);
        registerDrills();
        toTheMenu();
        test::click(menu().buttons.value("cmdtraining2"));
        frmSplash& c = chooser("frmSplash2");
        // Focus reaches cmdplus only once the event loop has run, so QTRY_COMPARE waits for it
        // instead of checking at once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.cmdplus));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(visibleDrills(), QStringList{"frmtraining100"});
        QVERIFY(!c.isVisible());
    }

    void design() {
        frmSplash& c = chooser("frmSplash3");
        c.Show();
        // The client area of 539 x 313 pixels inside a drawn black border of one pixel.
        QCOMPARE(c.size(), QSize(541, 313 + 2));
        const QImage shot = c.grab().toImage();
        // 540 and 314 are the last column and the last row of the 541 x 315 grab, and (270, 0) is
        // the middle of the top edge.
        for (const QPoint corner : {QPoint(0, 0), QPoint(540, 0), QPoint(0, 314), QPoint(540, 314), QPoint(270, 0)})
            QCOMPARE(QColor(shot.pixel(corner)), QColor(Qt::black));
        // (1, 1) is the first pixel inside the border.
        QCOMPARE(QColor(shot.pixel(1, 1)), colour(0x00C00000));
        // At 15 twips a pixel, 360 and 240 twips are 24 and 16 pixels, plus the one-pixel border.
        QCOMPARE(c.Frame1->geometry().topLeft(), QPoint(1 + 24, 1 + 16));  // 360, 240 twips inside the border
        QCOMPARE(test::twipsGeometry(c.Frame1), QRect(360, 240, 7320, 4170));
        QCOMPARE(c.Frame1->BackColor(), 0x00FFFFFFu);
        // The three buttons are the same 1215-twip square on one row, each 1320 twips to the right
        // of the last: 600, 1920, 3240.
        QCOMPARE(test::twipsGeometry(c.cmdplus), QRect(600, 1440, 1215, 1215));
        QCOMPARE(test::twipsGeometry(c.cmdmin), QRect(1920, 1440, 1215, 1215));
        QCOMPARE(test::twipsGeometry(c.Command1), QRect(3240, 1440, 1215, 1215));
        QCOMPARE(test::twipsGeometry(c.imgLogo), QRect(120, 120, 6975, 3825));
        QCOMPARE(c.cmdplus->Caption(), QStringLiteral("plus"));
        QCOMPARE(c.cmdmin->Caption(), QStringLiteral("min"));
        QCOMPARE(c.Command1->Caption(), QString());
        QCOMPARE(c.cmdplus->BackColor(), 0x0080C0FFu);
        QCOMPARE(c.cmdmin->BackColor(), 0x000080FFu);
        QCOMPARE(c.Command1->BackColor(), 0x00000080u);
        QCOMPARE(c.Command1->PictureName(), QStringLiteral("common/stop"));
        QCOMPARE(c.cmdplus->PictureName(), QStringLiteral("frmSplash/plus"));
        QCOMPARE(c.cmdmin->PictureName(), QStringLiteral("frmSplash/min"));
        QCOMPARE(c.imgLogo->PictureName(), QStringLiteral("frmSplash/leraar"));
        QVERIFY(c.cmdplus->font().bold());
        QCOMPARE(QFontInfo(c.cmdplus->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(c.lblProductName->Caption(), QStringLiteral("kies hier"));
        QCOMPARE(c.lblProductName->ForeColor(), 0x00FFFFFFu);
        QCOMPARE(c.lblProductName->BackColor(), 0x000000FFu);
        // The designed box of 273 x 51 pixels, the caption on one line and centred in it: as much red
        // left of the white letters as right of them (give or take the letters' side bearings).
        QCOMPARE(test::twipsGeometry(c.lblProductName), QRect(360, 480, 4095, 765));
        // 4095 / 15 = 273 and 765 / 15 = 51 pixels.
        QCOMPARE(c.lblProductName->size(), QSize(273, 51));
        const QFontMetrics fm(c.lblProductName->font());
        // If the advance of the caption fits the label's width, the caption needs no second line.
        QVERIFY(fm.horizontalAdvance(QStringLiteral("kies hier")) <= c.lblProductName->width());
        const QImage label = c.lblProductName->grab().toImage();
        // Only the white letters have green above 200 on the red face. Starting from width and -1
        // leaves last below first when no letter is found, which the next check catches.
        int first = label.width(), last = -1;
        for (int x = 0; x < label.width(); ++x)
            for (int y = 0; y < label.height(); ++y)
                if (qGreen(label.pixel(x, y)) > 200) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        QVERIFY(last > first);
        // The left margin is first and the right margin is width - 1 - last. For example, first 80
        // and last 190 in 273 columns gives 80 against 82, a difference of 2.
        QVERIFY2(std::abs(first - (label.width() - 1 - last)) <= 4,
                 qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
        // The buttons lie over the teacher picture, the label too.
        const QObjectList kids = c.Frame1->children();
        // In Qt the children list follows the stacking order, with later siblings drawn on top, so
        // these indexes tell which widget lies over which.
        QVERIFY(kids.indexOf(c.imgLogo) < kids.indexOf(c.lblProductName));
        QVERIFY(kids.indexOf(c.lblProductName) < kids.indexOf(c.cmdplus));

        // Tab order: plus, min, STOP, and round again.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.cmdplus));
        QStringList seen;
        // Four presses from cmdplus pass the three buttons and come back to cmdplus, which proves
        // that the tab order wraps round.
        for (int i = 0; i < 4; ++i) {
            seen << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, (QStringList{"cmdplus", "cmdmin", "Command1", "cmdplus"}));
    }
};

QTEST_MAIN(tst_choosers)
#include "tst_choosers.moc"
