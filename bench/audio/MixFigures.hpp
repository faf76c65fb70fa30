#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a listener's meters say about a stretch of mixed game sound: levels, clipping, how wide the
// stereo picture is and how bright the sound is. Sound is interleaved stereo floats (1.0 = full scale).

struct TStereoSound {
    int32_t Rate = 44100;
    std::vector<float> Samples;  // L, R, L, R, ...
    size_t FrameCount() const { return Samples.size() / 2; }
};

struct TMixFigures {
    // Loudest sample of either channel and the RMS of both channels together, in dB below full scale
    // (-inf for silence).
    double PeakDbfs = 0;
    double RmsDbfs = 0;
    // Samples at full scale (|x| >= 32767 / 32768): what a 16-bit output has clipped.
    size_t ClippedSamples = 0;
    // Samples at -1.1 dBFS or above: where the mixer's limiter (ceiling -1 dBFS) is likely holding
    // peaks down. A handful is a few stacked explosions; thousands mean a mix that is too hot.
    size_t SamplesAtCeiling = 0;
    // Sum of L * R over the root of the product of the channels' energies: 1 for mono, 0 for unrelated
    // channels, -1 for opposite ones. 0 for silence.
    double Correlation = 0;
    // Energy of the side signal (L - R) / 2 against the mid (L + R) / 2, in dB (negative: side below mid).
    double SideToMidDb = 0;
    // Share of the energy (both channels, DC left out) at 4 kHz and above, 0 .. 1.
    double HighShare = 0;
};

TMixFigures MeasureMix(const TStereoSound& sound);

// Energy share at cutoffHz and above: the spectrum of Hann-windowed blocks of 4096 frames, both
// channels, summed over the whole sound. 0 for silence or a sound shorter than one block.
double EnergyShareAbove(const TStereoSound& sound, double cutoffHz);

// How much louder `louder` is than `quieter` over the windows where both sound: the median over
// windows of windowSeconds of the difference of their RMS levels in dB. Windows where either is
// below -60 dBFS are left out; with none left the result is NaN. Both sounds must have one rate.
double MedianLevelDifferenceDb(const TStereoSound& louder, const TStereoSound& quieter, double windowSeconds);

// Level in dB of full scale of an RMS or peak value; -inf for 0.
double Dbfs(double level);
