#include "random.h"

#include <chrono>
#include <cmath>
#include <random>

#include <QtGlobal>

namespace zolp {

namespace {

// The program's generator: seeded once from the system's entropy; every reseed mixes the clock
// into the running state, so two sums started within the same clock tick still differ and no
// reseed has to ask the system for entropy again.
class ClockRandom : public RandomSource {
public:
    ClockRandom() {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd()};
        engine_.seed(seq);
    }
    void reseed() override {
        const auto now = quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seq{unsigned(now), unsigned(now >> 32), unsigned(engine_()), unsigned(engine_())};
        engine_.seed(seq);
    }
    float next() override {
        // 24 random bits give every float in [0, 1) on the single-precision grid, never 1.
        return float(engine_() >> 8) / float(1u << 24);
    }

private:
    std::mt19937 engine_;
};

std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source;
    if (!source) source = std::make_unique<ClockRandom>();
    return source;
}

}  // namespace

RandomSource& randomSource() { return *current(); }

std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source) {
    std::unique_ptr<RandomSource> old = std::move(current());
    current() = std::move(source);
    return old;
}

int trekGetal(RandomSource& r, int n, int k) {
    const float v = r.next();
    return static_cast<int>(std::floor(double(v) * n)) + k;
}

std::pair<int, int> trekPaar(RandomSource& r, Trek a, Trek b, const std::function<bool(int, int)>& condition) {
    for (;;) {
        const int x = trekGetal(r, a.n, a.k);
        const int y = trekGetal(r, b.n, b.k);
        if (condition(x, y)) return {x, y};
    }
}

int trekPaar(RandomSource& r, Trek a, const std::function<bool(int)>& condition) {
    for (;;) {
        const int x = trekGetal(r, a.n, a.k);
        if (condition(x)) return x;
    }
}

void herzaai() { randomSource().reseed(); }
int trekGetal(int n, int k) { return trekGetal(randomSource(), n, k); }
float trekFractie() { return randomSource().next(); }
std::pair<int, int> trekPaar(Trek a, Trek b, const std::function<bool(int, int)>& condition) {
    return trekPaar(randomSource(), a, b, condition);
}
int trekPaar(Trek a, const std::function<bool(int)>& condition) { return trekPaar(randomSource(), a, condition); }

}  // namespace zolp
