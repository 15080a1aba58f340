// The first and the second opening of one window, in a process started as the program starts:
// from the Show that opens it until its first drawing has reached the X server (painted, flushed,
// and a round trip to the server). Prints "<window> <first ms> <second ms>"; run.sh runs every
// window registered in the program in fresh processes and takes the medians.
//
//   zolp_bench_open <window>        one window
//   zolp_bench_open --list          the names of every registered window
//
// The frame's first opening is the start of the program (the welcome window opens inside it, so
// it has the same figure); the main menu opens from the welcome window as its button does; every
// other window opens from the main menu, which then hides, as the menu's buttons do. Before an
// opening the program has been idle long enough for the start's background work to be done, as
// when a child looks at the screen before clicking. The second opening follows the window's way
// back: it hides, the main menu shows again, and the window opens once more.
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "common/pictures.h"
#include "common/services.h"
#include "shell/MDIForm2.h"
#include "shell/frmbasis.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>
#include <cstdio>

using namespace zolp;

namespace {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~PaintWatch() override { w_->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }

private:
    QWidget* w_;
};

// Runs `open` and waits until `form` has painted and the server has the pixels; in milliseconds.
template <class F>
double timed(Form& form, F open) {
    PaintWatch watch(&form);
    QElapsedTimer t;
    t.start();
    open();
    // The paint and the flush to the server happen in one go once the window is exposed.
    while (!watch.painted && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QGuiApplication::sync();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!watch.painted) std::fprintf(stderr, "%s did not paint\n", qPrintable(form.objectName()));
    return ms;
}

// Lets the program be idle: the start's background work done, the screen settled.
void idle(int ms) {
    QSemaphore done;
    pictures::prepareWith([&done] { done.release(); });
    while (!done.tryAcquire()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qWait(ms);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initApplication();
    registerAllForms();
    prepareStart();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <window> | --list\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (name == QLatin1String("--list")) {
        for (const QString& n : Forms::names()) std::printf("%s\n", qPrintable(n));
        return 0;
    }
    if (!Forms::exists(name)) {
        std::fprintf(stderr, "no window named %s\n", argv[1]);
        return 2;
    }
    // The closing window would end the process on its last tick.
    programEnd::setHandler([] {});

    MDIForm2& frame = Forms::get<MDIForm2>();
    double first = 0, second = 0;
    if (name == QLatin1String("MDIForm2") || name == QLatin1String("frmmecenaat1")) {
        Form& form = *Forms::byName(name);
        first = timed(frame, [&] { frame.Show(); });
        idle(300);
        second = timed(form, [&] {
            form.Hide();
            QCoreApplication::processEvents();
            form.Show();
        });
    } else {
        frame.Show();
        idle(1000);
        frmbasis& menu = Forms::get<frmbasis>();
        if (name == QLatin1String("frmbasis")) {
            first = timed(menu, [] { naarHetMenu(); });
            idle(300);
            menu.Hide();
            idle(300);
            second = timed(menu, [&] { menu.Show(); });
        } else {
            naarHetMenu();
            idle(300);
            Form& form = *Forms::byName(name);
            first = timed(form, [&] {
                form.Show();
                menu.Hide();
            });
            idle(300);
            menu.Show();
            form.Hide();
            idle(300);
            second = timed(form, [&] {
                form.Show();
                menu.Hide();
            });
        }
    }
    std::printf("%s %.2f %.2f\n", qPrintable(name), first, second);
    std::fflush(stdout);
    std::_Exit(0);  // as the program ends
}
