#include "game/shell/GameGlobals.hpp"

TForm1* Form1 = nullptr;

uint8_t GameState;
int StateTicks;
int MenuTicks;

bool FullScreen;
bool FullScreenApplied;
bool MusicOn;
bool SoundOn;
std::string PlayerInfo;
std::string PlayerName;
bool OptSoundOn;
bool OptMusicOn;
bool OptFullScreen;
std::string OptPlayerInfo;
std::array<THighScore, 10> HighScores;

int Score;
int Lives;
int Stage;

std::array<bool, VK::TableSize> KeyPressed;
std::array<bool, VK::TableSize> KeyHeld;

TIslandState Island;
int CometsReleased;
int WeaponLevel;
bool ShieldOn;
double ShieldTime;
bool Blinking;
int FireCooldown;
bool FireSide;
bool GameOverIntro;
bool NameEntryActive;
int CaretTicks;
int PrizeSlotIndex;

void ResetGameGlobals() {
    GameState = 2;
    StateTicks = 0;
    MenuTicks = 0;
    FullScreen = false;
    FullScreenApplied = false;
    MusicOn = true;
    SoundOn = true;
    PlayerInfo.clear();
    PlayerName.clear();
    OptSoundOn = OptMusicOn = OptFullScreen = false;
    OptPlayerInfo.clear();
    for (int i = 0; i < 10; ++i) {
        HighScores[static_cast<size_t>(i)] = {std::to_string(i + 1), "Anonymous", std::to_string(1000 - 100 * i)};
    }
    Score = 0;
    Lives = 0;
    Stage = 3;
    KeyPressed.fill(false);
    KeyHeld.fill(false);
    Island = {};
    CometsReleased = 0;
    WeaponLevel = 0;
    ShieldOn = false;
    ShieldTime = 0;
    Blinking = false;
    FireCooldown = 0;
    FireSide = false;
    GameOverIntro = false;
    NameEntryActive = false;
    CaretTicks = 0;
    PrizeSlotIndex = 0;
}
