#include "random.h"

#include <chrono>
#include <cmath>
#include <random>

#include <QtGlobal>

namespace zolp {

namespace {

// The program's generator, SplitMix64: small, fast (a sum may take a hundred draws of a digit pair)
// and well mixed. Seeded once from the system's entropy; every reseed mixes the clock into the
// running state, so two sums started within the same clock tick still differ and no reseed has to
// ask the system for entropy again.
class ClockRandom : public RandomSource {
public:
    ClockRandom() {
        std::random_device rd;
        state_ = (quint64(rd()) << 32) ^ rd();
    }
    void reseed() override {
        const auto now = quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        state_ ^= now * 0x9E3779B97F4A7C15ull;
        next64();
    }
    float next() override {
        // 24 random bits give every float in [0, 1) on the single-precision grid, never 1.
        return float(next64() >> 40) / float(1u << 24);
    }

private:
    quint64 next64() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    quint64 state_ = 0;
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
    // v * n is never negative, so truncation is the floor.
    return static_cast<int>(double(v) * n) + k;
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
