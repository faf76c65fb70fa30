#pragma once

#include <array>
#include <cstdint>

// Reads a looping buffer of 16-bit stereo frames at fractional positions, for a stream played at
// another rate than its own (the music: 22050 Hz into a 44100 Hz output). A windowed sinc over the 16
// frames on either side keeps the stream's top octave (hats, shakers) where a straight line between
// two frames would dull it by several decibels; at whole positions it gives the frames unchanged.
//
// It works on its own copy of the 32 frames around the position, each taken as it comes 16 frames
// ahead: the frames just played may already hold the music of the next second (the refill of the half
// the cursor has left), the copy still holds what was played.
class TStreamResampler {
public:
    static constexpr int kHalfTaps = 16;

    // Takes the frames around frame index of pcm (count frames, interleaved L, R) afresh: after a
    // Play, when the cursor may have moved or the buffer been rewritten.
    void Restart(const int16_t* pcm, uint32_t count, uint32_t index);
    // Moves on to whole frame index (forward, wrapping at count), taking the frames that come into reach.
    void MoveTo(const int16_t* pcm, uint32_t count, uint32_t index);
    // The sound at frac (0 .. 1) frames past the current whole frame; 1.0 is full scale.
    void At(float frac, float& left, float& right) const;

private:
    void Take(const int16_t* pcm, uint32_t frame);

    uint32_t m_index = 0;
    // A ring of the frames m_index - 15 .. m_index + 16, the oldest at m_oldest; each side is kept
    // twice over, so the 32 frames from m_oldest on lie in a row without wrapping.
    std::array<float, 4 * kHalfTaps> m_left{};
    std::array<float, 4 * kHalfTaps> m_right{};
    int m_oldest = 0;
};
