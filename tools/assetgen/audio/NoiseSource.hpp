#pragma once

#include <cstdint>

// Deterministic white noise and random choices (xorshift32). The same seed gives the same sequence on
// every machine, which keeps the generated files byte-identical between runs.
class NoiseSource {
public:
    // A zero seed is replaced by a fixed non-zero one (xorshift never leaves zero).
    explicit NoiseSource(std::uint32_t seed) : m_state(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [0, 1).
    [[nodiscard]] double Uniform() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 4294967296.0;
    }
    // Uniform in [-1, 1).
    [[nodiscard]] float Next() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
    // Uniform integer in [0, count); count must be > 0.
    [[nodiscard]] int Below(int count) { return static_cast<int>(Uniform() * count); }
    [[nodiscard]] bool Chance(double probability) { return Uniform() < probability; }

private:
    std::uint32_t m_state;
};
