#pragma once
// The random draws of every sum go through here, so that tests can script them.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zolp {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;      // from the clock
    virtual float next() = 0;       // uniform in [0, 1)
};

// Replaces the generator (nullptr restores the program's own). Returns the previous one.
std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source);

// A generator that hands out a fixed list of values and then repeats the last one; reseeding
// changes nothing. To force digit d from trekGetal(n, k), script r = (d - k + 0.5) / n.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    void reseed() override { ++reseeds; }
    float next() override;
    static float forDigit(int d, int n, int k) { return float((d - k + 0.5) / n); }
    int reseeds = 0;
    size_t used = 0;

private:
    std::vector<float> values_;
};

// Reseeds the generator from the clock.
void herzaai();
// A whole number from k to k + n - 1: floor(r * n) + k.
int trekGetal(int n, int k);
// The raw fraction r itself.
float trekFractie();

struct Trek {
    int n, k;
};
// Draws both digits of a pair again, together, until the condition holds.
std::pair<int, int> trekPaar(Trek a, Trek b, const std::function<bool(int, int)>& condition);
// A single digit with a condition, redrawn alone.
int trekPaar(Trek a, const std::function<bool(int)>& condition);

}  // namespace zolp
