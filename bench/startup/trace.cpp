// Where the start-up's time goes, seen from inside: the program's own start (as main.cpp does it)
// with a time line of its steps and of every event that took longer than a threshold, paint events
// with the widget and area they painted. Each step also gives the main thread's processor time so
// far: where the time line runs ahead of it, the main thread was waiting (for the window manager, or
// for a lock the worker holds). Ends a second after the start. A guide for work, not a measure: the
// figures that count come from zolp_bench_xwatch, outside the process.
//
//   zolp_bench_trace [threshold ms, default 0.3] [baseline]
//
// With "baseline" it traces the baseline window of the start-up benchmark instead. TRACE_T0 (the
// caller's CLOCK_MONOTONIC in nanoseconds just before it started this) counts the times from the
// launch, more finely than the process's start time from /proc; TRACE_END=<ms> ends it sooner.
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "shell/MDIForm2.h"

#include "baselinewindow.h"

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

QElapsedTimer clock_;
double threshold = 0.3;
double sinceExec = 0;  // ms between the exec of the process and main()

double ms() { return sinceExec + double(clock_.nsecsElapsed()) / 1e6; }

// The process's age when main() starts: the loader's and the static initialisers' share.
double processAge() {
    std::ifstream f("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && f >> field;) ++i;
    const double startTicks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000;
}

double cpuMs() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
}

void mark(const char* what) {
    std::printf("%8.2f ms  %s (main thread's processor time %.2f ms)\n", ms(), what, cpuMs());
}

class TracingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override {
        const double start = ms();
        const int type = e->type();
        static const bool all = getenv("TRACE_ALL") != nullptr;
        const bool window = o->isWindowType();
        // Named before the event: a handler may delete its object.
        QString who = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty()) who += QLatin1Char(' ') + o->objectName();
        for (QObject* p = o->parent(); o->objectName().isEmpty() && p; p = p->parent()) {
            who += QStringLiteral(" in %1").arg(QString::fromLatin1(p->metaObject()->className()));
            if (!p->objectName().isEmpty()) break;
        }
        const bool result = QApplication::notify(o, e);
        const double took = ms() - start;
        static bool painted = false;
        if (!painted && type == QEvent::Expose && took > 0.5) {
            painted = true;
            std::printf("%8.2f ms  first frame painted (main thread's processor time %.2f ms)\n", ms(), cpuMs());
        }
        if (took >= threshold || (all && window)) {
            QString detail;
            if (type == QEvent::Paint) {
                const QRect r = static_cast<QPaintEvent*>(e)->rect();
                detail = QStringLiteral(" (%1x%2 at %3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
            }
            std::printf("%8.2f ms  event %d to %s%s took %.2f ms\n", start, type, qPrintable(who), qPrintable(detail),
                        took);
        }
        return result;
    }
};

}  // namespace

int main(int argc, char** argv) {
    clock_.start();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    sinceExec = processAge();
    if (const char* t0 = getenv("TRACE_T0")) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        sinceExec = (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - std::atof(t0)) / 1e6;
    }
    if (argc > 1) threshold = std::atof(argv[1]);
    const bool baseline = argc > 2 && std::string(argv[2]) == "baseline";
    mark("main");
    TracingApplication app(argc, argv);
    mark("application object");
    QWidget window;
    if (baseline) {
        showBaselineWindow(window);
        mark("baseline shown");
        QTimer::singleShot(getenv("TRACE_END") ? std::atoi(getenv("TRACE_END")) : 1000, &app,
                           [] { QCoreApplication::quit(); });
        return app.exec();
    }
    zolp::initApplication();
    mark("initApplication");
    zolp::registerAllForms();
    mark("registerAllForms");
    zolp::prepareStart();
    mark("prepareStart");
    zolp::Forms::get<MDIForm2>().Show();
    mark("frame shown");
    QTimer::singleShot(getenv("TRACE_END") ? std::atoi(getenv("TRACE_END")) : 1000, &app, [] {
        mark("end");
        QCoreApplication::quit();
    });
    return app.exec();
}
