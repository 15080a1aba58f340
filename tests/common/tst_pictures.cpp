// The picture catalogue's preparation in the background: a prepared picture is the same as one
// drawn on the spot, nothing waits for the worker, and the first windows prepare exactly what they
// draw.
#include "common/form.h"
#include "common/pictures.h"
#include "shell/MDIForm2.h"
#include "shell/frmbasis.h"
#include "shell/frmmecenaat1.h"
#include "support/testsupport.h"

#include <QSemaphore>
#include <QtTest>

using namespace zolp;

namespace {
// Returns once the worker has done everything it was given before: it runs jobs in turn.
void workerDone() {
    QSemaphore done;
    pictures::prepareWith([&done] { done.release(); });
    done.acquire();
}
}  // namespace

class tst_pictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::initSuite(); }
    void init() {
        test::resetWorld();
        pictures::clearCache();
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
        workerDone();
        QVERIFY(pictures::preparedCount() > 0);
        Form& shown = welcome ? static_cast<Form&>(Forms::get<MDIForm2>()) : Forms::get<frmbasis>();
        shown.Show();
        shown.grab();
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
