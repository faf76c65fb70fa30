// Logic speed of whole games: the real game without drawing (the headless driver's --render none),
// started with the main menu's New Game and run through its stage intros, stages and stage endings
// until it is back in the menus or a frame limit is reached, with the ship wandering left and right
// and firing all the time. Wall time of the frames only, on the one thread the game runs on.
//
// Usage: bench_game [games, default 3] [frame limit per game, default 40000] [game folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "THeadlessRun.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

// Fire held throughout; the ship swings across the play field every 600 frames.
TInputScript WanderingScript(int frames) {
    std::ostringstream text;
    text << "1 down Space\n";
    for (int frame = 1; frame + 600 < frames; frame += 600) {
        text << frame << " down Right\n" << frame + 299 << " up Right\n";
        text << frame + 300 << " down Left\n" << frame + 599 << " up Left\n";
    }
    std::istringstream in(text.str());
    TInputScript script;
    std::string error;
    if (!script.Parse(in, error))
        std::fprintf(stderr, "script: %s\n", error.c_str());
    return script;
}

// The game-over screen waits for a name to be typed, so a game counts as over when it opens.
bool InGame(TGameState state) {
    switch (state) {
        case TGameState::Play:
        case TGameState::LeaveDialog:
        case TGameState::StageIntro:
        case TGameState::StageComplete:
            return true;
        default:
            return false;
    }
}

struct TGameFigures {
    int Frames = 0;
    int Stage = 0;
    int Score = 0;
    bool Ended = false;
    double Seconds = 0;
};

TGameFigures PlayOneGame(uint64_t seed, int frameLimit) {
    THeadlessOptions options;
    options.Seed = seed;
    options.Render = false;
    options.Script = WanderingScript(frameLimit);
    THeadlessRun run(std::move(options));
    run.Start();
    run.Form().LeaveState(TGameState::Logo);
    run.Form().EnterState(TGameState::MainMenu);
    run.Form().NewGame();
    TGameFigures figures;
    const auto start = std::chrono::steady_clock::now();
    while (figures.Frames < frameLimit && InGame(Game.GameState)) {
        run.StepFrame();
        ++figures.Frames;
        if (InGame(Game.GameState))
            figures.Stage = Game.Stage;
    }
    figures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.Ended = !InGame(Game.GameState);
    figures.Score = Game.Score;
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int frameLimit = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40000;
    std::filesystem::current_path(argc > 3 ? argv[3] : ZARNIX_RUNTIME_DIR);
    long totalFrames = 0;
    double totalSeconds = 0;
    for (int game = 0; game < games; ++game) {
        const TGameFigures f = PlayOneGame(static_cast<uint64_t>(game) + 1, frameLimit);
        std::printf("game %d (seed %d): %d frames, reached stage %d, score %d, %s, %.0f frames/s\n", game + 1,
                    game + 1, f.Frames, f.Stage, f.Score, f.Ended ? "game over" : "still playing",
                    f.Frames / f.Seconds);
        totalFrames += f.Frames;
        totalSeconds += f.Seconds;
    }
    std::printf("whole games without drawing: %ld frames in %.2f s, %.0f frames/s (goal 10000)\n",
                totalFrames, totalSeconds, static_cast<double>(totalFrames) / totalSeconds);
    return 0;
}
