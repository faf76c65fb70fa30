/*
 * Drives the form's two timers and its state changes. The menu timer updates music while it is on,
 * moves all sprites, runs the current menu state's frame and steps Game.MenuTicks. The game timer
 * polls input and runs the current play state's frame. EnterState and LeaveState map each
 * TGameState to its enter or leave routine; ReturnFromGameOver, for one, leaves the old states
 * before entering the new one.
 */
#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoInput/TVeltoInput.hpp"
#include "engine/VeltoMusic/TVeltoMusic.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The menu frame: steps common to every menu state, around the frame of the current state.
void TForm1::VeltoTimer1Timer() {
    if (Game.MusicOn)
        VeltoMusic1->Update();
    VeltoSprite1->MoveAll(0.00001f);
    // Play states fall to default here and get only the common steps.
    switch (Game.GameState) {
        case TGameState::Logo:
            LogoFrame();
            break;
        case TGameState::MainMenu:
            MainMenuFrame();
            break;
        case TGameState::Help:
            HelpFrame();
            break;
        case TGameState::Options:
            OptionsFrame();
            break;
        case TGameState::HighScores:
            HighScoresFrame();
            break;
        case TGameState::ClearScoresDialog:
            ClearScoresDialogFrame();
            break;
        case TGameState::ExitDialog:
            ExitDialogFrame();
            break;
        default:
            break;
    }
    // MenuTicks runs 0 .. 10: at 10 it becomes 11, which is over 10, so it resets to 0. Each value
    // therefore repeats every 11 menu frames.
    Game.MenuTicks = Game.MenuTicks + 1;
    if (Game.MenuTicks > 10)
        Game.MenuTicks = 0;
}

// The game frame: the states of a running game.
void TForm1::GameTimerTimer() {
    // The input devices are polled every game frame, though the game reads none of their states.
    VeltoInput1->Poll();
    // Menu states fall to default, so a game-timer tick during a menu state only polls input.
    switch (Game.GameState) {
        case TGameState::Play:
            PlayFrame();
            break;
        case TGameState::LeaveDialog:
            LeaveGameDialogFrame();
            break;
        case TGameState::GameOver:
            GameOverFrame();
            break;
        case TGameState::StageIntro:
            StageIntroFrame();
            break;
        case TGameState::StageComplete:
            StageCompleteFrame();
            break;
        default:
            break;
    }
}

void TForm1::EnterState(TGameState state) {
    // Each enumerator has its own routine here; there is no default case.
    switch (state) {
        case TGameState::LeaveDialog:
            EnterLeaveGameDialog();
            break;
        case TGameState::Logo:
            EnterLogo();
            break;
        case TGameState::MainMenu:
            EnterMainMenu();
            break;
        case TGameState::Help:
            EnterHelp();
            break;
        case TGameState::Options:
            EnterOptions();
            break;
        case TGameState::HighScores:
            EnterHighScores();
            break;
        case TGameState::ClearScoresDialog:
            EnterClearScoresDialog();
            break;
        case TGameState::ExitDialog:
            EnterExitDialog();
            break;
        case TGameState::Play:
            EnterPlay();
            break;
        case TGameState::GameOver:
            EnterGameOver();
            break;
        case TGameState::StageIntro:
            EnterStageIntro();
            break;
        case TGameState::StageComplete:
            EnterStageComplete();
            break;
    }
}

void TForm1::LeaveState(TGameState state) {
    // A leave routine frees what the matching enter routine built; LeaveGameOver, for example,
    // kills the menu screen, lights and cursor that EnterGameOver created.
    switch (state) {
        case TGameState::LeaveDialog:
            LeaveLeaveGameDialog();
            break;
        case TGameState::Logo:
            LeaveLogo();
            break;
        case TGameState::MainMenu:
            LeaveMainMenu();
            break;
        case TGameState::Help:
            LeaveHelp();
            break;
        case TGameState::Options:
            LeaveOptions();
            break;
        case TGameState::HighScores:
            LeaveHighScores();
            break;
        case TGameState::ClearScoresDialog:
            LeaveClearScoresDialog();
            break;
        case TGameState::ExitDialog:
            LeaveExitDialog();
            break;
        case TGameState::Play:
            LeavePlay();
            break;
        case TGameState::GameOver:
            LeaveGameOver();
            break;
        case TGameState::StageComplete:
            LeaveStageComplete();
            break;
        // The stage intro has no leave routine.
        case TGameState::StageIntro:
            break;
    }
}
