// Draws a million sums for every range of the six drills with the program's own random source and
// prints, per range, the mean time of one draw and how many redraws the draws took (mean and the
// most seen in one draw), then the slowest range. The window reseeds before every sum; that is
// the window's cost, not the draw's, and is left out here.
//
//   zolp_bench_sommen [draws per range]
#include "drills/sommen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace zolp;
using namespace zolp::drills;

int main(int argc, char** argv) {
    const long keer = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000000L;
    const struct {
        Venster venster;
        const char* naam;
        bool duizend;
    } vensters[] = {
        {Venster::frmtraining40, "frmtraining40", false},    {Venster::frmtrainingmin20, "frmtrainingmin20", false},
        {Venster::frmtraining100, "frmtraining100", false},  {Venster::frmtrainingmin100, "frmtrainingmin100", false},
        {Venster::frmtraining1000, "frmtraining1000", true}, {Venster::frmtrainingmin1000, "frmtrainingmin1000", true},
    };

    RandomSource& bron = randomSource();
    Velden v;
    long controle = 0;  // keeps the draws from being optimised away
    double traagsteNs = 0;
    int meesteOpnieuw = 0;
    char traagste[64] = "";

    std::printf("%ld draws per range\n", keer);
    std::printf("%-20s %5s %-9s %10s %14s %13s\n", "window", "Index", "range", "ns/draw", "redraws/draw",
                "most redraws");
    for (const auto& w : vensters) {
        for (int index = 0; index < aantalBereiken(w.venster); ++index) {
            for (int i = 0; i < 1000; ++i) trekSom(w.venster, index, bron, v);  // warm up
            long opnieuw = 0;
            int meest = 0;
            const auto begin = std::chrono::steady_clock::now();
            for (long i = 0; i < keer; ++i) {
                const int o = trekSom(w.venster, index, bron, v);
                opnieuw += o;
                meest = std::max(meest, o);
                controle += v.uitkomst;
            }
            const double ns =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count() /
                double(keer);
            const int tot = w.duizend ? (index % 9 + 2) * 100 : index * 10 + 20;
            char bereik[32];
            std::snprintf(bereik, sizeof bereik, "tot %d%s", tot, w.duizend ? (index < 9 ? "/1" : "/2") : "");
            std::printf("%-20s %5d %-9s %10.1f %14.2f %13d\n", w.naam, index, bereik, ns,
                        double(opnieuw) / double(keer), meest);
            if (ns > traagsteNs) {
                traagsteNs = ns;
                std::snprintf(traagste, sizeof traagste, "%s Index %d (%s)", w.naam, index, bereik);
            }
            meesteOpnieuw = std::max(meesteOpnieuw, meest);
        }
    }
    std::printf("\nslowest range: %s, %.1f ns per draw (target under 1000 ns)\n", traagste, traagsteNs);
    std::printf("most redraws in one draw, any range: %d\n", meesteOpnieuw);
    std::printf("(checksum %ld)\n", controle);
    return 0;
}
