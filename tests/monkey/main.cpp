// The monkey: a seeded random child at the program for a number of events.
//
//   zolp_monkey [--seed N] [--events N] [--limit-ms M] [--rss-every N] [--warm 1] [--one-life 1]
//
// --limit-ms fails the run on the first event (or slice of timer ticks) that takes more processor
// time than that; without it the time is measured and the slowest event reported, never checked.
// --rss-every prints the resident memory and the heap in use every N events; --warm 1 opens every
// window once first, so that the figures show what the run does rather than first loads; --one-life 1
// keeps one run of the program all along (the closing window's end is ignored and the frame's menu
// leads back), as one long day at a classroom computer.
//
// A failing run prints its seed, the fault and the shortest sequence of events found that still
// shows it, and exits with 1.
#include "aap.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    aap::Instellingen inst;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const char* v = argv[i + 1];
        if (a == "--seed") inst.zaad = std::strtoull(v, nullptr, 10);
        else if (a == "--events") inst.gebeurtenissen = std::atol(v);
        else if (a == "--limit-ms") inst.grensMs = std::atof(v);
        else if (a == "--rss-every") inst.rssElke = std::atol(v);
        else if (a == "--warm") inst.opwarmen = std::atoi(v) != 0;
        else if (a == "--one-life") inst.eenLeven = std::atoi(v) != 0;
        else {
            std::fprintf(stderr,
                         "usage: %s [--seed N] [--events N] [--limit-ms M] [--rss-every N] [--warm 1] [--one-life 1]\n",
                         argv[0]);
            return 2;
        }
    }
    // Headless on a classroom screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZOLP_OFFSCREEN_JSON);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    // The leak check at the end may leave the process before stdout is flushed: write lines at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    aap::Aap aap(inst);
    const std::optional<aap::Fout> fout = aap.speel();
    if (!fout) {
        std::printf("monkey, seed %llu: %ld events in %ld runs of the program, no fault\n",
                    static_cast<unsigned long long>(inst.zaad), aap.afgespeeld(), aap.levens());
        const QString grens =
            inst.grensMs ? QStringLiteral("limit %1 ms").arg(*inst.grensMs) : QStringLiteral("no limit set");
        std::printf("slowest: %.1f ms of processor time (%s): %s\n", aap.traagste(), qPrintable(grens),
                    qPrintable(aap.traagsteWat()));
        aap.ruimOp();
        return 0;
    }
    std::printf("monkey, seed %llu: fault at event %ld: %s\n", static_cast<unsigned long long>(inst.zaad),
                fout->bijGebeurtenis, qPrintable(fout->wat));
    if (inst.rssElke > 0) {
        std::printf("(a memory run keeps no history to shrink: play the seed again without --rss-every)\n");
        aap.ruimOp();
        return 1;
    }
    const std::vector<aap::Gebeurtenis> kort = aap.verklein(aap.leven(), *fout);
    std::printf("shortest sequence found (%zu events, from a fresh start, the program's draws seeded %llu):\n",
                kort.size(), static_cast<unsigned long long>(aap.levenZaad()));
    for (const aap::Gebeurtenis& g : kort) std::printf("  %s\n", qPrintable(g.beschrijving()));
    aap.ruimOp();
    return 1;
}
