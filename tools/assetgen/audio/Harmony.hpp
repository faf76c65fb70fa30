#pragma once

#include <array>

#include "SongPlan.hpp"

// Scale arithmetic in XM note numbers. Degrees count scale steps from the song's tonic (keyRoot) and
// may be negative or above 6; every 7 degrees is an octave.
namespace Harmony {

[[nodiscard]] inline int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

[[nodiscard]] inline int DegreeNote(const SongPlan& song, int degree) {
    const int octave = FloorDiv(degree, 7);
    return song.keyRoot + 12 * octave + song.scale[static_cast<std::size_t>(degree - 7 * octave)];
}

// True when degree is a root, third or fifth of the triad built on chordDegree.
[[nodiscard]] inline bool IsChordTone(int degree, int chordDegree) {
    const int d = ((degree - chordDegree) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// The triad on chordDegree as degrees: root, third, fifth.
[[nodiscard]] inline std::array<int, 3> Triad(int chordDegree) {
    return {chordDegree, chordDegree + 2, chordDegree + 4};
}

}  // namespace Harmony
