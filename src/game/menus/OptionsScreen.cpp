#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/menus/MenuControls.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/SettingsFile.hpp"
#include "game/shell/TForm1.hpp"

// State 6, the options: full screen, music and sound switches and the free text sent with scores.
// Music and sound act at once; the screen mode changes when the screen is left with Apply; Cancel and
// Escape put everything back as it was when the screen opened.

namespace {

// A switch shows its value by its tile: 0 for on, 1 for off.
int SwitchTile(bool on) {
    return on ? 0 : 1;
}

std::string WithoutPadding(std::string text) {
    while (!text.empty() && text.back() == '%')
        text.pop_back();
    return text;
}

}  // namespace

void TForm1::EnterOptions() {
    Game.KeyPressed.fill(false);
    Game.GameState = TGameState::Options;
    CreateGUIList();
    auto click = [this](void (TForm1::*handler)()) {
        return [this, handler](TVeltoGUIComponent&) { (this->*handler)(); };
    };
    // The switches have one look each, the tile of their value; "" gives them none until ShowTile.
    auto addSwitch = [&](const char* name, const char* image, bool on, int x, int y,
                         void (TForm1::*handler)()) {
        TVeltoButton& button = AddMenuButton(*GUIList, "", x, y, click(handler));
        button.Name = name;
        ShowTile(button, image, SwitchTile(on));
        return &button;
    };
    Button1 = &AddMenuButton(*GUIList, "b_apply", 94, 600, click(&TForm1::ApplyClick));
    Button1->Name = "0";
    Button5 = &AddMenuButton(*GUIList, "b_cancel", 345, 600, click(&TForm1::CancelClick));
    Button5->Name = "0";
    Button2 = addSwitch("1", "b_scrmode", Game.FullScreen, 440, 230, &TForm1::ScreenModeClick);
    Button3 = addSwitch("2", "b_on", Game.MusicOn, 530, 293, &TForm1::MusicClick);
    Button4 = addSwitch("3", "b_on", Game.SoundOn, 530, 356, &TForm1::SoundClick);

    // The edit box takes its white text colour from the font it is made with.
    VeltoBitmapFont1->CreateFromSystemFont("DS Crystal", TVeltoBitmapFont::DefaultCharacters(), 20, 0);
    VeltoBitmapFont1->SetRed(255);
    VeltoBitmapFont1->SetGreen(255);
    VeltoBitmapFont1->SetBlue(255);
    EditBox = &GUIList->Add<TVeltoEdit>();
    EditBox->Name = "Edit";
    ShowTile(*EditBox, "Edit", 0);
    EditBox->SetX(451);
    EditBox->SetY(417);
    EditBox->MaxLength = 12;
    EditBox->TextMargin = 3;
    // Until the caret first blinks.
    EditBox->CursorText = ".";
    EditBox->Text = WithoutPadding(Game.PlayerInfo);

    MenuScreen = new TMenuScreen(*VeltoSprite1, 70, 60, 20, "scr_opt", "scrOptions", 255, true);
    Game.StateTicks = 0;
    Game.OptSoundOn = Game.SoundOn;
    Game.OptMusicOn = Game.MusicOn;
    Game.OptFullScreen = Game.FullScreen;
    Game.OptPlayerInfo = Game.PlayerInfo;
    Game.Cursor = new TCursor(*VeltoSprite1);
}

// The file gets the values as they stand now, before Cancel or Escape puts them back.
void TForm1::LeaveOptions() {
    if (EditBox) {
        Game.PlayerInfo = EditBox->Text;
        EditBox->KillFocus();
    }
    SaveConfig();
    TearDownMenuScreen();
}

void TForm1::OptionsFrame() {
    if (Game.StateTicks < 200) {
        for (TVeltoButton* button : {Button1, Button5}) {
            if (button)
                SlideUp(*button, 508, 10);
        }
        Game.StateTicks = Game.StateTicks + 1;
    }
    if (EditBox)
        StepCaret(*EditBox, Game.CaretTicks);
    // The caret stands past the end, where the edit box's own Backspace finds nothing to remove.
    if (Game.KeyPressed[VK::Back]) {
        Game.KeyPressed[VK::Back] = false;
        if (EditBox)
            CutLastCharacter(*EditBox);
    }
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        LeaveState(TGameState::Options);
        RestoreOptions();
        EnterState(TGameState::MainMenu);
        return;
    }
    DrawMenuBackground();
    if (MenuScreen)
        MenuScreen->Draw();
    VeltoGUI1->Paint();
    DrawMenuEnding();
}

void TForm1::ScreenModeClick() {
    Game.FullScreen = !Game.FullScreen;
    PlayGameSound("check");
    if (Button2)
        ShowTile(*Button2, "b_scrmode", SwitchTile(Game.FullScreen));
}

void TForm1::MusicClick() {
    Game.MusicOn = !Game.MusicOn;
    if (Game.MusicOn)
        PlayMusic("menumusic");
    else
        StopMusic("menumusic");
    PlayGameSound("check");
    if (Button3)
        ShowTile(*Button3, "b_on", SwitchTile(Game.MusicOn));
}

// Switched off, the click is already silent; switched on, it sounds.
void TForm1::SoundClick() {
    Game.SoundOn = !Game.SoundOn;
    if (Game.SoundOn)
        PlayGameSound("check");
    if (Button4)
        ShowTile(*Button4, "b_on", SwitchTile(Game.SoundOn));
}

void TForm1::ApplyClick() {
    LeaveState(TGameState::Options);
    if (Game.FullScreenApplied != Game.FullScreen)
        VeltoScreen1->ToggleFullScreen();
    PlayGameSound("check");
    EnterState(TGameState::MainMenu);
    Game.FullScreenApplied = Game.FullScreen;
    Game.OptSoundOn = Game.SoundOn;
    Game.OptMusicOn = Game.MusicOn;
    Game.OptFullScreen = Game.FullScreen;
    Game.OptPlayerInfo = Game.PlayerInfo;
}

void TForm1::CancelClick() {
    LeaveState(TGameState::Options);
    PlayGameSound("check");
    EnterState(TGameState::MainMenu);
    RestoreOptions();
}

// After Cancel or Escape: every option as it was when the screen opened, the music started or stopped
// to match.
void TForm1::RestoreOptions() {
    Game.FullScreen = Game.FullScreenApplied;
    Game.SoundOn = Game.OptSoundOn;
    if (Game.OptMusicOn != Game.MusicOn) {
        if (!Game.OptMusicOn)
            StopMusic("menumusic");
        else
            PlayMusic("menumusic");
    }
    Game.MusicOn = Game.OptMusicOn;
    Game.FullScreenApplied = Game.OptFullScreen;
    Game.PlayerInfo = Game.OptPlayerInfo;
}
