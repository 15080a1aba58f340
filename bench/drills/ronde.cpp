// A drill as the program runs it, on the platform's own timers: the first opening from the chooser,
// and a whole one-minute round with a right answer every few seconds.
//
//   zolp_bench_drill open <window>          prints the first opening in ms: from the click on the
//                                           chooser's button until the drill has painted, its
//                                           pictures loaded from nothing
//   zolp_bench_drill ronde <window> [range] plays a round and prints when the countdown's 61st tick
//                                           came, how regularly the sum fell, and the processor
//                                           time the process used during the round
//
// Run under Xvfb (run.sh); the figures of a debug or sanitizer build say little.
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "common/pictures.h"
#include "drills/frmTraining.h"
#include "shell/MDIForm2.h"
#include "shell/frmSplash.h"
#include "shell/frmbasis.h"
#include "support/bench.h"

#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zolp;

namespace {

using bench::klik;

double cpuSeconden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The chooser of the drill's school year, shown as the main menu shows it.
frmSplash* kiezer(const QString& venster) {
    const char* naam = venster.endsWith(QLatin1String("1000"))  ? "frmSplash3"
                       : venster.endsWith(QLatin1String("100")) ? "frmSplash2"
                                                                : "frmSplash1";
    Forms::get<MDIForm2>().Show();
    naarHetMenu();
    auto* k = qobject_cast<frmSplash*>(Forms::byName(QString::fromLatin1(naam)));
    k->Show();
    Forms::get<frmbasis>().Hide();
    QTest::qWait(200);
    return k;
}

frmTraining* open(const QString& venster, double* ms) {
    frmSplash* k = kiezer(venster);
    pictures::clearCache();
    QElapsedTimer t;
    t.start();
    klik(venster.contains(QLatin1String("min")) ? k->cmdmin : k->cmdplus);
    auto* f = qobject_cast<frmTraining*>(Forms::existing(venster));
    if (!f) return nullptr;
    QCoreApplication::processEvents();
    f->repaint();
    if (ms) *ms = double(t.nsecsElapsed()) / 1e6;
    return f;
}

int ronde(frmTraining* f, int bereik) {
    if (!QTest::qWaitForWindowExposed(f)) {
        std::printf("the drill did not come on the screen\n");
        return 1;
    }
    QTest::qWait(300);
    klik(f->cmdcijfer[size_t(bereik)]);
    if (!QTest::qWaitFor([&] { return f->cmdStart[size_t(bereik)]->isVisible(); })) {
        std::printf("the range button did not choose its range\n");
        return 1;
    }
    QTest::qWait(300);

    std::vector<qint64> aftel, val;  // ns since the start button
    std::vector<double> tops;        // the sum's Top after each fall step
    QElapsedTimer t;
    double cpuBegin = 0, cpuEind = 0;
    qint64 eind = 0;
    QObject::connect(f->tmrval, &Timer::Tick, f, [&] {
        val.push_back(t.nsecsElapsed());
        tops.push_back(f->lblvalprobleem->Top());
    });
    QObject::connect(f->Tmrchrono, &Timer::Tick, f, [&] {
        aftel.push_back(t.nsecsElapsed());
        if (aftel.size() == 61) {
            eind = t.nsecsElapsed();
            cpuEind = cpuSeconden();
            QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
        }
    });
    // A right answer every four seconds, typed into the box as a child types it.
    int antwoorden = 0;
    QTimer typist;
    typist.setTimerType(Qt::PreciseTimer);
    QObject::connect(&typist, &QTimer::timeout, f, [&] {
        if (!f->txtAntwoord->isEnabled()) return;
        QTest::keyClicks(f->txtAntwoord, QString::number(f->velden.uitkomst));
        ++antwoorden;
    });

    cpuBegin = cpuSeconden();
    t.start();
    klik(f->cmdStart[size_t(bereik)]);
    typist.start(4000);
    if (!f->tmrval->Enabled()) {
        std::printf("the start button did not start a round\n");
        return 1;
    }
    // However the round goes, the benchmark ends. (Only the event loop: quit() would first ask the
    // windows to close, and the frame answers that by ending the program.)
    QTimer::singleShot(75'000, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();

    if (aftel.size() != 61 || val.size() < 600) {
        std::printf("the round did not run: %zu countdown ticks, %zu fall steps\n", aftel.size(), val.size());
        return 1;
    }
    // Fall steps: the i-th is due (i + 1) x 100 ms after the start button. A step is skipped when
    // the count falls a whole step behind that pace (a step that comes late is followed by the next
    // one on time: the pace holds); each step moves the sum 20 twips down or brings a new sum.
    std::vector<double> tussen;
    double slechtste = 0;
    int laat = 0, verkeerd = 0;
    for (size_t i = 0; i < val.size(); ++i) {
        const double voor = i == 0 ? 0.0 : double(val[i - 1]);
        tussen.push_back((double(val[i]) - voor) / 1e6);
        const double afwijking = double(val[i]) / 1e6 - 100.0 * double(i + 1);
        slechtste = std::max(slechtste, std::abs(afwijking));
        if (afwijking > 20) ++laat;
        if (i > 0 && tops[i] != tops[i - 1] + 20 && tops[i] > 100) ++verkeerd;
    }
    // By the end of the round (61.000 s) 610 steps are due; the 610th and the round's end fall together.
    const int overgeslagen = std::max(0, 609 - int(val.size())) + (slechtste >= 100 ? 1 : 0);
    std::vector<double> gesorteerd = tussen;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    const double s61 = double(aftel[60]) / 1e9;
    std::printf("%s range %d: %d right answers\n", qPrintable(f->objectName()), bereik, antwoorden);
    std::printf("61st countdown tick at %.4f s (target 61.000 s, off by %+.1f ms = %+.3f %%)\n", s61,
                (s61 - 61.0) * 1000, (s61 - 61.0) / 61.0 * 100);
    std::printf(
        "fall: %zu steps, skipped %d, interval min %.2f / median %.2f / max %.2f ms, furthest from the "
        "100 ms pace %.2f ms, more than 20 ms late %d, steps that were not 20 twips or a new sum %d\n",
        val.size(), overgeslagen, gesorteerd.front(), gesorteerd[gesorteerd.size() / 2], gesorteerd.back(), slechtste,
        laat, verkeerd);
    std::printf("processor: %.3f s in %.3f s = %.2f %% of one core\n", cpuEind - cpuBegin, double(eind) / 1e9,
                (cpuEind - cpuBegin) / (double(eind) / 1e9) * 100);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s open|ronde <drill window> [range]\n", argv[0]);
        return 2;
    }
    initApplication();
    registerAllForms();
    const QString wat = QString::fromLatin1(argv[1]);
    const QString venster = QString::fromLatin1(argv[2]);
    double ms = 0;
    frmTraining* f = open(venster, &ms);
    if (!f) {
        std::fprintf(stderr, "no drill window %s\n", argv[2]);
        return 2;
    }
    int rc = 0;
    if (wat == QLatin1String("open")) std::printf("%.2f\n", ms);
    else rc = ronde(f, argc > 3 ? std::atoi(argv[3]) : 0);
    Forms::destroyAll();
    return rc;
}
