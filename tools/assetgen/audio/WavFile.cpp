/*
 * Serialises a SoundBuffer as WAV bytes. ToPcm16 supplies the samples, and then a RIFF header, a
 * 16-byte fmt chunk and one data chunk are written in file order.
 */
#include "WavFile.hpp"

#include "ByteWriter.hpp"
#include "SoundBuffer.hpp"

std::vector<std::uint8_t> EncodeWav(const SoundBuffer& sound) {
    const std::vector<std::int16_t> pcm = sound.ToPcm16();
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(sound.Channels() * 2);
    ByteWriter out;
    out.Text("RIFF");
    // 36 is 4 bytes of "WAVE", plus the 24-byte fmt chunk, plus the 8-byte data chunk header, so
    // the value is the file size minus 8.
    out.U32(36 + dataBytes);
    out.Text("WAVE");
    out.Text("fmt ");
    out.U32(16);
    out.U16(1);  // PCM
    out.U16(static_cast<std::uint16_t>(sound.Channels()));
    out.U32(static_cast<std::uint32_t>(sound.Rate()));
    // The byte rate is rate × blockAlign; for example, stereo at 44100 Hz is 176400.
    out.U32(static_cast<std::uint32_t>(sound.Rate()) * blockAlign);
    out.U16(blockAlign);
    out.U16(16);
    out.Text("data");
    out.U32(dataBytes);
    for (std::int16_t s : pcm) {
        // The unsigned cast keeps the two's-complement bit pattern of negative samples.
        out.U16(static_cast<std::uint16_t>(s));
    }
    return out.Take();
}
