// libFuzzer target: leesAntwoord never crashes and reads every text as the reference reading does.
//   bash scripts/fuzz.sh [seconds]
#include "common/services.h"
#include "support/leesreferentie.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<double> echt = zolp::leesAntwoord(text), ref = zolp::test::referentie(text);
    if (echt.has_value() != ref.has_value() || (echt && *echt != *ref)) {
        std::fprintf(stderr, "'%s': leesAntwoord %s, reference %s\n", text.toUtf8().constData(),
                     echt ? "a number" : "no number", ref ? "a number" : "no number");
        std::abort();
    }
    return 0;
}
