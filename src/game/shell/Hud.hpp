#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/TextFit.hpp"

struct TPrizeSlot;

// The play state's text on top of the scene, drawn inside its scene with VeltoFont1 as the play
// state's entry selected it (the routines do not change the font), each text on a dark rim. DrawPrizeCounters
// first: the time left under each collected prize's icon; then DrawHUD: the stage, score and lives captions
// and the health bar's label. Both need Game.Form1; the counters also need Game.Player.
void DrawPrizeCounters();
void DrawHUD();

// A text and its top-left corner on the screen.
struct THudText {
    std::string Text;
    int X = 0;
    int Y = 0;

    bool operator==(const THudText&) const = default;
};

// The four captions in drawing order: stage (centred on x 745), score (centred on x 400), lives and
// the health label. Centring halves the width truncating.
std::vector<THudText> HudCaptions(int stage, int score, int lives, const TTextWidth& width);

// The counter under a slot's icon: tenths of the weapon's (kind 1) or the shield's (kind 2) time left,
// rounded halves to even and then truncated ("8" for 79.96), centred under the icon's middle. None for
// another kind. The slot's icon must exist.
std::optional<THudText> PrizeCounter(const TPrizeSlot& slot, double weaponTime, double shieldTime,
                                     const TTextWidth& width);
