#include "engine/Core/Random.hpp"

namespace {

// PCG32 (XSH RR): small state, good statistics, identical results on every platform.
struct Pcg32 {
    uint64_t state = 0x853C49E6748FEA9BULL;
    static constexpr uint64_t kIncrement = 0xDA3E39CB94B95BDBULL;

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + kIncrement;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32 generator;

}  // namespace

void RandomSeed(uint64_t seed) {
    generator.state = 0;
    generator.Next();
    generator.state += seed;
    generator.Next();
}

uint64_t RandomState() {
    return generator.state;
}

void SetRandomState(uint64_t state) {
    generator.state = state;
}

int Random(int n) {
    if (n <= 0)
        return 0;
    // Multiply-shift maps 32 random bits onto 0 .. n - 1 with negligible bias for game-sized n.
    return static_cast<int>((static_cast<uint64_t>(generator.Next()) * static_cast<uint64_t>(n)) >> 32);
}

double RandomFloat() {
    return generator.Next() / 4294967296.0;
}
