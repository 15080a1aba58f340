#include "random.h"

#include <chrono>
#include <cmath>
#include <random>

#include <QtGlobal>

namespace zolp {

namespace {

// The program's generator: seeded well once; every reseed mixes the clock into fresh entropy, so
// two sums started within the same clock tick still differ.
class ClockRandom : public RandomSource {
public:
    ClockRandom() { reseed(); }
    void reseed() override {
        std::random_device rd;
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seq{unsigned(rd()), unsigned(rd()), unsigned(now), unsigned(quint64(now) >> 32), unsigned(engine_())};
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

std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source) {
    std::unique_ptr<RandomSource> old = std::move(current());
    current() = std::move(source);
    return old;
}

float ScriptedRandom::next() {
    if (values_.empty()) return 0.0f;
    const float v = values_[std::min(used, values_.size() - 1)];
    ++used;
    return v;
}

void herzaai() { current()->reseed(); }

int trekGetal(int n, int k) {
    const float r = current()->next();
    return static_cast<int>(std::floor(double(r) * n)) + k;
}

float trekFractie() { return current()->next(); }

std::pair<int, int> trekPaar(Trek a, Trek b, const std::function<bool(int, int)>& condition) {
    for (;;) {
        const int x = trekGetal(a.n, a.k);
        const int y = trekGetal(b.n, b.k);
        if (condition(x, y)) return {x, y};
    }
}

int trekPaar(Trek a, const std::function<bool(int)>& condition) {
    for (;;) {
        const int x = trekGetal(a.n, a.k);
        if (condition(x)) return x;
    }
}

}  // namespace zolp
