#pragma once

enum class Waveform { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator whose frequency may change every sample (sweeps, vibrato).
// Saw and square are band-limited with polynomial corrections at their steps, so high sweeps do not
// fold back into harsh inharmonic whistles.
class Oscillator {
public:
    // rate: samples per second; phase: start phase in cycles [0, 1).
    Oscillator(int rate, Waveform waveform, double phase = 0.0);

    // Returns the next sample in [-1, 1] and advances by freqHz / rate cycles.
    [[nodiscard]] float Next(double freqHz);

private:
    int m_rate;
    Waveform m_waveform;
    double m_phase;
};
