// The picture catalogue's preparation in the background: a prepared picture or drawing is the same
// as one drawn on the spot, nothing waits for a worker that has not started on it, and the first
// windows prepare exactly what they draw.
#include "common/form.h"
#include "common/pictures.h"
#include "common/units.h"
#include "shell/MDIForm2.h"
#include "shell/frmbasis.h"
#include "shell/frmmecenaat1.h"
#include "support/testsupport.h"

#include <QPainter>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

using namespace zolp;

namespace {
// Returns once the worker has done everything it was given before: it runs jobs in turn.
void workerDone() {
    QSemaphore done;
    pictures::prepareWith([&done] { done.release(); });
    done.acquire();
}

// Two windows alike, one drawn from drawings made ahead and one on the spot: opaque labels in their
// fonts and colours (one disabled, one wrapping over two lines), a transparent one, buttons with
// and without a picture, one disabled.
class Alike : public Form {
    Q_OBJECT
protected:
    void createControls() override {
        setBackColor(0x00C0FFFF);
        auto* a = new Label(this, QStringLiteral("a"), 120, 120, 3000, 400);
        a->setCaption(QStringLiteral("Gratis te verspreiden software"));
        a->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5));
        a->setForeColor(0x00FFFFFF);
        a->setBackColor(0x00800000);
        a->setAlignment(Qt::AlignHCenter);
        auto* b = new Label(this, QStringLiteral("b"), 3300, 120, 1500, 700);
        b->setCaption(QStringLiteral("Educatieve software voor de basisschool."));
        b->setFont(designFont(QStringLiteral("Arial"), 11.25, true));
        b->setEnabled(false);
        auto* c = new Label(this, QStringLiteral("c"), 120, 700, 3000, 300);
        c->setCaption(QStringLiteral("doorzichtig"));
        c->setTransparent(true);
        auto* k = new Button(this, QStringLiteral("k"), 120, 1200, 3855, 3495);
        k->setCaption(QStringLiteral("Klik hier en start !"));
        k->setFont(designFont(QStringLiteral("MS Sans Serif"), 18, true));
        k->setBackColor(0x00FFFFFF);
        k->setPicture(QStringLiteral("frmmecenaat1/schild"), QSize(150, 180));
        auto* s = new Button(this, QStringLiteral("s"), 4200, 1200, 1200, 600);
        s->setCaption(QStringLiteral("STOP"));
        s->setBackColor(0x00000080);
        s->setEnabled(false);
        setClientSize(6000, 5000);
    }
};
class AlikeAhead : public Alike {
    Q_OBJECT
};
class AlikeOnTheSpot : public Alike {
    Q_OBJECT
};
}  // namespace

class tst_pictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::initSuite(); }
    void init() {
        test::resetWorld();
        pictures::clearCache();
        // Whatever the load of the machine running the tests, what the worker is on is waited for.
        pictures::setPatience(std::chrono::minutes(1));
    }
    void cleanup() {
        pictures::clearCache();
        test::resetWorld();
    }

    void aPreparedPictureIsTheOneDrawnOnTheSpot_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("seal") << QStringLiteral("frmmecenaat1/zegel") << QSize(109, 114) << 1.0;
        QTest::newRow("seal, twice as sharp") << QStringLiteral("frmmecenaat1/zegel") << QSize(109, 114) << 2.0;
        QTest::newRow("stop sign with its text") << QStringLiteral("common/stop") << QSize(32, 32) << 1.0;
        QTest::newRow("a child, tall") << QStringLiteral("frmbasis/meisje") << QSize(200, 431) << 1.0;
    }
    void aPreparedPictureIsTheOneDrawnOnTheSpot() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const QImage onTheSpot = pictures::get(name, size, ratio).toImage();
        pictures::clearCache();

        pictures::prepare({{name, size, ratio}});
        workerDone();
        QCOMPARE(pictures::preparedCount(), 1);
        const QPixmap prepared = pictures::get(name, size, ratio);
        QCOMPARE(pictures::preparedCount(), 0);
        QCOMPARE(prepared.devicePixelRatio(), ratio);
        QCOMPARE(prepared.toImage(), onTheSpot);
        // Taken over once, then served from the cache like any other.
        QCOMPARE(pictures::get(name, size, ratio).cacheKey(), prepared.cacheKey());
    }

    void aPictureWantedBeforeTheWorkerHasItIsDrawnAtOnce() {
        QSemaphore busy, release;
        pictures::prepareWith([&] {
            busy.release();
            release.acquire();
        });
        pictures::prepare({{QStringLiteral("common/hondje"), QSize(32, 28)}});
        busy.acquire();  // the worker is held up before the dog
        // A wait for the worker would never end here: the worker waits for this thread.
        const QPixmap dog = pictures::get(QStringLiteral("common/hondje"), QSize(32, 28));
        QCOMPARE(dog.size(), QSize(32, 28));
        release.release();
        workerDone();
        QCOMPARE(pictures::preparedCount(), 0);  // its own copy was not kept
        QCOMPARE(pictures::get(QStringLiteral("common/hondje"), QSize(32, 28)).cacheKey(), dog.cacheKey());
    }

    // The labels and buttons painted ahead by the worker, in its own fonts, give the window the
    // pixels it would draw itself, and every drawing made ahead is used.
    void drawingsMadeAheadAreTheWindowDrawnOnTheSpot() {
        Forms::registerForm<AlikeAhead>();
        Forms::registerForm<AlikeOnTheSpot>();
        AlikeAhead& ahead = Forms::get<AlikeAhead>();
        ahead.prepareFirstFrame(1.0);
        QVERIFY(pictures::drawingsAhead());
        workerDone();
        ahead.Show();
        const QImage fromDrawings = ahead.grab().toImage();
        QVERIFY(!pictures::drawingsAhead());

        AlikeOnTheSpot& onTheSpot = Forms::get<AlikeOnTheSpot>();
        onTheSpot.Show();
        QCOMPARE(fromDrawings, onTheSpot.grab().toImage());
        Forms::unregisterForm(QStringLiteral("AlikeAhead"));
        Forms::unregisterForm(QStringLiteral("AlikeOnTheSpot"));
    }

    // A drawing the worker has not started is the caller's to make; one it is making is waited for
    // and handed over, not made twice.
    void aDrawingIsTakenOverOrWaitedFor() {
        const auto fill = [](QColor c) { return [c](QPainter& p) { p.fillRect(QRect(0, 0, 10, 10), c); }; };
        QSemaphore started, release;
        pictures::prepareWith([&] {
            started.release();
            release.acquire();
        });
        pictures::prepareDrawings({{QStringLiteral("red"), QSize(10, 10), 1.0, fill(Qt::red)}});
        started.acquire();  // the worker is held up before the drawing
        QVERIFY(pictures::takeDrawing(QStringLiteral("red"), QSize(10, 10), 1.0).isNull());
        QVERIFY(!pictures::drawingsAhead());
        release.release();

        pictures::prepareDrawings({{QStringLiteral("blue"), QSize(10, 10), 1.0, [&](QPainter& p) {
                                        started.release();
                                        // Long enough that the main thread asks while this is going on.
                                        QThread::msleep(30);
                                        p.fillRect(QRect(0, 0, 10, 10), Qt::blue);
                                    }}});
        started.acquire();
        const QPixmap blue = pictures::takeDrawing(QStringLiteral("blue"), QSize(10, 10), 1.0);
        QVERIFY(!blue.isNull());
        QCOMPARE(blue.toImage().pixelColor(5, 5), QColor(Qt::blue));
        // Handed over once.
        QVERIFY(pictures::takeDrawing(QStringLiteral("blue"), QSize(10, 10), 1.0).isNull());
        QVERIFY(!pictures::drawingsAhead());
    }

    // The main thread does not wait without end for a worker that hardly gets to run: it makes the
    // drawing itself, and what the worker makes of it later is dropped.
    void aDrawingTheWorkerIsTooLongAtIsMadeOnTheSpot() {
        QSemaphore started, release;
        pictures::prepareDrawings({{QStringLiteral("blue"), QSize(10, 10), 1.0, [&](QPainter& p) {
                                        started.release();
                                        release.acquire();
                                        p.fillRect(QRect(0, 0, 10, 10), Qt::blue);
                                    }}});
        started.acquire();
        // A failed check must not leave the worker held up: the next test would wait for it.
        auto unblock = qScopeGuard([&] { release.release(); });
        pictures::setPatience(std::chrono::milliseconds(0));
        QVERIFY(pictures::takeDrawing(QStringLiteral("blue"), QSize(10, 10), 1.0).isNull());
        QVERIFY(!pictures::drawingsAhead());
        unblock.dismiss();
        release.release();
        workerDone();
        QVERIFY(pictures::takeDrawing(QStringLiteral("blue"), QSize(10, 10), 1.0).isNull());
        QVERIFY(!pictures::drawingsAhead());

        // Asked for again, it is made and handed over as ever.
        pictures::setPatience(std::chrono::minutes(1));
        pictures::prepareDrawings({{QStringLiteral("blue"), QSize(10, 10), 1.0,
                                    [](QPainter& p) { p.fillRect(QRect(0, 0, 10, 10), Qt::blue); }}});
        workerDone();
        QVERIFY(pictures::drawingsAhead());
        QCOMPARE(pictures::takeDrawing(QStringLiteral("blue"), QSize(10, 10), 1.0).toImage().pixelColor(5, 5),
                 QColor(Qt::blue));
    }

    // The worker goes to idle priority only on a machine with processors to spare.
    void processorsToSpare_data() {
        QTest::addColumn<QByteArray>("loadavg");
        QTest::addColumn<int>("processors");
        QTest::addColumn<bool>("spare");
        QTest::newRow("only this program") << QByteArray("0.10 0.20 0.15 1/345 6789\n") << 8 << true;
        QTest::newRow("half busy") << QByteArray("1.00 0.80 0.50 4/345 6789\n") << 8 << true;
        QTest::newRow("more than half busy") << QByteArray("4.90 3.00 2.00 5/345 6789\n") << 8 << false;
        QTest::newRow("saturated") << QByteArray("8.00 8.00 8.00 9/400 6789\n") << 8 << false;
        QTest::newRow("two processors, one busy") << QByteArray("1.00 1.00 1.00 1/200 6789\n") << 2 << true;
        QTest::newRow("two processors, both busy") << QByteArray("2.00 2.00 2.00 2/200 6789\n") << 2 << false;
        QTest::newRow("one processor") << QByteArray("0.00 0.00 0.00 1/100 6789\n") << 1 << false;
        QTest::newRow("unreadable") << QByteArray("") << 8 << false;
        QTest::newRow("no count") << QByteArray("0.10 0.20 0.15 x/345 6789") << 8 << false;
    }
    void processorsToSpare() {
        QFETCH(QByteArray, loadavg);
        QFETCH(int, processors);
        QFETCH(bool, spare);
        QCOMPARE(pictures::processorsToSpare(loadavg, processors), spare);
    }

    // What the worker was making when the cache was cleared does not come back afterwards.
    void clearingTheCacheWhileTheWorkerDrawsKeepsNothing() {
        QSemaphore started;
        pictures::prepareDrawings({{QStringLiteral("green"), QSize(10, 10), 1.0, [&](QPainter& p) {
                                        started.release();
                                        QThread::msleep(30);  // still at it while the cache is cleared
                                        p.fillRect(QRect(0, 0, 10, 10), Qt::green);
                                    }}});
        started.acquire();
        pictures::clearCache();
        QVERIFY(!pictures::drawingsAhead());
        QVERIFY(pictures::takeDrawing(QStringLiteral("green"), QSize(10, 10), 1.0).isNull());
    }

    void clearingTheCacheDropsPreparedPictures() {
        pictures::prepare(
            {{QStringLiteral("common/hondje"), QSize(32, 28)}, {QStringLiteral("common/stop"), {32, 32}}});
        workerDone();
        QCOMPARE(pictures::preparedCount(), 2);
        pictures::clearCache();
        QCOMPARE(pictures::preparedCount(), 0);
        // Already in the cache: not prepared again.
        pictures::get(QStringLiteral("common/stop"), QSize(32, 32));
        pictures::prepare({{QStringLiteral("common/stop"), {32, 32}}});
        workerDone();
        QCOMPARE(pictures::preparedCount(), 0);
    }

    // A prepared picture that its window does not draw (a wrong name or size) would be wasted work
    // and memory; every one must be taken over by the window's first drawing.
    void theFirstWindowsDrawWhatTheyPrepare_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("welcome window") << QStringLiteral("frmmecenaat1");
        QTest::newRow("main menu") << QStringLiteral("frmbasis");
    }
    void theFirstWindowsDrawWhatTheyPrepare() {
        QFETCH(QString, window);
        const bool welcome = window == QLatin1String("frmmecenaat1");
        pictures::prepare(welcome ? frmmecenaat1::picturesToPrepare(1.0) : frmbasis::picturesToPrepare(1.0));
        if (welcome) Forms::get<frmmecenaat1>().prepareFirstFrame(1.0);
        workerDone();
        QVERIFY(pictures::preparedCount() > 0);
        QCOMPARE(pictures::drawingsAhead(), welcome);
        Form& shown = welcome ? static_cast<Form&>(Forms::get<MDIForm2>()) : Forms::get<frmbasis>();
        shown.Show();
        shown.grab();
        QVERIFY(!pictures::drawingsAhead());
        // The welcome button's face came as a drawing; its picture waits for the button's next
        // paint (pressed, say).
        if (welcome) {
            QCOMPARE(pictures::preparedCount(), 1);
            Forms::get<frmmecenaat1>().cmdkombinnen->grab();
        }
        QCOMPARE(pictures::preparedCount(), 0);
    }

    void theFrameGetsItsIconOnceDrawn() {
        MDIForm2& frame = Forms::get<MDIForm2>();
        frame.Show();
        QVERIFY(frame.windowIcon().isNull());
        frame.grab();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!frame.windowIcon().isNull());
        QCOMPARE(frame.windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
};

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
