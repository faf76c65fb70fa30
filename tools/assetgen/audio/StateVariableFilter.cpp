/*
 * Steps one sample through the filter. The state m_ic1 and m_ic2 carries between calls, so an
 * instance must see its signal's samples in order.
 */
#include "StateVariableFilter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

StateVariableFilter::Output StateVariableFilter::Process(float input, double cutoffHz, double resonance) {
    // The cutoff is held between 10 Hz and 0.45 × rate (19845 Hz at 44100), which keeps tan below
    // its pole at half the rate.
    const double cutoff = std::clamp(cutoffHz, 10.0, m_rate * 0.45);
    const double g = std::tan(std::numbers::pi * cutoff / m_rate);
    // k is the damping, 1/Q. Resonance below 0.1 is treated as 0.1, so k never exceeds 10.
    const double k = 1.0 / std::max(resonance, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - m_ic2;
    const double v1 = a1 * m_ic1 + a2 * v3;
    const double v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k * v1 - v2)};
}
