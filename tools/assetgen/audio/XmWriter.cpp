/*
 * Turns an XmModule into XM bytes. EncodeXm asserts the module's limits and then writes, in order,
 * the header with its 256-entry order table, each pattern packed, and each instrument followed by
 * its single sample. TuneTo maps a playback rate to the relativeNote and fineTune pair. Size
 * asserts (a 336-byte header, 263-byte instrument headers) check the layout; without them,
 * out-of-range values are simply truncated by the casts.
 */
#include "XmWriter.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "ByteWriter.hpp"

void XmSample::TuneTo(double framesPerSecond) {
    // With the linear table, C-4 with no transposition plays at 8363 Hz; one step of fineTune is 1/128
    // semitone.
    const double semitones = 12.0 * std::log2(framesPerSecond / 8363.0);
    // For example, 44100 frames per second gives about 28.78 semitones, or 3684 steps. That makes
    // note 28 with fine 100, which folds below to note 29 with fine -28.
    long steps = std::lround(semitones * 128.0);
    // Integer division truncates toward zero, so negative steps leave a negative remainder. For
    // example, -200 gives note -1 and fine -72, which folds to note -2 and fine 56.
    long note = steps / 128;
    long fine = steps % 128;
    if (fine < -64) {
        fine += 128;
        --note;
    } else if (fine > 63) {
        fine -= 128;
        ++note;
    }
    assert(note >= -96 && note <= 95);
    relativeNote = static_cast<std::int8_t>(note);
    fineTune = static_cast<std::int8_t>(fine);
}

namespace {

void WriteHeader(ByteWriter& out, const XmModule& m) {
    out.Text("Extended Module: ");
    out.Field(m.name, 20);
    out.U8(0x1A);
    out.Field("Zarnix assetgen", 20);
    out.U16(0x0104);
    // 276 counts from this field: 4 bytes here, eight 16-bit fields, and the 256-byte order table.
    out.U32(276);
    out.U16(static_cast<std::uint16_t>(m.order.size()));
    out.U16(static_cast<std::uint16_t>(m.restartPosition));
    out.U16(static_cast<std::uint16_t>(m.channels));
    out.U16(static_cast<std::uint16_t>(m.patterns.size()));
    out.U16(static_cast<std::uint16_t>(m.instruments.size()));
    out.U16(1);  // linear frequency table
    out.U16(static_cast<std::uint16_t>(m.speed));
    out.U16(static_cast<std::uint16_t>(m.bpm));
    // The order table is always written as 256 bytes, with unused entries set to 0.
    for (std::size_t i = 0; i < 256; ++i) {
        out.U8(i < m.order.size() ? m.order[i] : 0);
    }
}

// A cell is packed as a flag byte (0x80 | which fields follow) and the fields present; an empty cell
// costs one byte.
void PackCell(std::vector<std::uint8_t>& out, const XmCell& c) {
    // A cell holding only note 49 and instrument 1 packs to flags 0x83, then 49, then 1. A zero
    // field is simply absent, which matches the rule that zero means empty.
    const std::uint8_t flags =
        static_cast<std::uint8_t>(0x80 | (c.note ? 1 : 0) | (c.instrument ? 2 : 0) | (c.volume ? 4 : 0) |
                                  (c.effect ? 8 : 0) | (c.param ? 16 : 0));
    out.push_back(flags);
    for (std::uint8_t field : {c.note, c.instrument, c.volume, c.effect, c.param}) {
        if (field != 0) {
            out.push_back(field);
        }
    }
}

void WritePattern(ByteWriter& out, const XmPattern& p) {
    assert(p.rows >= 1 && p.rows <= 256);
    std::vector<std::uint8_t> packed;
    // A pattern with all cells empty stores zero packed bytes, rather than one flag byte per cell.
    const bool empty = std::all_of(p.cells.begin(), p.cells.end(), [](const XmCell& c) { return c.Empty(); });
    if (!empty) {
        for (const XmCell& c : p.cells) {
            PackCell(packed, c);
        }
    }
    assert(packed.size() <= 0xFFFF);
    // 9 is the pattern header's own length: 4 + 1 + 2 + 2 bytes.
    out.U32(9);
    out.U8(0);  // packing type
    out.U16(static_cast<std::uint16_t>(p.rows));
    out.U16(static_cast<std::uint16_t>(packed.size()));
    for (std::uint8_t b : packed) {
        out.U8(b);
    }
}

void WriteEnvelopePoints(ByteWriter& out, const XmEnvelope& e) {
    assert(e.points.size() <= 12);
    // All 12 point slots are always written, with unused slots zeroed.
    for (std::size_t i = 0; i < 12; ++i) {
        out.U16(i < e.points.size() ? e.points[i].tick : 0);
        out.U16(i < e.points.size() ? e.points[i].value : 0);
    }
}

void WriteInstrument(ByteWriter& out, const XmInstrument& ins) {
    const XmSample& s = ins.sample;
    const XmEnvelope& env = ins.volumeEnvelope;
    [[maybe_unused]] const std::size_t start = out.Size();
    // 263 includes these 4 bytes and is checked against the bytes written below.
    out.U32(263);
    out.Field(ins.name, 22);
    out.U8(0);   // type
    out.U16(1);  // one sample
    out.U32(40);
    // All 96 note-map entries point at sample 0.
    out.Zeros(96);  // every note uses sample 0
    WriteEnvelopePoints(out, env);
    // The panning envelope is written as an empty one.
    WriteEnvelopePoints(out, XmEnvelope{});
    out.U8(static_cast<std::uint8_t>(env.points.size()));
    out.U8(0);
    // A negative sustain point is written as 0, but the flag below leaves sustain off.
    out.U8(static_cast<std::uint8_t>(std::max(env.sustainPoint, 0)));
    out.U8(0);     // volume loop start
    out.U8(0);     // volume loop end
    out.Zeros(3);  // panning sustain, loop start, loop end
    const bool envelopeOn = !env.points.empty();
    // Bit 0 turns the volume envelope on, and bit 1 turns sustain on; both require at least one
    // point.
    out.U8(static_cast<std::uint8_t>((envelopeOn ? 1 : 0) | (envelopeOn && env.sustainPoint >= 0 ? 2 : 0)));
    out.U8(0);  // panning envelope off
    out.U8(0);  // vibrato type: sine
    out.U8(ins.vibratoSweep);
    out.U8(ins.vibratoDepth);
    out.U8(ins.vibratoRate);
    out.U16(ins.fadeout);
    out.Zeros(22);  // reserved
    assert(out.Size() - start == 263);

    assert(s.loopStart + s.loopLength <= s.data.size());
    // The lengths are in bytes, twice the frame counts, because samples are 16-bit.
    out.U32(static_cast<std::uint32_t>(s.data.size() * 2));
    out.U32(static_cast<std::uint32_t>(s.loopStart * 2));
    out.U32(static_cast<std::uint32_t>(s.loopLength * 2));
    out.U8(s.volume);
    out.U8(static_cast<std::uint8_t>(s.fineTune));
    out.U8(static_cast<std::uint8_t>(0x10 | (s.loopLength > 0 ? 1 : 0)));  // 16-bit, forward loop
    out.U8(s.panning);
    out.U8(static_cast<std::uint8_t>(s.relativeNote));
    out.U8(0);  // plain delta encoding
    out.Field(ins.name, 22);
    std::int16_t previous = 0;
    // Each stored value is the current sample minus the previous one, wrapping mod 65536. For
    // example, samples 100 then 90 are stored as 100 and 65526; the first delta is taken from 0.
    for (std::int16_t v : s.data) {
        out.U16(
            static_cast<std::uint16_t>(static_cast<std::uint16_t>(v) - static_cast<std::uint16_t>(previous)));
        previous = v;
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeXm(const XmModule& m) {
    assert(m.channels >= 1 && m.channels <= 32);
    // The counts must fit the format's 8-bit order entries and instrument limit.
    assert(!m.order.empty() && m.order.size() <= 256 && m.patterns.size() <= 256 &&
           m.instruments.size() <= 128);
    assert(m.restartPosition >= 0 && static_cast<std::size_t>(m.restartPosition) < m.order.size());
    for ([[maybe_unused]] std::uint8_t index : m.order) {
        assert(index < m.patterns.size());
    }
    ByteWriter out;
    WriteHeader(out, m);
    // 60 bytes precede the header-size field, which itself counts 276.
    assert(out.Size() == 60 + 276);
    for (const XmPattern& p : m.patterns) {
        assert(p.channels == m.channels);
        WritePattern(out, p);
    }
    for (const XmInstrument& ins : m.instruments) {
        WriteInstrument(out, ins);
    }
    return out.Take();
}
