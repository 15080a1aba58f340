// The six drill windows around their rounds: opening from the chooser, what each window's design
// gives it, the range choice, the hint bar of the drills up to 1000, the stop button and what a
// window shown again offers, the clock, the oops button and the answer box before the first round.
#include "drilltest.h"

#include "common/units.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;
using namespace drilltest;

namespace {

// The range buttons as a window first shows them: one row orange ("tot 20" alone enabled in the
// drills up to 20), or row 1 orange and row 2 green.
QString ontwerpKnoppen(const QString& venster) {
    QStringList uit;
    // Only the two drills up to 20 lock their buttons: every button after the first gets '-'
    // instead of '+'.
    const bool slot = venster == QLatin1String("frmtraining40") || venster == QLatin1String("frmtrainingmin20");
    // Windows whose name ends in "1000" have two rows of nine buttons. All the others have one
    // row.
    const int n = venster.endsWith(QLatin1String("1000")) ? 18 : 9;
    for (int i = 0; i < n; ++i)
        uit << QStringLiteral("%1%2%3").arg(i).arg(i < 9 ? 'o' : 'g').arg(slot && i > 0 ? '-' : '+');
    return uit.join(' ');
}

// Converts a point in the widget's own coordinates to coordinates in its top-level window, because
// QTest::mouseMove on the window handle takes window coordinates. The move then reaches whichever
// widget lies on top at that spot, including labels.
void beweeg(QWidget* over, QPoint plek) {
    QWidget* venster = over->window();
    QTest::mouseMove(venster->windowHandle(), venster->mapFromGlobal(over->mapToGlobal(plek)));
}

}  // namespace

class tst_training_venster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    // The reset runs before and after each test, so windows opened, hidden or created in one test
    // do not carry into the next. The check that no other drill window exists depends on this.
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // Supplies the "venster" column fetched below, one row per drill window.
    void opensFromItsChooserAndGoesBack_data() { allevensters(); }
    void opensFromItsChooserAndGoesBack() {
        QFETCH(QString, venster);
        frmTraining* f = open(venster);
        Form* kiezer = Forms::byName(kiezerVan(venster));
        QVERIFY(kiezer->isHidden());
        // Opening one drill must not create any other drill window as a side effect.
        for (const QString& ander : namen)
            if (ander != venster) QVERIFY2(!Forms::existing(ander), qPrintable(ander + " was created too"));

        // No title bar, a border of one pixel, centred by its own size.
        QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
        // The outer size is the design size in pixels plus two, one pixel of border on each side.
        const QSize buiten(px(f->rij().breedte) + 2, px(f->rij().hoogte) + 2);
        QCOMPARE(f->size(), buiten);
        // The expected corner uses the same centring function on a fixed screen size in twips. The
        // window's outer size is passed in twips, so the test rounds through twips the way the
        // window does.
        const Centred c = centredPosition(15360, 11520, float(twips(buiten.width())), float(twips(buiten.height())));
        const QPoint midden(px(c.left), px(c.top));
        QCOMPARE(f->frameGeometry().topLeft(), midden);

        // Between rounds: the cover, the range buttons, the stop button, no start button.
        QVERIFY(f->Cmdstop->isVisible());
        // Before a range is chosen, startknoppen is expected to give "-". After a choice it gives
        // the chosen index (see rangeChoice).
        QCOMPARE(startknoppen(f), QStringLiteral("-"));
        QCOMPARE(bereikknoppen(f), ontwerpKnoppen(venster));
        QVERIFY(f->Picpaddestoel->isVisible());
        QVERIFY(f->lblvalprobleem->isHidden());
        QVERIFY(f->cmdoeifout->isHidden());
        QCOMPARE(potloden(f), QStringLiteral("-"));
        QVERIFY(f->lblmemo->isHidden());
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("60"));
        // Focus starts on the first range button, so the range can be chosen from the keyboard at
        // once.
        QCOMPARE(QApplication::focusWidget(), f->cmdcijfer[0]);

        // Stop: back to the chooser; shown again, the drill is centred again.
        test::click(f->Cmdstop);
        QVERIFY(f->isHidden());
        QVERIFY(kiezer->isVisible());
        // Moving the hidden window away proves that opening it again recentres it instead of
        // keeping the last position. open returns the same instance.
        f->move(3, 4);
        QCOMPARE(open(venster), f);
        QCOMPARE(f->frameGeometry().topLeft(), midden);
        QVERIFY(f->Cmdstop->isVisible());
    }

    // What differs by window, and what the rounds rely on in every window.
    void design_data() {
        // All rectangles and points are in twips, as returned by test::twipsGeometry.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QRect>("antwoord");
        QTest::addColumn<QRect>("oei");
        QTest::addColumn<QRect>("klok");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QPoint>("logoPlek");
        QTest::addColumn<QRect>("laatsteKnop");
        QTest::addColumn<bool>("kiesLabel");
        QTest::newRow("frmtraining40") << "frmtraining40" << QRect(2040, 4920, 1575, 795) << QRect(3720, 4920, 975, 855)
                                       << QRect(6360, 4800, 3660, 960) << "Image8" << QPoint(9480, 6600)
                                       << QRect(8160, 6240, 900, 630) << true;
        QTest::newRow("frmtrainingmin20")
            << "frmtrainingmin20" << QRect(2040, 4920, 1575, 855) << QRect(3720, 4920, 975, 855)
            << QRect(6960, 4800, 3180, 960) << "Image2" << QPoint(9360, 7200) << QRect(8760, 6480, 900, 630) << true;
        QTest::newRow("frmtraining100") << "frmtraining100" << QRect(2040, 4920, 1575, 795)
                                        << QRect(3720, 4920, 975, 855) << QRect(6360, 4800, 3660, 960) << "Image8"
                                        << QPoint(9480, 6600) << QRect(8160, 6120, 900, 630) << false;
        QTest::newRow("frmtrainingmin100")
            << "frmtrainingmin100" << QRect(2040, 4920, 1575, 855) << QRect(3720, 4920, 975, 855)
            << QRect(6480, 4800, 3660, 960) << "Image2" << QPoint(9360, 7200) << QRect(8760, 6480, 900, 630) << true;
        QTest::newRow("frmtraining1000") << "frmtraining1000" << QRect(2040, 4920, 1575, 795)
                                         << QRect(3960, 4920, 975, 855) << QRect(6360, 4800, 3660, 960) << "Image8"
                                         << QPoint(6000, 3240) << QRect(8760, 6960, 1020, 630) << true;
        QTest::newRow("frmtrainingmin1000")
            << "frmtrainingmin1000" << QRect(2040, 4920, 1575, 855) << QRect(4200, 4920, 975, 855)
            << QRect(6360, 4800, 3540, 960) << "Image2" << QPoint(6000, 3360) << QRect(9000, 6960, 1020, 630) << true;
    }
    void design() {
        QFETCH(QString, venster);
        QFETCH(QRect, antwoord);
        QFETCH(QRect, oei);
        QFETCH(QRect, klok);
        QFETCH(QString, logo);
        QFETCH(QPoint, logoPlek);
        QFETCH(QRect, laatsteKnop);
        QFETCH(bool, kiesLabel);
        frmTraining* f = open(venster);
        // The subtraction windows are the ones with "min" in the name. In those windows the total,
        // the red pencil and the memo label sit 120 twips further right. For example, Lbltotaal is
        // at x = 6720 instead of 6600.
        const bool af = venster.contains(QLatin1String("min"));
        const int r = af ? 120 : 0;

        QCOMPARE(test::twipsGeometry(f->txtAntwoord), antwoord);
        QCOMPARE(test::twipsGeometry(f->cmdoeifout), oei);
        QCOMPARE(test::twipsGeometry(f->Frame1), klok);
        QCOMPARE(f->logo->objectName(), logo);
        QCOMPARE(test::twipsGeometry(f->logo).topLeft(), logoPlek);
        // The last range button is the ninth, or the eighteenth in the drills up to 1000, which
        // also have a wider button (1020 twips).
        QCOMPARE(test::twipsGeometry(f->cmdcijfer.back()), laatsteKnop);
        QCOMPARE(f->findChild<Label*>(QStringLiteral("Label3")) != nullptr, kiesLabel);
        // Only the drills up to 1000 have the hint bar lblmemo2.
        QCOMPARE(f->findChild<Label*>(QStringLiteral("lblmemo2")) != nullptr, venster.endsWith(QLatin1String("1000")));
        QCOMPARE(test::twipsGeometry(f->Lbltotaal), QRect(6600 + r, 1920, 735, 495));
        QCOMPARE(test::twipsGeometry(f->Imgpotloodrood), QRect(6600 + r, 3240, 3300, 615));
        QCOMPARE(test::twipsGeometry(f->lblmemo), QRect(7320 + r, 3420, 2415, 255));

        // The captions of the range buttons.
        QStringList captions;
        for (Button* b : f->cmdcijfer) captions << b->Caption();
        const QStringList negen = {"tot 20", "tot 30", "tot 40", "tot 50", "tot 60",
                                   "tot 70", "tot 80", "tot 90", "tot 100"};
        const QStringList rij1000 = {"tot 200", "tot 300", "tot 400", "tot 500", "tot 600",
                                     "tot 700", "tot 800", "tot 900", "tot 1000"};
        // The drills up to 1000 repeat the same nine captions in both rows, for eighteen buttons
        // in total.
        QCOMPARE(captions, venster.endsWith(QLatin1String("1000")) ? rij1000 + rij1000 : negen);
        // Compared exactly, including the double space and comma in the subtraction text.
        QCOMPARE(f->Label2->Caption(),
                 af ? QStringLiteral("Terwijl de aftrekkingen naar beneden vallen,  moet je ze oplossen.")
                    : QStringLiteral("Terwijl de optellingen naar beneden vallen moet je ze oplossen."));

        // The playfield's inner area bounds the fall; the cover lies over the falling sum; the red
        // pencil in front of green, green of yellow, yellow of blue, the rating in front of all.
        QCOMPARE(f->Picture1->ScaleWidth(), 5715.0);
        QCOMPARE(f->Picture1->ScaleHeight(), 4275.0);
        // Child order stands for stacking order, since a later sibling paints over an earlier one.
        // Both widgets are assumed to share a parent.
        auto voor = [](QWidget* a, QWidget* b) {
            const QObjectList kids = a->parent()->children();
            return kids.indexOf(a) > kids.indexOf(b);
        };
        QVERIFY(voor(f->Picpaddestoel, f->lblvalprobleem));
        QVERIFY(voor(f->lblmemo, f->Imgpotloodrood));
        QVERIFY(voor(f->Imgpotloodrood, f->Imgpotloodgroen));
        QVERIFY(voor(f->Imgpotloodgroen, f->Imgpotloodgeel));
        QVERIFY(voor(f->Imgpotloodgeel, f->Imgpotloodblauw));
    }

    void rangeChoice_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("index");
        QTest::newRow("frmtraining40 tot 20") << "frmtraining40" << 0;
        QTest::newRow("frmtrainingmin20 tot 20") << "frmtrainingmin20" << 0;
        QTest::newRow("frmtraining100 tot 60") << "frmtraining100" << 4;
        QTest::newRow("frmtrainingmin100 tot 100") << "frmtrainingmin100" << 8;
        QTest::newRow("frmtraining1000 row 1 tot 300") << "frmtraining1000" << 1;
        QTest::newRow("frmtraining1000 row 2 tot 500") << "frmtraining1000" << 12;
        QTest::newRow("frmtrainingmin1000 row 2 tot 1000") << "frmtrainingmin1000" << 17;
    }
    void rangeChoice() {
        QFETCH(QString, venster);
        QFETCH(int, index);
        vasteBron();
        frmTraining* f = open(venster);
        kies(f, index);
        // After a choice, only the chosen button is reported: same index, colour 'r', not enabled.
        // For example, row 2 "tot 500" gives "12r-".
        QCOMPARE(bereikknoppen(f), QStringLiteral("%1r-").arg(index));
        QCOMPARE(startknoppen(f), QString::number(index));
        QVERIFY(f->Cmdstop->isVisible());
        QVERIFY(f->Picpaddestoel->isVisible());
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("60"));
        // The keyboard goes on from the start button: Enter starts the round, and the answer box
        // takes over.
        QCOMPARE(QApplication::focusWidget(), f->cmdStart[size_t(index)]);
        // Start buttons are indexed like the range buttons, so the button for "tot 500" in row 2
        // is cmdStart[12].
        test::pressKey(f->cmdStart[size_t(index)], Qt::Key_Return);
        QVERIFY(f->lblvalprobleem->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->txtAntwoord);
        QCOMPARE(startknoppen(f), QStringLiteral("-"));
        QVERIFY(f->Cmdstop->isHidden());
    }

    // A press from the keyboard, the mouse elsewhere: only "tot 200" of row 1 in the addition
    // drill up to 1000 names its crossing.
    void hintOnAPress_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("hint");
        QTest::newRow("frmtraining1000 tot 200 row 1") << "frmtraining1000" << 0 << " zolp bij de eenheden";
        QTest::newRow("frmtraining1000 tot 300 row 1") << "frmtraining1000" << 1 << "";
        QTest::newRow("frmtraining1000 tot 200 row 2") << "frmtraining1000" << 9 << "";
        QTest::newRow("frmtrainingmin1000 tot 200 row 1") << "frmtrainingmin1000" << 0 << "";
    }
    void hintOnAPress() {
        QFETCH(QString, venster);
        QFETCH(int, index);
        QFETCH(QString, hint);
        frmTraining* f = open(venster);
        // The button is pressed with Space while the mouse is away, so no hover sets the hint. Any
        // text found comes from the press itself.
        f->cmdcijfer[size_t(index)]->setFocus();
        test::pressKey(f->cmdcijfer[size_t(index)], Qt::Key_Space);
        QCOMPARE(bereikknoppen(f), QStringLiteral("%1r-").arg(index));
        QCOMPARE(f->lblmemo2->Caption(), hint);
    }

    void lockedRangesIgnoreTheChild_data() {
        QTest::addColumn<QString>("venster");
        QTest::newRow("frmtraining40") << "frmtraining40";
        QTest::newRow("frmtrainingmin20") << "frmtrainingmin20";
    }
    void lockedRangesIgnoreTheChild() {
        QFETCH(QString, venster);
        frmTraining* f = open(venster);
        // Buttons 1 to 8 are disabled in these windows, so clicking them must leave both the
        // button row and the start buttons exactly as designed.
        for (int i = 1; i <= 8; ++i) test::clickAt(f->cmdcijfer[size_t(i)]);
        QCOMPARE(bereikknoppen(f), ontwerpKnoppen(venster));
        QCOMPARE(startknoppen(f), QStringLiteral("-"));
    }

    void hintBar_data() {
        QTest::addColumn<QString>("venster");
        QTest::newRow("frmtraining1000") << "frmtraining1000";
        QTest::newRow("frmtrainingmin1000") << "frmtrainingmin1000";
    }
    void hintBar() {
        QFETCH(QString, venster);
        frmTraining* f = open(venster);
        QCOMPARE(f->lblmemo2->Caption(), QString());
        // Hovering a row 2 button gives the tens hint, and hovering a row 1 button gives the units
        // hint.
        beweeg(f->cmdcijfer[12], QPoint(10, 10));
        QCOMPARE(f->lblmemo2->Caption(), QStringLiteral(" zolp bij de tientallen"));
        // A label takes the mouse: the hint stays.
        beweeg(f->Label4, QPoint(5, 5));
        QCOMPARE(f->lblmemo2->Caption(), QStringLiteral(" zolp bij de tientallen"));
        // The grey band belongs to the background.
        beweeg(f->Shape3, QPoint(5, f->Shape3->height() / 2));
        // The background sets a single space, not an empty caption.
        QCOMPARE(f->lblmemo2->Caption(), QStringLiteral(" "));
        beweeg(f->cmdcijfer[3], QPoint(10, 10));
        QCOMPARE(f->lblmemo2->Caption(), QStringLiteral(" zolp bij de eenheden"));
        // Leaves the last hover on row 2, so after hiding and showing the tens hint is expected.
        beweeg(f->cmdcijfer[17], QPoint(10, 10));
        // Hidden and shown again, the window keeps its hint.
        test::click(f->Cmdstop);
        QCOMPARE(open(venster)->lblmemo2->Caption(), QStringLiteral(" zolp bij de tientallen"));
    }

    // The stop button while a range is chosen, and the window shown again by its chooser.
    void stopWithARangeChosen_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("daarna");
        // Up to 100, stopping leaves only the chosen button, orange and enabled again ("3o+" for
        // index 3). The drills up to 1000 return to their full design set.
        QTest::newRow("frmtraining40") << "frmtraining40" << 0 << "0o+";
        QTest::newRow("frmtrainingmin20") << "frmtrainingmin20" << 0 << "0o+";
        QTest::newRow("frmtraining100") << "frmtraining100" << 3 << "3o+";
        QTest::newRow("frmtrainingmin100") << "frmtrainingmin100" << 5 << "5o+";
        QTest::newRow("frmtraining1000") << "frmtraining1000" << 12 << ontwerpKnoppen("frmtraining1000");
        QTest::newRow("frmtrainingmin1000") << "frmtrainingmin1000" << 4 << ontwerpKnoppen("frmtrainingmin1000");
    }
    void stopWithARangeChosen() {
        QFETCH(QString, venster);
        QFETCH(int, index);
        QFETCH(QString, daarna);
        frmTraining* f = open(venster);
        kies(f, index);
        test::click(f->Cmdstop);
        QVERIFY(Forms::byName(kiezerVan(venster))->isVisible());
        QVERIFY(f->isHidden());
        open(venster);
        QCOMPARE(bereikknoppen(f), daarna);
        QCOMPARE(startknoppen(f), QStringLiteral("-"));
        QVERIFY(f->Cmdstop->isVisible());
        // The one button left leads on as usual.
        kies(f, index);
        QCOMPARE(bereikknoppen(f), QStringLiteral("%1r-").arg(index));
        QCOMPARE(startknoppen(f), QString::number(index));
    }

    void clockShowsTheSetTimeAndDate() {
        zolp::clock::setFixed(QDateTime(QDate(2025, 3, 5), QTime(9, 7, 4)));
        frmTraining* f = open(QStringLiteral("frmtrainingmin100"));
        // "#" shows until the first tick.
        QCOMPARE(f->Lblnu->Caption(), QStringLiteral("#"));
        QCOMPARE(f->Lblmoment->Caption(), QStringLiteral("#"));
        // The tick comes only after a full 1000 ms of test time. The shown time is the fixed start
        // plus that second: 9:07:04 becomes 9:07:05.
        test::advance(999);
        QCOMPARE(f->Lblnu->Caption(), QStringLiteral("#"));
        test::advance(1);
        QCOMPARE(f->Lblnu->Caption(), QStringLiteral("9:07:05"));
        QCOMPARE(f->Lblmoment->Caption(), QStringLiteral("05  maart  2025"));
        // It runs on while the window is hidden.
        test::click(f->Cmdstop);
        // Set while the window is hidden. One more tick rolls over to the next day and year, and
        // the hour is shown without a leading zero.
        zolp::clock::setFixed(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
        test::advance(1000);
        QCOMPARE(f->Lblnu->Caption(), QStringLiteral("0:00:00"));
        QCOMPARE(f->Lblmoment->Caption(), QStringLiteral("01  januari  2026"));
    }

    void oopsButtonAndClickIntoTheBox() {
        vasteBron();
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        kies(f, 0);
        // Starts a round with range 0 so that a sum is falling and the answer box accepts typing.
        start(f, 0);
        QVERIFY(f->cmdoeifout->isVisible());
        typ(f, QStringLiteral("99"));
        QCOMPARE(f->txtAntwoord->text(), QStringLiteral("99"));
        // Hovering fills the tip caption but leaves the tip and its shape hidden.
        beweeg(f->cmdoeifout, QPoint(5, 5));
        QCOMPARE(f->lblTip1->Caption(), QStringLiteral("Met een klik wis je een fout antwoord "));
        QVERIFY(f->lblTip1->isHidden());
        QVERIFY(f->shpTip[1]->isHidden());
        // The oops button empties the box and returns focus to it so typing can go on.
        test::click(f->cmdoeifout);
        QCOMPARE(f->txtAntwoord->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f->txtAntwoord);
        typ(f, QStringLiteral("98"));
        // Clicking into the box clears it as well. Neither clearing shows a message or counts as a
        // right answer (juist stays 0).
        test::click(f->txtAntwoord);
        QCOMPARE(f->txtAntwoord->text(), QString());
        QVERIFY(test::seams().messages.empty());
        QCOMPARE(f->juist, qint16(0));
    }

    // Before the window's first round there is no sum: the answer box takes no input, so nothing
    // can set sums falling without a countdown.
    void answerBoxTakesNoInputBeforeTheFirstRound() {
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        // The box stays disabled after a range is chosen too; only the first round enables it.
        QVERIFY(!f->txtAntwoord->isEnabled());
        kies(f, 2);
        QVERIFY(!f->txtAntwoord->isEnabled());
        test::clickAt(f->txtAntwoord);
        // The key goes to the window, so it would reach whatever holds focus if the box were
        // enabled.
        QTest::keyClick(f->windowHandle(), Qt::Key_0);
        QCOMPARE(f->txtAntwoord->text(), QString());
        // Five seconds later there is still no falling sum, and the stop button and start button 2
        // are still offered.
        test::advance(5000);
        QVERIFY(f->lblvalprobleem->isHidden());
        QVERIFY(f->Cmdstop->isVisible());
        QCOMPARE(startknoppen(f), QStringLiteral("2"));
    }
};

QTEST_MAIN(tst_training_venster)
#include "tst_training_venster.moc"
