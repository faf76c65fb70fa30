#include "Oscillator.hpp"

#include <cmath>
#include <numbers>

namespace {

// Smooths a unit step that happens at phase 0 over one sample on each side (PolyBLEP).
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(int rate, Waveform waveform, double phase)
    : m_rate(rate), m_waveform(waveform), m_phase(phase) {}

float Oscillator::Next(double freqHz) {
    const double dt = std::fabs(freqHz) / m_rate;
    double value = 0.0;
    switch (m_waveform) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * m_phase);
            break;
        case Waveform::Saw:
            value = 2.0 * m_phase - 1.0 - PolyBlep(m_phase, dt);
            break;
        case Waveform::Square:
            value = m_phase < 0.5 ? 1.0 : -1.0;
            value += PolyBlep(m_phase, dt);
            value -= PolyBlep(std::fmod(m_phase + 0.5, 1.0), dt);
            break;
        case Waveform::Triangle:
            // Its harmonics fall with the square of their number, so it needs no correction.
            value = 4.0 * std::fabs(m_phase - 0.5) - 1.0;
            break;
    }
    m_phase += dt;
    m_phase -= std::floor(m_phase);
    return static_cast<float>(value);
}
