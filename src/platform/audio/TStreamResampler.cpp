#include "platform/audio/TStreamResampler.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kTaps = 2 * TStreamResampler::kHalfTaps;
// Positions between two frames come in this many steps; between two steps the weights are blended.
constexpr int kPhases = 256;

// Row p holds the weight of each of the 32 frames for the position p / kPhases past the 16th of
// them: a sinc cut off at the stream's own Nyquist frequency under a Blackman window. Each row sums
// to 1, so a steady level passes unchanged.
const std::vector<float>& Kernel() {
    static const std::vector<float> kernel = [] {
        std::vector<float> rows(size_t(kPhases + 1) * kTaps);
        for (int p = 0; p <= kPhases; ++p) {
            double sum = 0;
            for (int j = 0; j < kTaps; ++j) {
                const double x = double(j - (TStreamResampler::kHalfTaps - 1)) - double(p) / kPhases;
                const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                const double w = std::numbers::pi * x / TStreamResampler::kHalfTaps;
                const double window = 0.42 + 0.5 * std::cos(w) + 0.08 * std::cos(2 * w);
                rows[size_t(p) * kTaps + size_t(j)] = static_cast<float>(sinc * window);
                sum += sinc * window;
            }
            for (int j = 0; j < kTaps; ++j)
                rows[size_t(p) * kTaps + size_t(j)] =
                    static_cast<float>(rows[size_t(p) * kTaps + size_t(j)] / sum);
        }
        return rows;
    }();
    return kernel;
}

}  // namespace

void TStreamResampler::Restart(const int16_t* pcm, uint32_t count, uint32_t index) {
    m_index = index;
    m_oldest = 0;
    // The oldest frame is 15 behind index; going round the loop by count keeps the sum unsigned.
    const uint64_t first = uint64_t(index) + uint64_t(count) * kTaps - (kHalfTaps - 1);
    for (int j = 0; j < kTaps; ++j)
        Take(pcm, static_cast<uint32_t>((first + uint64_t(j)) % count));
}

void TStreamResampler::MoveTo(const int16_t* pcm, uint32_t count, uint32_t index) {
    const uint32_t distance = (index + count - m_index) % count;
    if (distance >= uint32_t(kTaps)) {
        Restart(pcm, count, index);
        return;
    }
    for (uint32_t i = 0; i < distance; ++i) {
        m_index = (m_index + 1) % count;
        Take(pcm, static_cast<uint32_t>((uint64_t(m_index) + kHalfTaps) % count));
    }
}

void TStreamResampler::Take(const int16_t* pcm, uint32_t frame) {
    const size_t at = static_cast<size_t>(m_oldest);
    m_left[at] = m_left[at + kTaps] = pcm[2 * frame] / 32768.0f;
    m_right[at] = m_right[at + kTaps] = pcm[2 * frame + 1] / 32768.0f;
    m_oldest = (m_oldest + 1) % kTaps;
}

void TStreamResampler::At(float frac, float& left, float& right) const {
    const float position = frac * kPhases;
    const int row = std::min(static_cast<int>(position), kPhases - 1);
    const float blend = position - float(row);
    const float* before = &Kernel()[size_t(row) * kTaps];
    const float* after = before + kTaps;
    const float* l = &m_left[size_t(m_oldest)];
    const float* r = &m_right[size_t(m_oldest)];
    float sumLeft = 0, sumRight = 0;
    for (int j = 0; j < kTaps; ++j) {
        const float weight = before[j] + (after[j] - before[j]) * blend;
        sumLeft += weight * l[j];
        sumRight += weight * r[j];
    }
    left = sumLeft;
    right = sumRight;
}
