// The closing window: opened by STOP inside the frame, a line scrolling through the first status
// panel, the progress bar over the second panel counting to 150, and the end at the 151st tick.
// The timer runs on the tests' stepped clock: a tick comes only when a test advances the clock.
#include "common/rounding.h"
#include "common/units.h"
#include "shell/MDIForm2.h"
#include "shell/frmbasis.h"
#include "shell/frminfo.h"
#include "shell/frmmecenaat1.h"
#include "shell/register.h"
#include "support/testsupport.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace zolp;

class tst_frminfo : public QObject {
    Q_OBJECT

    MDIForm2& frame() { return Forms::get<MDIForm2>(); }
    frmbasis& menu() { return Forms::get<frmbasis>(); }
    frminfo& info() { return Forms::get<frminfo>(); }

    void toTheMenu() {
        frame().Show();
        test::click(Forms::get<frmmecenaat1>().cmdkombinnen);
        QVERIFY(menu().isVisible());
    }

    // Opens the closing window by STOP's handler; its timer stands still until a test advances
    // the clock.
    frminfo& openFrozen() {
        toTheMenu();
        menu().cmdeinde_Click();
        return info();
    }

    // The scroll line: the lead of blanks measured in the window's font, then the text.
    static QString scrollLine(const frminfo& w) {
        return QString(frminfo::aantalBlanks(2000, w.blankTwips()), QLatin1Char(' ')) + frminfo::scrollText;
    }

    // n ticks of the 75 ms timer.
    static void ticks(frminfo&, int n) { test::advance(75 * n); }

private slots:
    void initTestCase() {
        test::initSuite();
        registerShellForms();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void stopOpensTheClosingWindowInsideTheFrame() {
        toTheMenu();
        QVERIFY(!frame().inUse());
        test::click(menu().cmdeinde);
        frminfo& w = info();
        QVERIFY(w.isShown());
        QVERIFY(w.isMdiChild());
        QCOMPARE(frame().area()->subWindowList().count(w.outer()), 1);
        QVERIFY(w.outer()->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!menu().isVisible());
        QVERIFY(frame().inUse());
        QVERIFY(frame().isEnabled());
        QVERIFY(frame().aftrek2->isEnabled());
        QCOMPARE(Forms::active(), static_cast<Form*>(&w));

        // A client area of 679 x 395 pixels inside a border of one pixel: 10215 x 5955 twips in all.
        // Centred by screen numbers inside the frame: (15360 - 10215) / 2 = 2572.5 and
        // (11520 - 5955) / 2 = 2782.5 twips, 171.5 and 185.5 pixels, rounded to 172 and 186.
        QCOMPARE(w.size(), QSize(681, 397));
        QCOMPARE(w.outer()->pos(), QPoint(172, 186));
        QCOMPARE(w.Left(), 2572.5);
        QCOMPARE(w.Top(), 2782.5);

        QVERIFY(w.Timer1->Enabled());
        QCOMPARE(w.Timer1->Interval(), 75);
        QCOMPARE(w.ProgressBar1->minimum(), 0);
        QCOMPARE(w.ProgressBar1->maximum(), 150);
        QCOMPARE(w.ProgressBar1->value(), w.teller);

        QCOMPARE(w.StatusBar1->panelCount(), 5);
        const int widths[] = {2000, 3500, 1200, 1000, 3000};
        const StatusPanel::Style styles[] = {StatusPanel::Style::Text, StatusPanel::Style::Text,
                                             StatusPanel::Style::Date, StatusPanel::Style::Time,
                                             StatusPanel::Style::Text};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(w.StatusBar1->Panels(i).Width(), widths[i - 1]);
            QCOMPARE(w.StatusBar1->Panels(i).MinWidth(), widths[i - 1]);
            QCOMPARE(w.StatusBar1->Panels(i).style(), styles[i - 1]);
        }
        QCOMPARE(w.StatusBar1->Panels(2).Text(), QString());
        QCOMPARE(w.StatusBar1->Panels(5).Text(), QStringLiteral("Gratis software"));
        QCOMPARE(frminfo::scrollText, QStringLiteral("Tolvanda,educatieve software voor de basisschool"));

        QCOMPARE(w.lblmemo->Caption(), QStringLiteral("Voor jou gemaakt door "));
        QCOMPARE(w.lblinstituut->Caption(), QStringLiteral("TOLVANDA "));
        QCOMPARE(w.lblmening->Caption(), QStringLiteral("software om te trainen"));
        const QStringList geld = w.lblgeld->Caption().split(QStringLiteral("\r\n"));
        QCOMPARE(geld.size(), 2);
        QVERIFY(!geld[0].isEmpty() && !geld[1].isEmpty());
    }

    void blankCountRoundsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("2000 / 45") << 2000.0 / 45 << 44;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("44.5") << 44.5 << 44;
        QTest::newRow("45.5") << 45.5 << 46;
        QTest::newRow("44.5000001") << 44.5000001 << 45;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.7") << -2.7 << -3;
    }
    void blankCountRoundsHalfToEven() {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }

    void marqueeScrollsInFromTheRightAndStartsAgain() {
        // With a blank of 45 twips: 44 blanks before the 48 characters, 92 in all.
        QCOMPARE(frminfo::aantalBlanks(2000, 45), 44);
        QCOMPARE(44 + frminfo::scrollText.size(), 92);

        frminfo& w = openFrozen();
        StatusPanel& panel = w.StatusBar1->Panels(1);
        QCOMPARE(panel.Text(), frminfo::scrollText);
        QCOMPARE(panel.Tag(), QString());

        // The blank is measured in the window's own font, not the status bar's.
        QCOMPARE(QFontInfo(w.font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(w.font()).pixelSize(), 11);
        QVERIFY(QFontInfo(w.StatusBar1->font()).pixelSize() != 11);
        // Liberation Sans at 11 pixels has a blank of 3.05 pixels, 45.7 twips: 2000 / 45.7 gives 44
        // blanks, the same line as with a blank of 45 twips.
        const QString line = scrollLine(w);
        QCOMPARE(line.size(), 92);
        const int length = int(line.size());

        w.Timer1_Timer();
        QCOMPARE(panel.Tag(), line);
        QCOMPARE(panel.Text(), line.mid(1));
        for (int k = 2; k <= length; ++k) {
            w.Timer1_Timer();
            QCOMPARE(panel.Text(), line.mid(k));
        }
        QCOMPARE(panel.Text(), QString());  // gone: empty for exactly one tick
        w.Timer1_Timer();
        QCOMPARE(panel.Text(), line);
        w.Timer1_Timer();
        QCOMPARE(panel.Text(), line.mid(1));
        QCOMPARE(panel.Tag(), line);
    }

    void barCountsToTheEndAtTick151() {
        frminfo& w = openFrozen();
        QCOMPARE(w.ProgressBar1->value(), 0);
        for (int k = 1; k <= 150; ++k) {
            ticks(w, 1);
            QCOMPARE(w.ProgressBar1->value(), k);
        }
        QVERIFY(w.isShown());
        QVERIFY(w.Timer1->Enabled());
        QCOMPARE(test::seams().endRequests, 0);

        ticks(w, 1);
        QCOMPARE(test::seams().endRequests, 1);
        QVERIFY(!w.Timer1->Enabled());
        ticks(w, 10);  // no tick 152
        QCOMPARE(test::seams().endRequests, 1);
        QVERIFY(!w.isShown());
        QCOMPARE(w.teller, 0);
        QCOMPARE(w.ProgressBar1->parentWidget(), static_cast<QWidget*>(&w));
        QVERIFY(w.ProgressBar1->isHidden());
    }

    void basisDuringTheCountdownResetsNothing() {
        frminfo& w = openFrozen();
        ticks(w, 40);

        frame().aftrek2->trigger();  // "&Basis": the main menu again, the frame locked
        QVERIFY(menu().isVisible());
        QVERIFY(!frame().inUse());
        ticks(w, 30);
        QCOMPARE(w.ProgressBar1->value(), 70);

        // STOP once more: the window activates again, the bar is placed anew at 0.
        test::click(menu().cmdeinde);
        QVERIFY(w.isShown());
        QVERIFY(frame().inUse());
        QCOMPARE(w.ProgressBar1->value(), 0);
        QCOMPARE(w.ProgressBar1->parentWidget(), static_cast<QWidget*>(w.StatusBar1));
        QVERIFY(w.ProgressBar1->isVisible());
        QVERIFY(w.Timer1->Enabled());
        QCOMPARE(w.teller, 70);
        QCOMPARE(w.StatusBar1->Panels(1).Text(), scrollLine(w).mid(70));  // the line scrolls on

        w.Timer1_Timer();
        QCOMPARE(w.ProgressBar1->value(), 71);
        ticks(w, 79);
        QCOMPARE(test::seams().endRequests, 0);
        w.Timer1_Timer();
        QCOMPARE(test::seams().endRequests, 1);
    }

    // STOP by the keyboard brings the frame back into use with the keyboard: the closing window
    // is the program's active window inside the active frame, so Ctrl+S three seconds later works
    // without a click. The same on the second visit, after "&Basis"; the end still comes at the
    // 151st tick counted from the first opening.
    void theFrameBackInUseTakesTheKeyboard() {
        toTheMenu();
        frminfo& w = info();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().cmdeinde));
        for (int visit = 1; visit <= 2; ++visit) {
            test::pressKey(menu().cmdeinde, Qt::Key_Return);
            QVERIFY(w.isShown());
            QVERIFY(frame().inUse());
            QTRY_COMPARE(QGuiApplication::focusWindow(), frame().windowHandle());
            QCOMPARE(Forms::active(), static_cast<Form*>(&w));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus == &w || w.isAncestorOf(focus),
                     qPrintable(QStringLiteral("the focus is on %1").arg(focus ? focus->objectName() : "nothing")));

            ticks(w, 40);  // three seconds
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(menu().isVisible());
            QVERIFY(!frame().inUse());
            QTRY_COMPARE(QGuiApplication::focusWindow(), menu().windowHandle());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().cmdeinde));
        }
        QCOMPARE(w.teller, 80);
        ticks(w, frminfo::LastTick - 80);
        QCOMPARE(test::seams().endRequests, 0);
        ticks(w, 1);
        QCOMPARE(test::seams().endRequests, 1);
    }

    void barLiesExactlyOverPanelTwo() {
        // A panel of 136, 2, 369, 23 pixels: Left 2040, Top 30, Width 3495, Height 315 twips.
        QCOMPARE(frminfo::balkInTwips({136, 2, 369, 23}), QRect(2040, 30, 3495, 315));

        frminfo& w = openFrozen();
        QCOMPARE(test::twipsGeometry(w.StatusBar1), QRect(0, 5550, 10185, 375));
        const PanelRect panel = w.StatusBar1->panelRect(1);
        QCOMPARE(panel, (PanelRect{136, 2, 369, 23}));
        QCOMPARE(w.ProgressBar1->parentWidget(), static_cast<QWidget*>(w.StatusBar1));
        QCOMPARE(w.ProgressBar1->geometry(), panel.toQRect());
        QVERIFY(w.ProgressBar1->isVisible());
        // The panels side by side, none overlapping the next.
        for (int i = 0; i + 1 < w.StatusBar1->panelCount(); ++i)
            QVERIFY(w.StatusBar1->panelRect(i).right < w.StatusBar1->panelRect(i + 1).left);

        // On screen: across the middle of the panel, from edge to edge, the window shows the bar's
        // own pixels (the panel's sunken border is hidden under it); just outside, the bar's face.
        const QImage shot = w.grab().toImage();
        const QImage bar = w.ProgressBar1->grab().toImage().convertToFormat(shot.format());
        const QPoint origin = w.StatusBar1->mapTo(&w, QPoint(panel.left, panel.top));
        const int midX = bar.width() / 2, midY = bar.height() / 2;
        for (int x = 0; x < bar.width(); ++x) QCOMPARE(shot.pixel(origin + QPoint(x, midY)), bar.pixel(x, midY));
        for (int y = 0; y < bar.height(); ++y) QCOMPARE(shot.pixel(origin + QPoint(midX, y)), bar.pixel(midX, y));
        const QRgb face = colour(syscolour::ButtonFace).rgb();
        QCOMPARE(shot.pixel(origin + QPoint(-1, midY)), face);
        QCOMPARE(shot.pixel(origin + QPoint(bar.width(), midY)), face);
        QCOMPARE(shot.pixel(origin + QPoint(midX, -1)), face);
        QCOMPARE(shot.pixel(origin + QPoint(midX, bar.height())), face);
    }

    void dateAndTimePanelsKeepThemselvesCurrentInDutch() {
        clock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(9, 15, 0)));
        frminfo& w = openFrozen();
        StatusBar& bar = *w.StatusBar1;
        QCOMPARE(bar.Panels(3).Text(), QStringLiteral("1/03/2026"));
        QCOMPARE(bar.Panels(4).Text(), QStringLiteral("9:15"));
        // The clock moves on with the timers; the bar's own once-a-second timer follows it.
        test::advance(59'000);
        QCOMPARE(bar.Panels(4).Text(), QStringLiteral("9:15"));
        test::advance(1'000);
        QCOMPARE(bar.Panels(4).Text(), QStringLiteral("9:16"));
        // A new reading (the night passed) shows within a second.
        clock::setFixed(QDateTime(QDate(2026, 12, 24), QTime(10, 20, 0)));
        test::advance(1'000);
        QCOMPARE(bar.Panels(3).Text(), QStringLiteral("24/12/2026"));
        QCOMPARE(bar.Panels(4).Text(), QStringLiteral("10:20"));
    }
};

QTEST_MAIN(tst_frminfo)
#include "tst_frminfo.moc"
