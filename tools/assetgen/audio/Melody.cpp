#include "Melody.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "Harmony.hpp"
#include "NoiseSource.hpp"

namespace {

// Half-bar rhythm cells (8 sixteenth steps), from sparse to busy; 'x' starts a note.
constexpr std::array<std::string_view, 9> kCells = {"x.......", "x...x...", "x.....x.",
                                                    "x..x....", "x...x.x.", "x..x..x.",
                                                    "x.x.x...", "x.x.x.x.", "x.xx.x.x"};

// The scale degrees the lead may use: about an octave and a half.
struct Range {
    int low;
    int high;
};

int PickCell(NoiseSource& rng, double density) {
    const int centre = static_cast<int>(density * (kCells.size() - 1));
    const int spread = rng.Below(3) - 1;
    return std::clamp(centre + spread, 0, static_cast<int>(kCells.size()) - 1);
}

// The chord tone closest to degree (preferring up on ties), kept in range.
int NearestChordTone(int degree, int chordDegree, Range range) {
    for (int d = 0; d < 4; ++d) {
        for (int candidate : {degree + d, degree - d}) {
            if (candidate >= range.low && candidate <= range.high &&
                Harmony::IsChordTone(candidate, chordDegree)) {
                return candidate;
            }
        }
    }
    return std::clamp(degree, range.low, range.high);
}

struct Onset {
    int step;
    int degree;
};

// Fills one bar of onsets from two rhythm cells: chord tones on beats 1 and 3, scale walks between.
void ComposeBar(NoiseSource& rng, Range range, int bar, int chordDegree, int cellA, int cellB, int& degree,
                std::vector<Onset>& out) {
    int direction = rng.Chance(0.5) ? 1 : -1;
    for (int half = 0; half < 2; ++half) {
        const std::string_view cell = kCells[static_cast<std::size_t>(half == 0 ? cellA : cellB)];
        for (int s = 0; s < 8; ++s) {
            if (cell[static_cast<std::size_t>(s)] != 'x') {
                continue;
            }
            if (s == 0) {
                degree = NearestChordTone(degree + rng.Below(3) - 1, chordDegree, range);
            } else {
                if (degree <= range.low + 1 || degree >= range.high - 1 || rng.Chance(0.25)) {
                    direction = degree > (range.low + range.high) / 2 ? -1 : 1;
                }
                degree = std::clamp(degree + direction * (rng.Chance(0.75) ? 1 : 2), range.low, range.high);
            }
            out.push_back({bar * 16 + half * 8 + s, degree});
        }
    }
}

}  // namespace

std::vector<NoteEvent> ComposeLeadPhrase(const SongPlan& song, const SectionPlan& section) {
    NoiseSource rng(section.melodySeed * 2654435761u + 17u);
    const auto& chords = section.chords;
    std::vector<Onset> onsets;
    const Range range{song.leadLowDegree, song.leadLowDegree + 10};
    int degree = NearestChordTone(range.low + 4 + rng.Below(4), chords[0], range);

    const int a1 = PickCell(rng, song.melodyDensity);
    const int b1 = PickCell(rng, song.melodyDensity);
    ComposeBar(rng, range, 0, chords[0], a1, b1, degree, onsets);
    ComposeBar(rng, range, 1, chords[1], PickCell(rng, song.melodyDensity),
               PickCell(rng, song.melodyDensity * 0.7), degree, onsets);

    // Bar 3 restates bar 1's motif moved by the distance between the two chords, with its strong beats
    // pulled onto the new chord's tones.
    const int shift = chords[2] - chords[0];
    const std::size_t barOneCount = static_cast<std::size_t>(
        std::count_if(onsets.begin(), onsets.end(), [](const Onset& o) { return o.step < 16; }));
    for (std::size_t i = 0; i < barOneCount; ++i) {
        const Onset& o = onsets[i];
        int moved = std::clamp(o.degree + shift, range.low, range.high);
        if (o.step % 8 == 0) {
            moved = NearestChordTone(moved, chords[2], range);
        }
        onsets.push_back({o.step + 32, moved});
    }

    // Bar 4 settles: a held chord tone on the downbeat, sometimes with a pickup on beat 3.
    degree = NearestChordTone(onsets.back().degree, chords[3], range);
    onsets.push_back({48, degree});
    if (rng.Chance(0.5)) {
        onsets.push_back({56, NearestChordTone(degree + (rng.Chance(0.5) ? 2 : -2), chords[3], range)});
    }

    std::vector<NoteEvent> events;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const int next = i + 1 < onsets.size() ? onsets[i + 1].step : 62;
        const int length = std::clamp(next - onsets[i].step, 1, onsets[i].step >= 48 ? 10 : 6);
        const int accent = onsets[i].step % 4 == 0 ? 64 : 52;
        events.push_back({onsets[i].step, Harmony::DegreeNote(song, onsets[i].degree), length, accent});
    }
    return events;
}
