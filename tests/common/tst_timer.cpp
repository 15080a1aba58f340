// Timers with the windows' meaning on the tests' stepped clock, and what a drill's fall needs of
// them and of the controls: a label moved 20 twips a tick inside a picture box reaches the bottom on
// the designed tick.
#include "common/controls.h"
#include "common/form.h"
#include "common/timer.h"
#include "support/testsupport.h"

#include <QTimer>
#include <QtTest>

using namespace zolp;

namespace {

// Records the ticks of its timers as "name@ms".
struct Log {
    QStringList ticks;
    void listen(Timer* t) {
        QObject::connect(t, &Timer::Tick, t,
                         [this, t] { ticks << QStringLiteral("%1@%2").arg(t->objectName()).arg(timers::now()); });
    }
    int count(const QString& name) const {
        return int(
            std::count_if(ticks.begin(), ticks.end(), [&](const QString& s) { return s.startsWith(name + '@'); }));
    }
};

// The playfield of a drill: a picture box of 5775 x 4335 twips with the default border, and the
// falling sum inside it.
class Speelveld : public Form {
    Q_OBJECT
public:
    PictureBox* Picture1 = nullptr;
    Label* lblvalprobleem = nullptr;
    Timer* tmrval = nullptr;
    int gevallenOpTik = 0;
    int tikken = 0;

protected:
    void createControls() override {
        Picture1 = new PictureBox(this, QStringLiteral("Picture1"), 120, 480, 5775, 4335);
        lblvalprobleem = new Label(Picture1, QStringLiteral("lblvalprobleem"), 480, 0, 3135, 495);
        lblvalprobleem->setTransparent(true);
        tmrval = new Timer(this, QStringLiteral("tmrval"), 100, false);
        connect(tmrval, &Timer::Tick, this, [this] {
            ++tikken;
            lblvalprobleem->setTop(lblvalprobleem->Top() + 20);
            if (lblvalprobleem->Top() + lblvalprobleem->Height() > Picture1->ScaleHeight() && !gevallenOpTik)
                gevallenOpTik = tikken;
        });
        setClientSize(10185, 7110);
    }
};

}  // namespace

class tst_timer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initSuite(); }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void intervalZeroAndDisabledNeverFire() {
        QObject owner;
        Log log;
        auto* nul = new Timer(&owner, QStringLiteral("nul"), 0);
        auto* uit = new Timer(&owner, QStringLiteral("uit"), 100, false);
        log.listen(nul);
        log.listen(uit);
        test::advance(10'000);
        QCOMPARE(log.ticks, QStringList());
        // An interval given later starts the count from then.
        nul->setInterval(1000);
        test::advance(999);
        QCOMPARE(log.ticks, QStringList());
        test::advance(1);
        QCOMPARE(log.ticks, QStringList{"nul@11000"});
        nul->setInterval(0);
        test::advance(5000);
        QCOMPARE(log.count("nul"), 1);
    }

    void twoTimersOverSixtyOneSeconds() {
        QObject owner;
        Log log;
        auto* chrono = new Timer(&owner, QStringLiteral("chrono"), 1000);
        auto* val = new Timer(&owner, QStringLiteral("val"), 100);
        log.listen(chrono);
        log.listen(val);
        test::advance(61'000);
        QCOMPARE(log.count("chrono"), 61);
        QCOMPARE(log.count("val"), 610);
        // In time order; at a shared moment the timer started first fires first.
        QCOMPARE(log.ticks.mid(0, 11), (QStringList{"val@100", "val@200", "val@300", "val@400", "val@500", "val@600",
                                                    "val@700", "val@800", "val@900", "chrono@1000", "val@1000"}));
        QCOMPARE(log.ticks.last(), QStringLiteral("val@61000"));
        qint64 before = 0;
        for (const QString& t : std::as_const(log.ticks)) {
            const qint64 at = t.section('@', 1).toLongLong();
            QVERIFY(at >= before);
            before = at;
        }
    }

    void enablingAnEnabledTimerKeepsItsPace() {
        QObject owner;
        Log log;
        auto* t = new Timer(&owner, QStringLiteral("t"), 75);
        log.listen(t);
        test::advance(50);
        t->setEnabled(true);  // already enabled: the next tick stays at 75
        test::advance(25);
        QCOMPARE(log.ticks, QStringList{"t@75"});
        t->setEnabled(false);
        t->setEnabled(true);  // off and on again: the count starts anew
        test::advance(74);
        QCOMPARE(log.count("t"), 1);
        test::advance(1);
        QCOMPARE(log.ticks.last(), QStringLiteral("t@150"));
    }

    void aHandlerMayStopItsTimerOrAdvanceTheClock() {
        QObject owner;
        Log log;
        auto* countdown = new Timer(&owner, QStringLiteral("countdown"), 1000);
        auto* fall = new Timer(&owner, QStringLiteral("fall"), 100);
        log.listen(fall);
        int seconds = 3;
        connect(countdown, &Timer::Tick, &owner, [&] {
            if (--seconds == 0) {
                countdown->setEnabled(false);
                fall->setEnabled(false);
            }
        });
        // A "message box" held open for 250 ms from inside a tick: the other timer fires meanwhile.
        bool boxOpened = false;
        connect(fall, &Timer::Tick, &owner, [&] {
            if (timers::now() == 500 && !boxOpened) {
                boxOpened = true;
                test::advance(250);
            }
        });
        test::advance(10'000);
        QCOMPARE(seconds, 0);
        // At 3000 ms the countdown, started first, fires first and stops the fall before its tick.
        QCOMPARE(log.count("fall"), 29);
        QCOMPARE(log.ticks.last(), QStringLiteral("fall@2900"));
        QVERIFY(log.ticks.contains(QStringLiteral("fall@700")));
    }

    void realClockUsesPrecisePlatformTimers() {
        timers::useRealClock();
        QObject owner;
        auto* t = new Timer(&owner, QStringLiteral("t"), 1000);
        auto* platform = t->findChild<QTimer*>();
        QVERIFY(platform);
        QVERIFY(platform->isActive());
        QCOMPARE(platform->interval(), 1000);
        QCOMPARE(platform->timerType(), Qt::PreciseTimer);
        t->setInterval(0);
        QVERIFY(!platform->isActive());  // an interval of 0 never fires: no timer at all
        timers::useSteppedClock();
        t->setInterval(1000);
        QVERIFY(!platform->isActive());
    }

    void aFallingLabelMissesOnTheDesignedTick() {
        auto& f = Forms::get<Speelveld>();
        f.Show();
        // The default border of two pixels leaves an inner area of 5715 x 4275 twips, and the
        // controls inside stand within the border.
        QCOMPARE(f.Picture1->ScaleWidth(), 5715.0);
        QCOMPARE(f.Picture1->ScaleHeight(), 4275.0);
        QCOMPARE(f.lblvalprobleem->geometry().topLeft(), QPoint(2 + 32, 2 + 0));
        f.tmrval->setEnabled(true);
        // 20 twips a tick, 1.33 pixels: Top + 495 > 4275 first when Top = 3800, on tick 190.
        test::advance(18'900);
        QCOMPARE(f.lblvalprobleem->Top(), 3780.0);
        QCOMPARE(f.gevallenOpTik, 0);
        test::advance(100);
        QCOMPARE(f.gevallenOpTik, 190);
        QCOMPARE(f.lblvalprobleem->Top(), 3800.0);
        QCOMPARE(f.lblvalprobleem->geometry().top(), 2 + 253);  // drawn at the nearest pixel
    }
};

QTEST_MAIN(tst_timer)
#include "tst_timer.moc"
