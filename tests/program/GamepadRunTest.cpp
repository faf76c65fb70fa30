#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "TDesktopProgram.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/TestGameFolder.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/shell/GameGlobals.hpp"
#include "platform/sdl/TSdlVirtualGamepad.hpp"

// The real desktop program (SDL window on a display, the desktop graphics, the SDL input system) in
// this process, played with SDL's virtual gamepad alone: no key or mouse event is made by the test.
// The script runs on a system timer of the program's own message loop and reads the game's shared
// state between frames.

namespace {

using B = TSdlVirtualGamepad::TButton;

// How far the script got, and what it saw on the way.
struct TPadRun {
    enum class TPhase { Logo, PointAtStart, ReleaseClick, WaitForPlay, Fly, Fire, Leave, Done };
    TPhase Phase = TPhase::Logo;
    bool PointerOnStart = false;
    bool Played = false;
    float ShipStartX = 0;
    float ShipX = 0;
    int ShotsSeen = 0;
    bool LeaveQuestion = false;
    int Ticks = 0;
};

const char* PhaseName(TPadRun::TPhase phase) {
    using P = TPadRun::TPhase;
    switch (phase) {
        case P::Logo:
            return "waiting for the main menu";
        case P::PointAtStart:
            return "pointing at the start button";
        case P::ReleaseClick:
            return "clicking the start button";
        case P::WaitForPlay:
            return "waiting for the game to start";
        case P::Fly:
            return "flying right";
        case P::Fire:
            return "firing";
        case P::Leave:
            return "asking to leave";
        case P::Done:
            return "done";
    }
    return "?";
}

int PlayerShots(TForm1& form) {
    return static_cast<int>(
        std::count_if(form.VeltoSprite1->SpriteList().begin(), form.VeltoSprite1->SpriteList().end(),
                      [](TSprite* sprite) { return dynamic_cast<TPlayerPula*>(sprite) && !sprite->Dead(); }));
}

// One step of the script, every 20 ms of the message loop.
void Step(TDesktopProgram& program, TSdlVirtualGamepad& pad, TPadRun& run) {
    using P = TPadRun::TPhase;
    ++run.Ticks;
    switch (run.Phase) {
        case P::Logo:
            // The logo's 500 frames are no business of the pad: skip to their end.
            if (Game.GameState == TGameState::Logo && Game.StateTicks < 499)
                Game.StateTicks = 499;
            // The buttons slide in over the first 80 frames of the menu.
            if (Game.GameState == TGameState::MainMenu && Game.StateTicks > 80)
                run.Phase = P::PointAtStart;
            break;
        case P::PointAtStart: {
            const TVeltoButton& start = *program.Form().Button1;
            int x = 0, y = 0;
            program.App().MainWindow().CursorPos(x, y);
            // Well inside the button, so that the pointer can come to rest there between two looks.
            const int margin = 10;
            const int dx = x < start.X + margin ? 1 : x > start.X + start.Width - margin ? -1 : 0;
            const int dy = y < start.Y + margin ? 1 : y > start.Y + start.Height - margin ? -1 : 0;
            // Across with the stick, up and down with the d-pad.
            pad.SetLeftStick(dx * 16000, 0);
            pad.SetButton(B::Down, dy > 0);
            pad.SetButton(B::Up, dy < 0);
            if (dx == 0 && dy == 0) {
                run.PointerOnStart = true;
                pad.SetButton(B::A, true);
                run.Phase = P::ReleaseClick;
            }
            break;
        }
        case P::ReleaseClick:
            pad.SetButton(B::A, false);
            run.Phase = P::WaitForPlay;
            break;
        case P::WaitForPlay:
            if (Game.GameState == TGameState::Play && Game.Player) {
                run.Played = true;
                run.ShipStartX = run.ShipX = Game.Player->X();
                pad.SetLeftStick(32767, 0);
                run.Phase = P::Fly;
            }
            break;
        case P::Fly:
            run.ShipX = Game.Player ? Game.Player->X() : run.ShipX;
            if (run.ShipX - run.ShipStartX > 20) {
                pad.SetLeftStick(0, 0);
                pad.SetButton(B::A, true);
                run.Phase = P::Fire;
            }
            break;
        case P::Fire:
            run.ShotsSeen = std::max(run.ShotsSeen, PlayerShots(program.Form()));
            if (run.ShotsSeen > 0) {
                pad.SetButton(B::A, false);
                pad.SetButton(B::Start, true);
                run.Phase = P::Leave;
            }
            break;
        case P::Leave:
            pad.SetButton(B::Start, false);
            if (Game.GameState == TGameState::LeaveDialog) {
                run.LeaveQuestion = true;
                run.Phase = P::Done;
                program.App().Terminate();
            }
            break;
        case P::Done:
            break;
    }
}

}  // namespace

TEST(ProgramGamepad, ThePadAloneStartsAGameFliesFiresAndAsksToLeave) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TestGameFolder folder;
    // No sound card is needed: the program goes on silently when none opens.
    setenv("SDL_AUDIODRIVER", "dsp", 1);
    setenv("AUDIODEV", "/nonexistent", 1);
    std::unique_ptr<TDesktopProgram> program;
    try {
        program = std::make_unique<TDesktopProgram>();
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "SDL cannot start here: " << error.what();
    }
    if (!program->Input().ControllersReady())
        GTEST_SKIP() << "no game-controller subsystem here";
    // Declared after the program, so it is detached before the input system ends.
    TSdlVirtualGamepad pad;

    TPadRun run;
    const auto started = std::chrono::steady_clock::now();
    program->App().SetTimer(20, [&] {
        Step(*program, pad, run);
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(60))
            program->App().Terminate();
    });
    program->Run();

    EXPECT_EQ(run.Phase, TPadRun::TPhase::Done) << "stopped " << PhaseName(run.Phase);
    EXPECT_TRUE(run.PointerOnStart);
    EXPECT_TRUE(run.Played);
    EXPECT_GT(run.ShipX, run.ShipStartX + 20) << "the ship did not fly right";
    EXPECT_GT(run.ShotsSeen, 0);
    EXPECT_TRUE(run.LeaveQuestion);
}
