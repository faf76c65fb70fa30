#pragma once

// A two-pole state-variable filter (trapezoidal integration) that stays stable while its cutoff moves
// every sample, which the sweeps of shots and explosions need. One instance filters one signal.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    explicit StateVariableFilter(int rate) : m_rate(rate) {}

    // cutoffHz is clamped below the Nyquist frequency; resonance is the filter's Q (0.5 = soft, 5 = ringing).
    [[nodiscard]] Output Process(float input, double cutoffHz, double resonance);

private:
    int m_rate;
    double m_ic1 = 0.0;
    double m_ic2 = 0.0;
};
