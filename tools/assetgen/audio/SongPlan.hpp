#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "InstrumentBank.hpp"

// What a song is made of, as data: key, tempo, grooves, bass lines, arpeggio figure, mix levels and the
// list of sections. The composer turns each section into one 64-row pattern of four bars.

// Parts a section can switch on; the pad part plays three voices.
enum Part : unsigned {
    kKick = 1u << 0,
    kSnare = 1u << 1,
    kHats = 1u << 2,
    kBass = 1u << 3,
    kPad = 1u << 4,
    kArp = 1u << 5,
    kLead = 1u << 6,
    kEcho = 1u << 7,  // the lead again, a dotted eighth later and quieter, on its own side
};
constexpr unsigned kDrums = kKick | kSnare | kHats;

// One bar of drums as 16 sixteenth-note steps. Kick and snare: 'x' accent, 'o' soft, '.' rest.
// Hats: 'x' and 'o' closed, 'O' open, '.' rest. The shaker plays with the hats, off to the other
// side: 'x' accent, 'o' soft, '.' rest; empty for none.
struct Groove {
    std::string_view kick;
    std::string_view snare;
    std::string_view hats;
    std::string_view shaker = {};
};

struct SectionPlan {
    // Scale degree (0 = tonic) of the chord in each of the four bars.
    std::array<int, 4> chords;
    unsigned parts;
    int groove = 0;    // index into SongPlan::grooves
    int bassLine = 0;  // index into SongPlan::bassLines
    // Seed of the lead phrase; sections with equal seeds and chords repeat the same phrase.
    std::uint32_t melodySeed = 0;
    // Replaces the snare of the last bar with a fill leading into the next section.
    bool fill = false;
};

// Volumes (0..64) of the parts at full accent. The last three are companions that widen the picture:
// the shaker beside the hats, the arpeggio's echo (a dotted eighth later, on the far side) and a
// slightly detuned double of the lead on the side opposite it. 0 leaves a companion out.
struct MixLevels {
    int kick;
    int snare;
    int hats;
    int bass;
    int pad;
    int arp;
    int lead;
    int echo;
    int shaker = 0;
    int arpEcho = 0;
    int leadDouble = 0;
};

struct SongPlan {
    std::string_view title;
    int bpm;
    // XM note of the tonic in the lead's octave below (e.g. 46 = A-3).
    int keyRoot;
    // Semitones of the seven scale degrees above the tonic.
    std::array<int, 7> scale;
    InstrumentBank::Timbre timbre;
    MixLevels levels;
    std::vector<Groove> grooves;
    // One bar of bass as 16 steps over the chord: 'R' root, '3' third, '5' fifth, 'O' octave,
    // '.' hold, '^' release.
    std::vector<std::string_view> bassLines;
    // One bar of arpeggio as 16 steps: a digit k plays chord tone k (0 root, 1 third, 2 fifth, 3 root an
    // octave up, ...), '.' rests.
    std::string_view arpFigure;
    // 0..1: how busy the lead is.
    double melodyDensity;
    // The lowest scale degree the lead uses; it moves within ten degrees above it.
    int leadLowDegree;
    int restartPosition;
    std::vector<SectionPlan> sections;
};
