// The start of the program: the frame with the welcome window, the three ways on to the main menu,
// the frame lock, the main menu's buttons, focus and children cycle, and STOP.
#include "shell/MDIForm2.h"
#include "shell/frmbasis.h"
#include "shell/frmmecenaat1.h"
#include "shell/register.h"
#include "support/testsupport.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

using namespace zolp;

namespace {

// Stands in for a window of a later subsystem, to see that the menu opens by its table.
class frmTEaf1 : public Form {
    Q_OBJECT
public:
    // Counts calls to Form_Activate; the menu test expects exactly 1 after one click, so a second
    // activation on opening would show up as 2.
    int activates = 0;

protected:
    void createControls() override { setClientSize(3000, 2000); }
    void Form_Activate() override { ++activates; }
};

}  // namespace

// Every test starts from a world that resetWorld has emptied, so each form is made anew the first
// time one of the accessors below asks Forms::get for it.
class tst_shell : public QObject {
    Q_OBJECT

    MDIForm2& frame() { return Forms::get<MDIForm2>(); }
    frmmecenaat1& welcome() { return Forms::get<frmmecenaat1>(); }
    frmbasis& menu() { return Forms::get<frmbasis>(); }

    // Each test begins here: showing the frame is what brings up the welcome window inside it, as
    // the first test checks.
    void start() {
        frame().Show();
        QVERIFY(frame().isVisible());
    }

private slots:
    // Runs once: quiets the offscreen platform's messages and registers the shell's forms so
    // Forms::get can make them.
    void initTestCase() {
        test::initSuite();
        registerShellForms();
    }
    // resetWorld both before and after each test, so no window or recorded message leaks from one
    // test into the next, and any unexpected warning fails the test.
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void startShowsTheFrameWithTheWelcomeWindow() {
        start();
        // The leading blank is part of the title and is compared as it stands.
        QCOMPARE(frame().windowTitle(), QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
        QVERIFY(frame().isMaximized());
        QCOMPARE(frame().aftrek->title(), QStringLiteral("OPENEN "));
        QCOMPARE(frame().aftrek2->text(), QStringLiteral("&Basis"));
        QCOMPARE(frame().aftrek2->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(frame().inUse());
        QVERIFY(welcome().isShown());
        QVERIFY(welcome().isMdiChild());
        // The menu may not exist yet here; asking Forms::existing first keeps this check from
        // reaching it through Forms::get.
        QVERIFY(!Forms::existing(QStringLiteral("frmbasis")) || !menu().isVisible());
        // A client area of 11160 x 6720 twips in a border of one pixel, 11190 x 6750 twips in all,
        // centred by screen numbers inside the frame's client area: (15360 - 11190) / 2 = 2085,
        // (11520 - 6750) / 2 = 2385 twips.
        QCOMPARE(welcome().Width(), 11190.0);
        QCOMPARE(welcome().Height(), 6750.0);
        // 15 twips to the pixel, as the grab below confirms: 11190 / 15 = 746 and 6750 / 15 = 450
        // pixels.
        QCOMPARE(welcome().Left(), 2085.0);
        QCOMPARE(welcome().Top(), 2385.0);
        QCOMPARE(welcome().cmdkombinnen->Caption(), QStringLiteral("Klik hier en start !"));
        QCOMPARE(welcome().lblpartner2->Caption(), QStringLiteral("Tolvanda "));
        QCOMPARE(welcome().Label11->Caption(), QStringLiteral("Educatieve software voor de  basisschool."));
        QCOMPARE(welcome().Label4->Caption(), QStringLiteral("Gratis te verspreiden software"));
    }

    // Five rows; the switch below picks the way to act by the row's number.
    void welcomeWaysOnToTheMenu_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("welcome button") << 0;
        QTest::newRow("menu item Basis") << 1;
        QTest::newRow("Ctrl+S") << 2;
        QTest::newRow("Enter on the focused welcome button") << 3;
        QTest::newRow("Space on the focused welcome button") << 4;
    }
    void welcomeWaysOnToTheMenu() {
        QFETCH(int, way);
        start();
        switch (way) {
        case 0: test::click(welcome().cmdkombinnen); break;
        case 1: frame().aftrek2->trigger(); break;
        // Sent to the frame's window, where the Ctrl+S shortcut of "&Basis" lives.
        case 2: QTest::keyClick(frame().windowHandle(), Qt::Key_S, Qt::ControlModifier); break;
        case 3:
        case 4:
            // Focus reaches the welcome button only once events are processed after showing, and
            // pressKey stops the test unless the widget already has the focus.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(welcome().cmdkombinnen));
            test::pressKey(QApplication::focusWidget(), way == 3 ? Qt::Key_Return : Qt::Key_Space);
            break;
        }
        // Whichever way is taken, the end must be the same: welcome window gone, menu open, frame
        // out of use and disabled.
        QVERIFY(!welcome().isShown());
        QVERIFY(menu().isVisible());
        QVERIFY(!frame().inUse());
        QVERIFY(!frame().isEnabled());
    }

    void lockedFrameIgnoresItsMenuShortcutAndClicks() {
        start();
        test::click(welcome().cmdkombinnen);
        // With the menu hidden, any of the three tries below that reopened it would make the check
        // for a hidden menu fail.
        menu().Hide();  // to see that nothing brings it back
        QTest::keyClick(frame().windowHandle(), Qt::Key_S, Qt::ControlModifier);
        // Calls the handler directly, past the disabled menu item, so the handler itself must
        // refuse while the frame is locked.
        frame().aftrek2_Click();
        // A left click in the frame's window at (300, 300) in its own pixel coordinates.
        QTest::mouseClick(frame().windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        QVERIFY(!menu().isVisible());
        QVERIFY(!welcome().isShown());
        QVERIFY(!frame().aftrek2->isEnabled());
        QVERIFY(!frame().inUse());
        // Out of use, the frame asks the window manager to keep it below the program's other windows.
        QVERIFY(frame().windowHandle()->flags() & Qt::WindowStaysOnBottomHint);
    }

    // Only the frame can be minimised; the welcome window has its drawn border of one pixel.
    void onlyTheFrameCanBeMinimisedAndTheWelcomeWindowHasItsBorder() {
        start();
        QVERIFY(frame().windowFlags() & Qt::WindowMinimizeButtonHint);
        // While the frame is in use, it must not yet ask to stay below the other windows.
        QVERIFY(!(frame().windowHandle()->flags() & Qt::WindowStaysOnBottomHint));
        const QImage shot = welcome().grab().toImage();
        QCOMPARE(shot.size(), QSize(746, 450));
        // The four corners and the middle of the bottom edge fall on the one-pixel black border;
        // (1, 1) just inside must not be black.
        for (const QPoint p : {QPoint(0, 0), QPoint(745, 0), QPoint(0, 449), QPoint(745, 449), QPoint(373, 449)})
            QCOMPARE(QColor(shot.pixel(p)), QColor(Qt::black));
        QVERIFY(QColor(shot.pixel(1, 1)) != QColor(Qt::black));

        test::click(welcome().cmdkombinnen);
        QVERIFY(!(menu().windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(menu().windowFlags() & Qt::WindowMaximizeButtonHint);
        // A window manager that minimises it all the same (a key, its menu) gets it back at once.
        menu().setWindowState(Qt::WindowMinimized);
        // The menu is restored only after the state change has gone through the event loop, hence
        // the retrying check.
        QTRY_VERIFY(!menu().isMinimized());
        QVERIFY(menu().isVisible());
    }

    void menuFocusStartsOnStopAndFollowsTheTabOrder() {
        start();
        test::click(welcome().cmdkombinnen);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().cmdeinde));
        const QStringList expected = {
            "cmdeinde",      "cmdTaf2",       "cmdTbij2",         "cmdTEaf2",    "cmdTEbij2", "cmddraad3min",
            "cmdTEaf",       "cmddraadmin2b", "cmddraad2b",       "cmdTEbij",    "cmdTEafb",  "cmdzolpdraad1",
            "cmddraad3plus", "cmdTaf",        "cmdzolpdraadmin1", "cmdTbij",     "cmdTEmin1", "cmdTEbij2a",
            "cmdTEbij1",     "cmdtraining1",  "cmdtraining2",     "cmdtraining3"};
        QStringList seen;
        // Records the focused control before each Tab, 22 times; the result of the final Tab is
        // not checked.
        for (int i = 0; i < expected.size(); ++i) {
            seen << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
    }

    void menuDesign() {
        start();
        test::click(welcome().cmdkombinnen);
        frmbasis& m = menu();
        QCOMPARE(m.windowTitle(), QStringLiteral("Z O L P  leren"));
        QCOMPARE(m.size(), QSize(684, 484));
        QCOMPARE(m.buttons.size(), 21);
        QCOMPARE(m.cmdeinde->toolTip(), QStringLiteral("S T O P "));
        // twipsGeometry gives Left, Top, Width and Height in twips, cut to whole numbers.
        QCOMPARE(test::twipsGeometry(m.cmdeinde), QRect(5520, 6480, 1815, 735));
        QCOMPARE(test::twipsGeometry(m.buttons.value("cmdTEaf")), QRect(8400, 4680, 975, 645));
        QCOMPARE(test::twipsGeometry(m.buttons.value("cmdtraining3")), QRect(3720, 4920, 1215, 1095));
        QCOMPARE(m.buttons.value("cmdTbij")->toolTip(), QStringLiteral("280 + 70"));
        int plusVogel = 0;
        // Adds 1 for each button whose tooltip is exactly "+ vogel".
        for (const auto* b : std::as_const(m.buttons)) plusVogel += b->toolTip() == QStringLiteral("+ vogel");
        QCOMPARE(plusVogel, 3);
        QCOMPARE(m.Label1->Caption(), QStringLiteral("1stes"));
        QCOMPARE(m.lbl3des->Caption(), QStringLiteral("3des"));
    }

    void menuButtonsOpenTheirTableTarget() {
        // Registered before start, so the menu's table finds a window for cmdTEmin1; cmdzolpdraad1
        // has none and stays inert.
        Forms::registerForm<frmTEaf1>();
        start();
        test::click(welcome().cmdkombinnen);
        // A button whose window this build does not have leaves the menu open.
        test::click(menu().buttons.value("cmdzolpdraad1"));
        QVERIFY(menu().isVisible());
        // cmdTEmin1 opens frmTEaf1: shown (and activated) first, then the menu hides.
        test::click(menu().buttons.value("cmdTEmin1"));
        frmTEaf1& target = Forms::get<frmTEaf1>();
        QVERIFY(target.isVisible());
        // Exactly one activation: the menu shows the target once before hiding itself.
        QCOMPARE(target.activates, 1);
        QVERIFY(!menu().isVisible());
        // The frame stays out of use while the opened window is up.
        QVERIFY(!frame().inUse());
    }

    void childrenCycle() {
        start();
        test::click(welcome().cmdkombinnen);
        frmbasis& m = menu();
        // Joins the names of the visible pictures with commas; if two were visible, the joined
        // name would match no widget and the click would stop the test.
        const auto visibleChild = [&] {
            QStringList v;
            for (auto* k : m.kinderen)
                if (k->isVisible()) v << k->objectName();
            return v.join(QLatin1Char(','));
        };
        QCOMPARE(visibleChild(), QStringLiteral("imgmeisje"));
        const QStringList order = {"imgwit", "imgchinees", "imgkleur", "imgkleur2", "imgkleur3", "imgmeisje"};
        // Each click on the visible picture shows the next; six clicks from imgmeisje come round
        // to imgmeisje again.
        for (const QString& next : order) {
            QWidget* shown = m.findChild<QWidget*>(visibleChild());
            test::click(shown);
            QCOMPARE(visibleChild(), next);
        }
        // Two more clicks: imgwit, then imgchinees.
        test::click(m.findChild<QWidget*>(visibleChild()));
        test::click(m.findChild<QWidget*>(visibleChild()));
        QCOMPARE(visibleChild(), QStringLiteral("imgchinees"));
        // Hiding and showing the menu must not reset the cycle to its first picture.
        m.Hide();
        m.Show();
        QCOMPARE(visibleChild(), QStringLiteral("imgchinees"));
        QCOMPARE(m.kinderen[2]->toolTip(), QStringLiteral("klik"));
    }

    void stopFreesTheFrame() {
        start();
        test::click(welcome().cmdkombinnen);
        // Space sent straight to the STOP button, as the keyboard would press it.
        QTest::keyClick(menu().cmdeinde, Qt::Key_Space);
        QVERIFY(!menu().isVisible());
        QVERIFY(frame().inUse());
        QVERIFY(frame().isEnabled());
        QVERIFY(frame().aftrek2->isEnabled());
        QVERIFY(!(frame().windowHandle()->flags() & Qt::WindowStaysOnBottomHint));
        // In use again: "&Basis" brings the main menu back and locks the frame.
        frame().aftrek2->trigger();
        QVERIFY(menu().isVisible());
        QVERIFY(!frame().inUse());
    }
};

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
