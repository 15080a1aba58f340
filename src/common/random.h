#pragma once
// The random draws of every sum. A draw is a plain function of a random source, so that tests can
// run it over its whole input space with scripted values and no window; the windows use the
// program's own source through the short forms at the bottom.
#include <functional>
#include <memory>
#include <utility>

namespace zolp {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;  // from the clock
    virtual float next() = 0;   // uniform in [0, 1)
};

// The program's source (seeded well once; every reseed mixes the clock into it).
RandomSource& randomSource();
// Replaces the program's source (nullptr restores the program's own). Returns the previous one.
std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source);

// How one digit is drawn: n values from k, floor(r * n) + k.
struct Trek {
    int n, k;
};

// A whole number from k to k + n - 1: floor(r * n) + k, r the source's next value.
int trekGetal(RandomSource& r, int n, int k);
// Draws a pair, first digit then second, both again together until the condition holds.
std::pair<int, int> trekPaar(RandomSource& r, Trek a, Trek b, const std::function<bool(int, int)>& condition);
// A single digit with a condition, redrawn alone.
int trekPaar(RandomSource& r, Trek a, const std::function<bool(int)>& condition);

// The same on the program's source.
void herzaai();
int trekGetal(int n, int k);
float trekFractie();
std::pair<int, int> trekPaar(Trek a, Trek b, const std::function<bool(int, int)>& condition);
int trekPaar(Trek a, const std::function<bool(int)>& condition);

}  // namespace zolp
