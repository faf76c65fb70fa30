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
    : rate_(rate), waveform_(waveform), phase_(phase) {}

float Oscillator::Next(double freqHz) {
    const double dt = std::fabs(freqHz) / rate_;
    double value = 0.0;
    switch (waveform_) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Waveform::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Waveform::Square:
            value = phase_ < 0.5 ? 1.0 : -1.0;
            value += PolyBlep(phase_, dt);
            value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        case Waveform::Triangle:
            // Its harmonics fall with the square of their number, so it needs no correction.
            value = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}
