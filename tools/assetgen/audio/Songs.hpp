#pragma once

#include <span>
#include <string_view>

#include "SongPlan.hpp"

// The game's three music modules, by their exact file names under Sounds/.
struct SongFile {
    std::string_view fileName;
    SongPlan (*plan)();
};

[[nodiscard]] std::span<const SongFile> SongFiles();

namespace Songs {
// "1.xm": menus. Atmospheric, mid-tempo, D minor: pads and arpeggios, gentle drums, a lead that comes
// and goes.
SongPlan Menu();
// "2.xm": play. Driving, 140 BPM, A minor: punchy drums, octave bass, lead with echo; breakdowns
// between the full sections.
SongPlan Game();
// "3.xm": game over. Sombre and slow, E minor, dark pads over a heartbeat; even throughout, because
// it resumes wherever it stopped.
SongPlan Lose();
}  // namespace Songs
