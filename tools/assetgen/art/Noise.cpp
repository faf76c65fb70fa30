/*
 * Hash2 mixes coordinates into 32 bits, and Lattice and Dice scale that to [0, 1). ValueNoise
 * interpolates lattice values with optional wrapping, and Fbm and Ridged layer ValueNoise into
 * fractal patterns.
 */
#include "Noise.hpp"

#include <cmath>

namespace {

// This is a positive modulo: Wrap(-1, 4) is 3, not -1. A period of zero or less leaves the
// coordinate unwrapped.
int Wrap(int v, int period) {
    if (period <= 0) {
        return v;
    }
    const int m = v % period;
    return m < 0 ? m + period : m;
}

// Quintic fade 6t^5 - 15t^4 + 10t^3: it gives 0 at 0 and 1 at 1, with a flat slope at both ends so
// neighbouring cells join without creases.
double Smooth(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double Lattice(int x, int y, uint32_t seed) {
    return Hash2(x, y, seed) / 4294967296.0;
}

}  // namespace

uint32_t Hash2(int x, int y, uint32_t seed) {
    uint32_t h =
        seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double Dice(uint32_t index, uint32_t seed) {
    return Hash2(static_cast<int>(index), 0x5EED, seed) / 4294967296.0;
}

double ValueNoise(double x, double y, uint32_t seed, int periodX, int periodY) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    // Wrapping both corners makes the last cell of a period blend into cell 0, which is what lets
    // the noise tile.
    const int xa = Wrap(x0, periodX), xb = Wrap(x0 + 1, periodX);
    const int ya = Wrap(y0, periodY), yb = Wrap(y0 + 1, periodY);
    const double top = Lattice(xa, ya, seed) + (Lattice(xb, ya, seed) - Lattice(xa, ya, seed)) * tx;
    const double bottom = Lattice(xa, yb, seed) + (Lattice(xb, yb, seed) - Lattice(xa, yb, seed)) * tx;
    return top + (bottom - top) * ty;
}

double Fbm(double x, double y, int octaves, uint32_t seed, int periodX, int periodY) {
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * ValueNoise(x, y, seed + i * 101u, periodX, periodY);
        total += weight;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
        weight *= 0.5;
    }
    // Dividing by the summed weights keeps the result in ValueNoise's range: three octaves weigh
    // 0.5 + 0.25 + 0.125 = 0.875.
    return sum / total;
}

double Ridged(double x, double y, int octaves, uint32_t seed) {
    const double n = Fbm(x, y, octaves, seed);
    // n = 0.5 gives r = 1 and output 1, while n = 0.25 gives r = 0.5 and output 0.0625, so only
    // values near the middle stay bright.
    const double r = 1.0 - std::fabs(2.0 * n - 1.0);
    return r * r * r * r;
}
