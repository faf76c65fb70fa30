#pragma once

#include <array>
#include <cassert>
#include <string>

#include "engine/Core/VirtualKeys.hpp"
#include "game/shell/TGameState.hpp"

class TForm1;
class TCursor;
class TPlayer;
class TBlood;
class TLastWall;
class TStation;
class TMegaStation;
class TIslandBack;
class TIslandRound;
class TIslandPushka;

struct THighScore {
    std::string Place;
    std::string Name;
    std::string Score;

    bool operator==(const THighScore&) const = default;
};

// The current island group; the play state steps its volley counter. The sprites belong to the
// engine: a cannon reference is valid while its flag is set, and the plate and cannons clear their own
// references when they are freed.
struct TIslandState {
    TIslandPushka* Cannon1 = nullptr;
    TIslandPushka* Cannon2 = nullptr;
    TIslandPushka* Cannon3 = nullptr;
    // The cannon of that number exists and is intact.
    bool CannonAlive1 = false;
    bool CannonAlive2 = false;
    bool CannonAlive3 = false;
    TIslandBack* Back = nullptr;
    TIslandRound* Centre = nullptr;
    // An island is on the field; no other is built while set.
    bool Active = false;
    // Frames since the last volley.
    int FireCounter = 0;

    // The cannon and its flag by number, 1 .. 3.
    TIslandPushka*& Cannon(int index) {
        assert(index >= 1 && index <= 3);
        return index == 1 ? Cannon1 : index == 2 ? Cannon2 : Cannon3;
    }
    bool& CannonAlive(int index) {
        assert(index >= 1 && index <= 3);
        return index == 1 ? CannonAlive1 : index == 2 ? CannonAlive2 : CannonAlive3;
    }
};

// The game's shared state: what every screen and game object reads and writes, in one place. The
// member initialisers are the values a fresh program starts with; the main form puts them back when it
// is created. Reached everywhere as `Game`.
struct TGameGlobals {
    // The main form, set while it exists.
    TForm1* Form1 = nullptr;

    TGameState GameState = TGameState::Logo;
    // Frame counter of the current state; states reset and count it.
    int StateTicks = 0;
    // Stepped at the end of every menu frame, wrapping from 11 to 0; the stage intro's frame counter.
    int MenuTicks = 0;

    // Settings; the Opt copies are taken on entering Options and put back by Cancel.
    bool FullScreen = false;
    // The screen mode in effect (true = full screen).
    bool FullScreenApplied = false;
    bool MusicOn = true;
    // Every sound effect of the game plays only while this is set.
    bool SoundOn = true;
    // The Options screen's free text, sent with a score report.
    std::string PlayerInfo;
    // The name typed on the game-over screen.
    std::string PlayerName;
    bool OptSoundOn = false;
    bool OptMusicOn = false;
    bool OptFullScreen = false;
    std::string OptPlayerInfo;
    std::array<THighScore, 10> HighScores = DefaultHighScores();

    int Score = 0;
    int Lives = 0;
    // Stage number from 1; 3 until the main menu first opens and sets it to 1.
    int Stage = 3;

    // Indexed by virtual-key code. KeyHeld: down now. KeyPressed: released and not yet consumed.
    std::array<bool, VK::TableSize> KeyPressed{};
    std::array<bool, VK::TableSize> KeyHeld{};

    // The running stage's objects, owned by the sprite engine; nullptr outside a game. The ship and
    // its health bar; the wall below the screen that retires ground objects; the last station and
    // mega station created.
    TPlayer* Player = nullptr;
    TBlood* HealthBar = nullptr;
    TLastWall* LastWall = nullptr;
    TStation* CurrentStation = nullptr;
    TMegaStation* CurrentMegaStation = nullptr;

    TIslandState Island;
    // Size of the ground stream's opening row. A stage parameter that grows from stage to stage, so it
    // lives here rather than with the ship, which is made anew for every stage.
    int MeteorCount = 0;
    int CometsReleased = 0;
    int WeaponLevel = 0;
    bool ShieldOn = false;
    double ShieldTime = 0;
    // The ship blinks and cannot be hurt.
    bool Blinking = false;
    // Frames since the ship's last shot.
    int FireCooldown = 0;
    // Which muzzle fires next.
    bool FireSide = false;
    // Phases of the game-over screen.
    bool GameOverIntro = false;
    bool NameEntryActive = false;
    // Blink counter of an edit box's caret.
    int CaretTicks = 0;
    // Result of the prize-slot search; -1 = none.
    int PrizeSlotIndex = 0;
    // The mouse pointer of the current menu or dialog screen; owned by the sprite engine.
    TCursor* Cursor = nullptr;

    // "Anonymous" ten times, 1000 down to 100.
    static std::array<THighScore, 10> DefaultHighScores();
};

extern TGameGlobals Game;
