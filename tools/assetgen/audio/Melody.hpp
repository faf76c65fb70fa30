#pragma once

#include <vector>

#include "SongPlan.hpp"

// One note of a part within a 64-step pattern: starts at step, holds for length steps, then is released.
struct NoteEvent {
    int step;
    int note;  // XM note number
    int length;
    int volume;  // 0..64
};

// Composes the lead phrase of a section: a question-and-answer shape over its four bars. Bar 1 sets a
// motif, bar 2 answers it, bar 3 repeats the motif fitted to its chord, and bar 4 settles on a chord
// tone. Strong beats land on chord tones, the notes between walk the scale. Same seed, same phrase.
[[nodiscard]] std::vector<NoteEvent> ComposeLeadPhrase(const SongPlan& song, const SectionPlan& section);
