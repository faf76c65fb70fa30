#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "TInputScript.hpp"

class TPlayer;
class TSprite;
class TVeltoSprite;

// The keys the pilot wants held in one frame: -1 left / up, +1 right / down, 0 neither.
struct TAutopilotKeys {
    int Horizontal = 0;
    int Vertical = 0;
    bool Fire = false;

    bool operator==(const TAutopilotKeys&) const = default;
};

// A simple pilot for soak and test runs. Each play frame it looks at the sprites, guesses where each
// will be over the next second from how it moved since the last frame, and picks the key combination
// whose path keeps the ship clear of everything that can hurt it and closest to a prize (or, with
// none about, under an enemy ship or at a wandering spot of its own). Fire is held all the time.
//
// It only presses keys: its output is key events for the driver to deliver like scripted ones, so the
// game's own rules move the ship. Its randomness is its own generator, never the game's Random, so the
// same game seed and pilot seed replay the same run.
class TAutopilot {
public:
    explicit TAutopilot(uint64_t seed);

    // The key downs and ups that take the held keys to this frame's choice. Outside play (no ship, or
    // the game not in its play state) every held key is released.
    std::vector<TScriptEvent> Steer(const TVeltoSprite& sprites, const TPlayer* ship, bool playing);
    // This frame's choice for ship among sprites; remembers the sprites' positions for the next call.
    TAutopilotKeys Decide(const TVeltoSprite& sprites, const TPlayer& ship);

    const TAutopilotKeys& Held() const { return m_held; }

private:
    struct TSeen {
        const std::type_info* Type = nullptr;
        float X = 0, Y = 0;
        int Width = 0, Height = 0;
    };
    uint64_t NextRandom();
    // The sprite of the last decision most likely to be now (same class and size, closest after the
    // world's shift); nullptr when none is near enough.
    const TSeen* Nearest(const TSeen& now, float shift) const;

    uint64_t m_random;
    TAutopilotKeys m_held;
    // The sprites of the last decision, to tell each one's own movement per frame.
    std::vector<TSeen> m_seen;
    // The pilot's own idle target: a TravelX it drifts to while nothing else calls, and for how long.
    float m_wanderTravel = 0;
    int m_wanderFrames = 0;
};
