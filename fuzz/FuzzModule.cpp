// Music modules as the music list loads them: the module player takes the whole file, then renders
// what the stream's refill would ask for first (two half-buffers), looping and not.
#include "FuzzTarget.hpp"
#include "platform/audio/TOpenMptPlayer.hpp"

namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// A minimal XM: one channel, one pattern of four rows (a note, an empty row, a key-off, an empty
// row), one instrument with one short looping 8-bit sample.
std::vector<uint8_t> Xm(uint8_t note) {
    std::vector<uint8_t> out;
    PutText(out, "Extended Module: ", 17);
    PutText(out, "seed", 20);
    out.push_back(0x1A);
    PutText(out, "fuzz", 20);
    Put(out, 0x0104, 2);
    Put(out, 276, 4);                                // header size
    Put(out, 1, 2), Put(out, 0, 2), Put(out, 1, 2);  // song length, restart, channels
    Put(out, 1, 2), Put(out, 1, 2), Put(out, 1, 2);  // patterns, instruments, linear frequencies
    Put(out, 3, 2), Put(out, 125, 2);                // speed, tempo
    out.push_back(0);
    out.resize(out.size() + 255, 0);                   // order table
    Put(out, 9, 4), out.push_back(0), Put(out, 4, 2);  // pattern header: length, packing, rows
    const std::vector<uint8_t> rows = {0x83, note, 1, 0x80, 0x81, 97, 0x80};
    Put(out, static_cast<uint32_t>(rows.size()), 2);
    out.insert(out.end(), rows.begin(), rows.end());
    Put(out, 263, 4);  // instrument header size
    PutText(out, "sine", 22);
    out.push_back(0), Put(out, 1, 2), Put(out, 40, 4);  // type, samples, sample header size
    out.resize(out.size() + 96 + 48 + 48, 0);           // keymap and envelopes
    out.resize(out.size() + 14, 0);                     // envelope counts, points, types, vibrato
    Put(out, 0x400, 2);                                 // fadeout
    out.resize(out.size() + 22, 0);                     // reserved up to the header size
    const std::vector<int8_t> sine = {0, 49,  90,  117,  127,  117,  90,  49,
                                      0, -49, -90, -117, -127, -117, -90, -49};
    Put(out, static_cast<uint32_t>(sine.size()), 4), Put(out, 0, 4), Put(out, 16, 4);
    out.push_back(64), out.push_back(0), out.push_back(1), out.push_back(128), out.push_back(0),
        out.push_back(0);
    PutText(out, "wave", 22);
    int8_t last = 0;
    for (int8_t v : sine) {
        out.push_back(static_cast<uint8_t>(v - last));
        last = v;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TOpenMptPlayer player;
    if (!player.Load(data, size))
        return 0;
    player.SetWaveFormat(22050, 2, 16);
    // A tenth of the stream's half-buffer each: enough to run the module's first rows.
    static uint8_t buffer[8820];
    for (uint32_t options : {0u, uint32_t{IModulePlayer::LoopFlag}}) {
        player.SetMixerOptions(options);
        (void)player.Render(buffer, sizeof buffer);
    }
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    return {Xm(49), Xm(73)};
}
