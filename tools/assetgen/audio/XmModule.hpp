#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The content of a FastTracker 2 extended module as this generator uses it: every instrument has
// exactly one 16-bit sample, and the linear frequency table is always on. XmWriter turns it into bytes.

// Note numbers: 1 = C-0 ... 96 = B-7; kXmKeyOff releases the note (envelope sustain ends, fadeout starts).
constexpr std::uint8_t kXmKeyOff = 97;
// The note at which a sample plays at the rate set by XmSample::TuneTo (C-4).
constexpr std::uint8_t kXmMiddleC = 49;

// One pattern cell. An all-zero cell is empty. volume uses the volume-column encoding:
// 0x10 + v sets the channel volume to v (0..64); 0 means "no volume".
struct XmCell {
    std::uint8_t note = 0;
    std::uint8_t instrument = 0;
    std::uint8_t volume = 0;
    std::uint8_t effect = 0;
    std::uint8_t param = 0;

    [[nodiscard]] bool Empty() const {
        return note == 0 && instrument == 0 && volume == 0 && effect == 0 && param == 0;
    }
    bool operator==(const XmCell&) const = default;
};

struct XmPattern {
    XmPattern(int rowCount, int channelCount)
        : rows(rowCount), channels(channelCount), cells(static_cast<std::size_t>(rowCount * channelCount)) {}

    [[nodiscard]] XmCell& At(int row, int channel) {
        return cells[static_cast<std::size_t>(row * channels + channel)];
    }
    [[nodiscard]] const XmCell& At(int row, int channel) const {
        return cells[static_cast<std::size_t>(row * channels + channel)];
    }
    bool operator==(const XmPattern&) const = default;

    int rows;
    int channels;
    std::vector<XmCell> cells;
};

struct XmEnvelopePoint {
    std::uint16_t tick;
    std::uint16_t value;  // 0..64
};

// Up to 12 points; an empty envelope is off. sustainPoint < 0 means no sustain.
struct XmEnvelope {
    std::vector<XmEnvelopePoint> points;
    int sustainPoint = -1;
};

struct XmSample {
    std::vector<std::int16_t> data;
    // Forward loop in sample frames; loopLength 0 means a one-shot sample.
    std::size_t loopStart = 0;
    std::size_t loopLength = 0;
    std::uint8_t volume = 64;
    std::uint8_t panning = 128;
    std::int8_t fineTune = 0;
    std::int8_t relativeNote = 0;

    // Sets relativeNote and fineTune so that kXmMiddleC plays the data at framesPerSecond frames per second.
    void TuneTo(double framesPerSecond);
};

struct XmInstrument {
    std::string name;
    XmSample sample;
    XmEnvelope volumeEnvelope;
    // Volume lost per tick after key-off, in 1/65536ths of full volume (0 = keeps sounding).
    std::uint16_t fadeout = 0;
    // Automatic vibrato: sine, depth in 1/16 semitones, rate in 1/256 cycles per tick, sweep in ticks.
    std::uint8_t vibratoDepth = 0;
    std::uint8_t vibratoRate = 0;
    std::uint8_t vibratoSweep = 0;
};

struct XmModule {
    std::string name;
    int channels = 8;
    int speed = 6;  // ticks per row
    int bpm = 125;  // tempo; a tick lasts 2.5 / bpm seconds
    // Order index the song jumps back to after the last order, for a seamless loop.
    int restartPosition = 0;
    std::vector<std::uint8_t> order;
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;  // instrument k in pattern cells is instruments[k - 1]
};
