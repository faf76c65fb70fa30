#pragma once

#include <array>
#include <exception>
#include <memory>
#include <set>
#include <string>

#include "engine/Core/TComponent.hpp"
#include "game/enemies/TShipParams.hpp"
#include "game/player/TPrizeSlot.hpp"
#include "game/shell/SettingsFile.hpp"
#include "game/shell/SettingsStore.hpp"
#include "game/shell/TGameState.hpp"
#include "game/stage/TStageProgress.hpp"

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
class TPlayFeedback;
class TGameRecording;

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
    // Hit, loss, points and prize cues over the play picture, and the face of their popups; not
    // listening in the classic look.
    std::unique_ptr<TPlayFeedback> Feedback;
    std::unique_ptr<TVeltoFont> PopupFont;
    // Records every game from NewGame to game over as a replay (src/game/replay); counts the game
    // timer's steps.
    std::unique_ptr<TGameRecording> Recording;

    // Fields of the form.
    int HelpPage = 0;
    // The HUD icons of collected timed prizes: slots 0 .. PrizeSlotCount - 1 are used.
    std::array<TPrizeSlot, 4> PrizeSlots{};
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
    // Movement parameters of the formation being sent, by slot (only 0 .. 4 are used). Kept from
    // formation to formation and from game to game for the whole run.
    std::array<TShipParams, 11> ShipParams{};
    // What the running stage's ship reports to: the stations, the stage's end and the lives.
    TStageProgress StageProgress{*this};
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
    // Makes the five lights, kinds 1 .. 5, in the menu layout; KillLights ends them (FreeDead frees).
    void CreateLights();
    void KillLights();
    // Moves and scales the five lights into a layout.
    void ArrangeLights(TLightLayout layout);

    // The life of a game. NewGame is the main menu's start button: from the main menu to the first
    // stage's intro. GameOverToMenu and GameOverSendScore are the No and Yes buttons of the game-over
    // question: the score goes into the local table (Yes also sends it to the score server), then
    // the high-score screen opens if it made the table, else the main menu. QuitToMenu is the Yes
    // button of the in-game leave dialog: back to the main menu without entering the score.
    void NewGame();
    void GameOverToMenu();
    void GameOverSendScore();
    void QuitToMenu();

    // The player's settings file ("Config.cfg").
    TSettingsStore Settings{ConfigFileName};
    // Writes the settings file (SaveConfig). A failure is said on standard error and, the first time
    // in a run, in a message box naming the file and the reason; the game goes on.
    void SaveSettings();
    // Writes what changed since the file was read or written (TSettingsStore::SaveChanges): after a
    // new high score, with a failure told as SaveSettings does, and on the way out of the program,
    // where a failure goes to standard error alone.
    void SaveSettingChanges(bool atExit);
    // Full screen or a window for this run (the command line), leaving the saved choice as it is:
    // only the options screen changes that.
    void UseScreenModeForThisRun(bool fullScreen);
    // The classic look: play shows only what the rules draw, without the hit, loss, points and prize
    // cues. No rule depends on the choice.
    void UseClassicLook(bool classic);
    bool ClassicLook() const { return m_classicLook; }

    // A sound or module file that could not be loaded is reported once (on standard error and
    // through the application's exception handler, a box in the window) and plays as silence from
    // then on, for every sound made of it, so a missing file never stops a screen nor repeats its
    // error every frame.
    bool AudioSilenced(const std::string& fileName) const { return m_silencedAudio.count(fileName) != 0; }
    void ReportAudioFailure(const std::string& fileName, const std::exception& error);

private:
    // A failed save: a line on standard error, and the first time in a run a box when asked for.
    void TellSaveFailure(const std::string& message, bool showBox);
    bool m_saveFailureShown = false;
    std::set<std::string> m_silencedAudio;
    bool m_classicLook = false;

    void ConnectWindow();
    // Loads a music module on first use and starts it where it stopped.
    void PlayMusic(const std::string& name);
    void StopMusic(const std::string& name);
    // Stops one module and starts another, only while music is on.
    void SwitchMusic(const std::string& stop, const std::string& start);
    // The "loading" picture alone on the screen, left there while a picture file loads.
    void ShowLoading();
    // Swaps the image list's picture file ("Data\\data.oil" for the menus, "Data\\data1.oil" for a
    // game) behind the loading picture and builds its textures.
    void SwitchPictureFile(const std::string& fileName);
    // What the two game-over buttons share after their music and sound: from the game-over screen
    // through the local high-score table to the high-score screen or the main menu.
    void ReturnFromGameOver();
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
    // The game-over screen's GUI: the name entry, then the question whether to send the score
    // (GameOverQuestion.cpp). Build: the hidden Yes and No buttons and the hidden name edit box
    // showing PlayerName. Open: when the score picture has settled, shows the edit box, gives it the
    // focus and sets NameEntryActive. Step: one frame of the name entry (caret, Backspace, Enter),
    // while NameEntryActive. Free: the screen's GUI list.
    void BuildGameOverQuestion();
    void OpenGameOverQuestion();
    void GameOverQuestionStep();
    void FreeGameOverQuestion();
    // The stage intro has no leave routine.
    void EnterStageIntro();
    void StageIntroFrame();
    void EnterStageComplete();
    void LeaveStageComplete();
    void StageCompleteFrame();
};
