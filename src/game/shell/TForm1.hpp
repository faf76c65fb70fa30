#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Core/TComponent.hpp"
#include "game/shell/TGameState.hpp"

class TVeltoScreen;
class TVeltoImageList;
class TVeltoFont;
class TVeltoTimer;
class TVeltoSprite;
class TVeltoBitmapFont;
class TVeltoGUI;
class TVeltoGUIList;
class TVeltoButton;
class TVeltoEdit;
class TVeltoMusic;
class TVeltoSound3D;
class TVeltoInput;
class TLight;
class TMenuScreen;
class TRunningString;
class THyper;
class TEnemySeries;

// The two places of the five menu lights: around the menu pictures, or on a dialog's picture.
enum class TLightLayout { Menu, Dialog };

// The main form: owns every engine component for the whole run and holds the game's per-form state.
// The program creates it with the platform's host, then runs FormCreate and FormShow; from there on
// everything happens in the frame handlers of its two frame timers, one of which is enabled at a time.
// FormDestroy runs once when the program ends, before the form is destroyed.
class TForm1 : public TComponent {
public:
    // The host's application and clock must exist; its graphics make the screen's device.
    explicit TForm1(const THost& host);
    ~TForm1() override;

    void FormCreate();
    void FormShow();
    void FormDestroy();
    // Run the three handlers the way the form library does: an exception ends the handler and goes
    // to the application's exception handler, and the program goes on.
    void DoCreate();
    void DoShow();
    void DoDestroy();

    // The window's key events, with virtual-key codes.
    void FormKeyDown(int key);
    void FormKeyUp(int key);

    // The frame handlers: VeltoTimer1 runs the menu states, GameTimer the states of a running game.
    void VeltoTimer1Timer();
    void GameTimerTimer();

    // Build and tear down the screen of a game state; a state without such a routine does nothing.
    void EnterState(TGameState state);
    void LeaveState(TGameState state);

    // Components, in the order the form creates them.
    std::unique_ptr<TVeltoScreen> VeltoScreen1;
    std::unique_ptr<TVeltoImageList> VeltoImageList1;
    std::unique_ptr<TVeltoFont> VeltoFont1;
    std::unique_ptr<TVeltoTimer> VeltoTimer1;
    std::unique_ptr<TVeltoSprite> VeltoSprite1;
    std::unique_ptr<TVeltoGUI> VeltoGUI1;
    std::unique_ptr<TVeltoBitmapFont> VeltoBitmapFont1;
    // The song list: never played, only updated every menu frame.
    std::unique_ptr<TVeltoMusic> VeltoMusic1;
    std::unique_ptr<TVeltoTimer> GameTimer;
    // Never enabled; kept because the form has always had it.
    std::unique_ptr<TVeltoTimer> AnimTimer;
    std::unique_ptr<TVeltoSound3D> Sound3D;
    std::unique_ptr<TVeltoFont> VeltoFont2;
    // Polled every game frame; the game reads nothing from it.
    std::unique_ptr<TVeltoInput> VeltoInput1;

    // Fields of the form.
    int HelpPage = 0;
    int PrizeSlotCount = 0;
    int StationFirePeriod = 0;
    int MegaStationFirePeriod = 0;
    int IslandCannonTurn = 0;
    int IslandFirePeriod = 0;
    int SeriesBand1 = 0;
    int SeriesBand2 = 0;
    int PlayerHealth = 0;
    // The picture of the current menu, dialog or message screen; the sprite engine owns it.
    TMenuScreen* MenuScreen = nullptr;
    // The five decoration lights of the menus and dialogs, kinds 1 .. 5; owned by the sprite engine.
    std::array<TLight*, 5> Lights{};
    // The scrolling credits line of the menus; owned by the sprite engine.
    TRunningString* RunningString = nullptr;
    // The hyperspace streak of a stage's intro and end, and the running stage's wave director. Sprites
    // owned by the engine; nullptr when none.
    THyper* Hyper = nullptr;
    TEnemySeries* Series = nullptr;
    // The GUI list of the current menu, dialog or name-entry screen and its controls in creation order.
    // The GUI owns them; the screen frees the list when it is left (FreeGUIList), which clears these.
    TVeltoGUIList* GUIList = nullptr;
    TVeltoButton* Button1 = nullptr;
    TVeltoButton* Button2 = nullptr;
    TVeltoButton* Button3 = nullptr;
    TVeltoButton* Button4 = nullptr;
    TVeltoButton* Button5 = nullptr;
    TVeltoButton* Button6 = nullptr;
    TVeltoEdit* EditBox = nullptr;

    // The turning space, the lights, a drifting planet and the credits line behind every menu screen.
    // Leaving the logo makes the planet last; the way back from a game makes it before the credits.
    void BuildMenuBackground(bool leavingLogo = false);
    // Moves and scales the five lights into a layout.
    void ArrangeLights(TLightLayout layout);

private:
    void ConnectWindow();
    // Loads a music module on first use and starts it where it stopped.
    void PlayMusic(const std::string& name);
    void StopMusic(const std::string& name);
    // Clear, begin the scene, draw every sprite, end the scene (which presents).
    void DrawEngineFrame();
    void KillAllSprites();

    // Menu drawing shared by the menu screens: clear, the sprites, "mainback" and the lights; and the
    // common ending: the credits line, the cursor, the end of the scene.
    void DrawMenuBackground();
    void DrawMenuEnding();
    void DrawLights();
    void DrawCredits();
    void DrawCursor();

    // A new GUIList for the screen being built, and its end with the controls it holds.
    void CreateGUIList();
    void FreeGUIList();
    // What leaving a menu screen tears down: the GUI list, the cursor and the screen's picture.
    void TearDownMenuScreen();
    // Kills the help pages' prizes ("priz") and frees them.
    void KillHelpPrizes();

    void EnterMainMenu();
    void LeaveMainMenu();
    void MainMenuFrame();
    void NewGameClick();
    void OptionsClick();
    void HighScoresClick();
    void HelpClick();
    void VisitClick();
    void ExitClick();

    // Help pages (state 5).
    void HelpBackClick();
    void HelpNextClick();
    void HelpPrevClick();
    void ShowHelpPage(int page);
    void CreateHelpPrizes();

    // High scores (state 7).
    void ClearScoresClick();
    void WorldScoresClick();
    void ScoresBackClick();

    // Options (state 6).
    void ScreenModeClick();
    void MusicClick();
    void SoundClick();
    void ApplyClick();
    void CancelClick();
    void RestoreOptions();

    // The question dialogs (states 0, 8 and 9): their make-up, the picture's drop-in and their buttons.
    // The yes and no buttons of a question, hidden until its picture has dropped in; Button1 is the
    // first of them. In the in-game question "no" comes first, elsewhere "yes".
    void BuildQuestionButtons(bool yesFirst, void (TForm1::*yes)(), void (TForm1::*no)());
    // One frame of the drop-in, while StateTicks is 0 .. 199.
    void DropInQuestion();
    void ResumeClick();
    void QuitGameClick();
    void ClearYesClick();
    void ClearNoClick();
    void ExitYesClick();
    void ExitNoClick();

    void EnterLogo();
    void LeaveLogo();
    void LogoFrame();

    // Play (state 12) and the in-game leave dialog (state 0), which freezes play behind it.
    void EnterPlay();
    void LeavePlay();
    void PlayFrame();
    void EnterLeaveGameDialog();
    void LeaveLeaveGameDialog();
    void LeaveGameDialogFrame();

    void EnterHelp();
    void LeaveHelp();
    void HelpFrame();
    void EnterOptions();
    void LeaveOptions();
    void OptionsFrame();
    void EnterHighScores();
    void LeaveHighScores();
    void HighScoresFrame();
    void EnterClearScoresDialog();
    void LeaveClearScoresDialog();
    void ClearScoresDialogFrame();
    void EnterExitDialog();
    void LeaveExitDialog();
    void ExitDialogFrame();
    void EnterGameOver();
    void LeaveGameOver();
    void GameOverFrame();
    // The stage intro has no leave routine.
    void EnterStageIntro();
    void StageIntroFrame();
    void EnterStageComplete();
    void LeaveStageComplete();
    void StageCompleteFrame();
};
