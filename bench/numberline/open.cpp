// The first opening of a number-line window, the way the main menu opens it: from the click on the
// menu button until the window is on the screen, its pictures loaded from nothing. Then one sum:
// the start, the hop to the ten and the hop on, each from the click until the bird it shows is
// on the screen. Prints one line of milliseconds (open, start, hop to ten, hop on); run.sh takes
// the medians over many processes.
//
//   zolp_bench_numberline <window> [screenshot dir]
//
// With a directory it also saves the screen after the opening and after each step (open, start,
// naar10, verder, then stop and the window opened again: weer), for looking at the window.
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "common/pictures.h"
#include "numberline/frmDraad.h"
#include "shell/frmbasis.h"
#include "support/bench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <vector>

using namespace zolp;

namespace {

// Notes when a widget has painted.
class Verf : public QObject {
public:
    bool geverfd = false;
    void volg(const std::vector<QWidget*>& ws) {
        geverfd = false;
        for (QWidget* w : ws) w->installEventFilter(this);
        gevolgd = ws;
    }
    void los() {
        for (QWidget* w : gevolgd) w->removeEventFilter(this);
    }
    std::vector<QWidget*> gevolgd;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) geverfd = true;
        return false;
    }
};

using bench::klik;

// From the click until one of `teken` has painted and the window system has what was painted.
double getimed(QWidget* knop, const std::vector<QWidget*>& teken, Verf& verf) {
    verf.volg(teken);
    QElapsedTimer t;
    t.start();
    klik(knop);
    while (!verf.geverfd && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QGuiApplication::sync();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    verf.los();
    return ms;
}

void foto(const QString& map, const QString& venster, const char* stap) {
    if (map.isEmpty()) return;
    QTest::qWait(100);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/%2-%3.png").arg(map, venster, stap));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <number-line window> [screenshot dir]\n", argv[0]);
        return 2;
    }
    const QString naam = QString::fromLatin1(argv[1]);
    const QString map = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!map.isEmpty()) QDir().mkpath(map);
    initApplication();
    registerAllForms();

    Button* knop = bench::menuKnopNaar(naam);
    if (!knop) return 2;

    // The menu drew its own pictures; the number-line window's start empty.
    pictures::clearCache();
    Verf verf;
    QElapsedTimer t;
    t.start();
    klik(knop);
    auto* f = qobject_cast<frmDraad*>(Forms::existing(naam));
    if (!f) return 2;
    verf.volg({f});
    while (!verf.geverfd && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QGuiApplication::sync();
    const double open = double(t.nsecsElapsed()) / 1e6;
    verf.los();
    foto(map, naam, "1-open");

    QTest::qWait(20);
    const double start = getimed(f->cmdStart, {f->imghum.begin(), f->imghum.end()}, verf);
    foto(map, naam, "2-start");
    QTest::qWait(20);
    const double naar10 = getimed(f->cmdnaar10, {f->imghum[10]}, verf);
    foto(map, naam, "3-naar10");
    QTest::qWait(20);
    QWidget* eind = nullptr;
    {
        // The bird the further step will show: found from the sum on the screen.
        const int basis = f->getalLabel[0]->Caption().toInt();
        const int uitkomst = f->optellen() ? f->som : f->getal1;
        eind = f->imghum[size_t(uitkomst - basis)];
    }
    const double verder = getimed(f->cmdverder, {eind}, verf);
    foto(map, naam, "4-verder");

    if (!map.isEmpty()) {
        klik(f->cmdstop2);
        QTest::qWait(50);
        klik(knop);
        foto(map, naam, "5-weer");
    }

    std::printf("%.2f %.2f %.2f %.2f\n", open, start, naar10, verder);
    return 0;
}
