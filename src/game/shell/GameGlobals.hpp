#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Core/VirtualKeys.hpp"

class TForm1;

// The shared game state: the unit's global variables that every part of the game reads and writes.
// ResetGameGlobals puts back the values a fresh program starts with.

struct THighScore {
    std::string Place;
    std::string Name;
    std::string Score;
};

// The current island group; the play state steps its volley counter.
struct TIslandState {
    bool Active = false;
    int FireCounter = 0;
};

extern TForm1* Form1;

extern uint8_t GameState;
extern int StateTicks;
extern int MenuTicks;

extern bool FullScreen;
extern bool FullScreenApplied;
extern bool MusicOn;
extern bool SoundOn;
extern std::string PlayerInfo;
extern std::string PlayerName;
extern bool OptSoundOn;
extern bool OptMusicOn;
extern bool OptFullScreen;
extern std::string OptPlayerInfo;
extern std::array<THighScore, 10> HighScores;

extern int Score;
extern int Lives;
extern int Stage;

// Indexed by virtual-key code. KeyHeld: down now. KeyPressed: released and not yet consumed.
extern std::array<bool, VK::TableSize> KeyPressed;
extern std::array<bool, VK::TableSize> KeyHeld;

extern TIslandState Island;
extern int CometsReleased;
extern int WeaponLevel;
extern bool ShieldOn;
extern double ShieldTime;
extern bool Blinking;
extern int FireCooldown;
extern bool FireSide;
extern bool GameOverIntro;
extern bool NameEntryActive;
extern int CaretTicks;
extern int PrizeSlotIndex;

void ResetGameGlobals();
