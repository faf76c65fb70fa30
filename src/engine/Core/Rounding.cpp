#include "engine/Core/Rounding.hpp"

#include <cmath>

int RoundHalfAway(double x) {
    // nearbyint rounds ties to even under the default rounding mode.
    if (x >= 0)
        return static_cast<int>(std::trunc(std::nearbyint((x + 0.5) * 10000.0) / 10000.0));
    return static_cast<int>(std::trunc(std::nearbyint((x - 0.5) * 10000.0) / 10000.0));
}

int RoundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}
