// Drag and drop in automatic mode: which control a drop lands on, the enter/over/leave states,
// and that pressing a drag picture raises no Click.
#include "common/controls.h"
#include "common/dragengine.h"
#include "common/form.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace zolp;

namespace {

// A small board: two labels as columns, pictures on them, a hidden and a disabled control, a
// shape lying over a label, and one picture that drags.
class DragBoard : public Form {
    Q_OBJECT
public:
    // kolom and vol are side by side, uit is disabled, and onder lies under schaduw.
    Label *kolom = nullptr, *vol = nullptr, *uit = nullptr, *onder = nullptr;
    Picture *opKolom = nullptr, *verborgen = nullptr, *sleep = nullptr, *gewoon = nullptr;
    Shape* schaduw = nullptr;
    Button* knop = nullptr;
    QStringList drops;
    // States are written as numbers: 0 enter, 1 leave, 2 over.
    QStringList overs;  // "name:state"
    int clicks = 0;

protected:
    // The layout is in twips; at the test's 15 twips per pixel, kolom covers pixels 0 to 199 and
    // vol 200 to 399.
    void createControls() override {
        kolom = new Label(this, QStringLiteral("kolom"), 0, 0, 3000, 3000);
        vol = new Label(this, QStringLiteral("vol"), 3000, 0, 3000, 3000);
        uit = new Label(this, QStringLiteral("uit"), 6000, 0, 1500, 3000);
        uit->setEnabled(false);
        onder = new Label(this, QStringLiteral("onder"), 0, 3000, 3000, 1500);
        opKolom = new Picture(this, QStringLiteral("opKolom"), 300, 300, 900, 900);
        verborgen = new Picture(this, QStringLiteral("verborgen"), 1500, 1500, 900, 900);
        // Hidden, so a drop at its place must reach kolom beneath it.
        verborgen->hide();
        sleep = new Picture(this, QStringLiteral("sleep"), 3300, 2000, 900, 600);
        sleep->setPicture(QStringLiteral("common/honderd"), QSize(60, 60));
        // The only picture with automatic drag; gewoon is the same kind of control without it.
        sleep->setAutoDrag(true);
        gewoon = new Picture(this, QStringLiteral("gewoon"), 4500, 2000, 900, 600);
        schaduw = new Shape(this, QStringLiteral("schaduw"), 0, 3000, 3000, 1500);
        schaduw->setFill(0x808080);
        knop = new Button(this, QStringLiteral("knop"), 6000, 3000, 1500, 1500);
        // schaduw gets no handlers, so a drop over it can only show up as onder's, proving the
        // shape passes drops through.
        for (QWidget* w :
             std::initializer_list<QWidget*>{kolom, vol, uit, onder, opKolom, verborgen, sleep, gewoon, knop}) {
            // Each drop is recorded as "target<source".
            onDragDrop(w, [this, w](QWidget* src, QPoint) {
                drops << w->objectName() + QStringLiteral("<") + src->objectName();
            });
            onDragOver(w, [this, w](QWidget*, QPoint, DragState s) {
                overs << QStringLiteral("%1:%2").arg(w->objectName()).arg(int(s));
            });
        }
        // Both pictures count clicks, so the tests can show that a drag raises none while an
        // ordinary press does.
        connect(sleep, &Picture::Click, this, [this] { ++clicks; });
        connect(gewoon, &Picture::Click, this, [this] { ++clicks; });
        // A client area of 9000 by 6000 twips leaves empty background right of and below the
        // controls, for the background row.
        setClientSize(9000, 6000);
    }
};

}  // namespace

class tst_drag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initSuite(); }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // target names the control under the point, for reading the rows; the test itself fetches only
    // the point and the expected drop.
    void dropLandsOnTheFrontMostControl_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("pointTwips");  // where the pointer is released, in window twips
        QTest::addColumn<QString>("dropped");
        QTest::newRow("uncovered label") << "kolom" << QPoint(2500, 2500) << "kolom<sleep";
        QTest::newRow("picture lying on the label") << "opKolom" << QPoint(600, 600) << "opKolom<sleep";
        // (1800, 1800) lies inside verborgen (1500 to 2400) and inside kolom, so the drop goes to
        // kolom.
        QTest::newRow("hidden picture: the label beneath") << "verborgen" << QPoint(1800, 1800) << "kolom<sleep";
        // A disabled control takes no drop, and the drop does not fall through to anything behind
        // it.
        QTest::newRow("disabled label: nothing") << "uit" << QPoint(6600, 1500) << "";
        QTest::newRow("shape over a label: the label") << "schaduw" << QPoint(1500, 3700) << "onder<sleep";
        QTest::newRow("a button") << "knop" << QPoint(6600, 3600) << "knop<sleep";
        // sleep spans 3300 to 4200 by 2000 to 2600, so this point releases the drag on the dragged
        // picture itself.
        QTest::newRow("the dragged picture itself") << "sleep" << QPoint(3700, 2300) << "sleep<sleep";
        QTest::newRow("window background: nothing") << "" << QPoint(8500, 5500) << "";
    }
    void dropLandsOnTheFrontMostControl() {
        QFETCH(QPoint, pointTwips);
        QFETCH(QString, dropped);
        DragBoard& board = Forms::get<DragBoard>();
        board.Show();
        // Twips to pixels by dividing by 15: (2500, 2500) becomes (166, 166) in window
        // coordinates.
        const QPoint global = board.mapToGlobal(QPoint(pointTwips.x() / 15, pointTwips.y() / 15));
        test::dragToGlobal(board.sleep, global);
        QCOMPARE(board.drops.join(QLatin1Char(',')), dropped);
        QCOMPARE(board.clicks, 0);
        // After each drop the engine must have ended the drag and removed its outline.
        QVERIFY(!DragEngine::instance().dragging());
        QVERIFY(!board.findChild<QWidget*>(QStringLiteral("dragOutline")));
    }

    void outsideTheWindowNothingIsDropped() {
        DragBoard& board = Forms::get<DragBoard>();
        board.Show();
        // A point above and left of the client area, outside every control.
        test::dragToGlobal(board.sleep, board.mapToGlobal(QPoint(-40, -40)));
        QVERIFY(board.drops.isEmpty());
        QVERIFY(!DragEngine::instance().dragging());
    }

    void enterOverAndLeave() {
        DragBoard& board = Forms::get<DragBoard>();
        board.Show();
        QWindow* win = board.windowHandle();
        const QPoint start = board.sleep->geometry().center();
        // The press starts on sleep itself, which is why the expected records open with sleep
        // entering and leaving.
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(win, QPoint(100, 100));  // onto kolom
        QTest::mouseMove(win, QPoint(110, 110));  // still kolom
        QTest::mouseMove(win, QPoint(40, 40));    // onto the picture lying on kolom
        QTest::mouseMove(win, QPoint(250, 100));  // onto vol
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(250, 100));
        // 0 enter, 1 leave, 2 over
        QCOMPARE(board.overs, QStringList({"sleep:0", "sleep:1", "kolom:0", "kolom:2", "kolom:1", "opKolom:0",
                                           "opKolom:1", "vol:0"}));
        QCOMPARE(board.drops, QStringList({"vol<sleep"}));
    }

    void aGateThatClosesItselfRaisesNoMore() {
        DragBoard& board = Forms::get<DragBoard>();
        board.Show();
        // kolom closes itself on the first drag-over, as the exchange windows' column gates do.
        board.onDragOver(board.kolom, [&](QWidget*, QPoint, DragState s) {
            board.overs << QStringLiteral("kolom:%1").arg(int(s));
            board.kolom->setEnabled(false);
        });
        QWindow* win = board.windowHandle();
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, board.sleep->geometry().center());
        QTest::mouseMove(win, QPoint(150, 150));  // onto kolom: it closes
        QTest::mouseMove(win, QPoint(160, 160));  // a closed gate sees nothing, not even the leave
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(160, 160));
        // After kolom disables itself in its enter handler, it gets neither the second move nor
        // the leave, and the release on it drops nothing.
        QCOMPARE(board.overs, QStringList({"sleep:0", "sleep:1", "kolom:0"}));
        QVERIFY(board.drops.isEmpty());
    }

    void outlineFollowsThePointer() {
        DragBoard& board = Forms::get<DragBoard>();
        board.Show();
        QWindow* win = board.windowHandle();
        // Grabbed 5 pixels inside the picture, so the outline must keep that offset from the
        // pointer.
        const QPoint start = board.sleep->geometry().topLeft() + QPoint(5, 5);
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(win, start + QPoint(-100, 30));
        QWidget* outline = DragEngine::instance().outline();
        QVERIFY(outline);
        // The outline has the picture's size and moves by exactly the pointer's displacement.
        QCOMPARE(outline->geometry(), board.sleep->geometry().translated(-100, 30));
        QVERIFY(board.sleep->isVisible());  // the picture itself stays where it is
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, start + QPoint(-100, 30));
    }

    void ordinaryPictureClicks() {
        DragBoard& board = Forms::get<DragBoard>();
        board.Show();
        test::click(board.gewoon);
        QCOMPARE(board.clicks, 1);
        QVERIFY(board.drops.isEmpty());
        // A press and release on the drag picture is a drop on itself, not a click.
        test::click(board.sleep);
        QCOMPARE(board.clicks, 1);
        QCOMPARE(board.drops, QStringList({"sleep<sleep"}));
    }
};

QTEST_MAIN(tst_drag)
#include "tst_drag.moc"
