#pragma once
// Rounding to the nearest whole number with halves to the even neighbour (2.5 -> 2, 3.5 -> 4), as
// the windows' own arithmetic rounds when it stores a fraction in a whole-number field.
#include <cmath>

namespace zolp {

inline int roundHalfEven(double v) {
    const double down = std::floor(v);
    const double rest = v - down;
    if (rest < 0.5) return static_cast<int>(down);
    if (rest > 0.5) return static_cast<int>(down + 1);
    return std::fmod(down, 2.0) == 0.0 ? static_cast<int>(down) : static_cast<int>(down + 1);
}

}  // namespace zolp
