// Soak of whole games: the autopilot plays the real game without drawing (the headless driver's
// --render none) for a long stretch, a new game starting whenever one ends, and the figures a long
// session would worry about are printed: frames per second and resident memory at the start, every
// ten minutes of play and at the end. Figures only: nothing here passes or fails on a number.
//
// Usage: bench_soak [frames, default 432000 = an hour at 120 fps] [seed, default 1] [game folder]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "THeadlessRun.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

constexpr int kFramesPerSecond = 120;
constexpr long kReportEvery = 10L * 60 * kFramesPerSecond;

// Resident memory of this process in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Takes the game from the menus into a new game at stage 1, as the main menu's start button does.
void StartGame(TForm1& form) {
    Game.Stage = 1;
    form.NewGame();
}

// Moves the game on where it waits for a person: the game-over question is answered No, the
// high-score table left, the main menu's start pressed. Returns whether a new game started.
bool AnswerTheMenus(TForm1& form) {
    switch (Game.GameState) {
        case TGameState::GameOver:
            if (Game.NameEntryActive && !Game.GameOverIntro)
                form.GameOverToMenu();
            return false;
        case TGameState::HighScores:
            form.LeaveState(TGameState::HighScores);
            form.EnterState(TGameState::MainMenu);
            return false;
        case TGameState::MainMenu:
            StartGame(form);
            return true;
        default:
            return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::max(1L, std::atol(argv[1])) : 432000L;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::filesystem::current_path(argc > 3 ? argv[3] : ZARNIX_RUNTIME_DIR);

    THeadlessOptions options;
    options.Seed = seed;
    options.Render = false;
    options.Autopilot = true;
    THeadlessRun run(std::move(options));
    run.Start();
    run.Form().LeaveState(TGameState::Logo);
    run.Form().EnterState(TGameState::MainMenu);
    StartGame(run.Form());
    const double startMegabytes = ResidentMegabytes();
    std::printf("start: resident %.1f MB\n", startMegabytes);

    int games = 1;
    int bestStage = 1;
    int bestScore = 0;
    const auto start = std::chrono::steady_clock::now();
    auto lap = start;
    for (long frame = 1; frame <= frames; ++frame) {
        run.StepFrame();
        bestStage = std::max(bestStage, Game.Stage);
        bestScore = std::max(bestScore, Game.Score);
        if (AnswerTheMenus(run.Form()))
            ++games;
        if (frame % kReportEvery == 0) {
            const auto now = std::chrono::steady_clock::now();
            std::printf("%5.0f min of play: %.0f frames/s, resident %.1f MB, game %d at stage %d\n",
                        static_cast<double>(frame) / kFramesPerSecond / 60,
                        kReportEvery / std::chrono::duration<double>(now - lap).count(), ResidentMegabytes(),
                        games, Game.Stage);
            lap = now;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double endMegabytes = ResidentMegabytes();
    std::printf("end: %ld frames in %.1f s, %.0f frames/s; resident %.1f MB (start %.1f MB, %+.1f MB)\n",
                frames, seconds, static_cast<double>(frames) / seconds, endMegabytes, startMegabytes,
                endMegabytes - startMegabytes);
    std::printf("%d games, best stage %d, best score %d\n", games, bestStage, bestScore);
    return 0;
}
