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

    explicit StateVariableFilter(int rate) : rate_(rate) {}

    // cutoffHz is clamped below the Nyquist frequency; resonance is the filter's Q (0.5 = soft, 5 = ringing).
    [[nodiscard]] Output Process(float input, double cutoffHz, double resonance);

private:
    int rate_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};
