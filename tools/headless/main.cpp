// zarnix-headless: runs the game without a window, for tests, benchmarks and looking at scenes.
// Usage: zarnix-headless [--frames N] [--seed N] [--capture F[,F...]] [--state F[,F...]]
//                        [--state-every N] [--script FILE] [--out DIR] [--game-dir DIR]
//                        [--render software|none] [--play STAGE] [--autopilot] [--autopilot-seed N]
//                        [--detail] [--config FILE] [--classic] [--record-sound FILE]
//                        [--record FILE]
//        zarnix-headless --replay FILE [--render software|none] [--capture F[,F...]] [--out DIR]
//                        [--state F[,F...]] [--state-every N] [--game-dir DIR] [--config FILE]
//                        [--whole-game]
// --autopilot flies the ship in play (see TAutopilot); --autopilot-seed also turns it on. --detail
// adds the ship's timers and the bullets in flight to each state line. --config reads and writes
// that settings file instead of the game folder's "Config.cfg". --classic plays without the hit,
// loss, points and prize cues. --record-sound writes what the game played as a 16-bit stereo wave
// file. --record writes the game's replay at the end: the last game that ended, else the one running,
// stopped there.
//
// --replay plays a replay back and ignores every other input; its frame numbers count the game's
// steps. The last line is "replay: score=<S> stage=<N> steps=<F> verdict=<same|different>", exit
// code 0 for same and 1 for different; a damaged file gives "replay: damaged: <reason>" on standard
// error and exit code 3, a replay of other rules "replay: other rules <version>" and exit code 4.
// --whole-game (the score server's verifier) also refuses, with "replay: not a whole game: <why>"
// and exit code 1, a replay that does not run from the first stage to game over.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "THeadlessRun.hpp"
#include "game/replay/file/ReplayFile.hpp"

namespace {

std::vector<int> ParseFrameList(const std::string& text) {
    std::vector<int> frames;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        frames.push_back(std::stoi(item));
    return frames;
}

int Usage() {
    std::cerr << "usage: zarnix-headless [--frames N] [--seed N] [--capture F[,F...]] [--state F[,F...]]\n"
                 "                       [--state-every N] [--script FILE] [--out DIR] [--game-dir DIR]\n"
                 "                       [--render software|none] [--play STAGE] [--autopilot]\n"
                 "                       [--autopilot-seed N] [--detail] [--config FILE] [--classic]\n"
                 "                       [--record-sound FILE] [--record FILE]\n"
                 "       zarnix-headless --replay FILE [--render software|none] [--capture F[,F...]]\n"
                 "                       [--out DIR] [--state F[,F...]] [--state-every N] [--game-dir DIR]\n"
                 "                       [--config FILE] [--whole-game]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    THeadlessOptions options;
    std::filesystem::path gameDir;
    bool wholeGame = false;
    try {
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--frames") {
                options.Frames = std::stoi(value());
            } else if (arg == "--seed") {
                options.Seed = std::stoull(value());
            } else if (arg == "--capture") {
                options.CaptureFrames = ParseFrameList(value());
            } else if (arg == "--state") {
                options.StateFrames = ParseFrameList(value());
            } else if (arg == "--state-every") {
                options.StateEvery = std::stoi(value());
            } else if (arg == "--out") {
                options.OutDir = value();
            } else if (arg == "--render") {
                const std::string mode = value();
                if (mode != "software" && mode != "none")
                    return Usage();
                options.Render = mode == "software";
            } else if (arg == "--play") {
                options.PlayStage = std::stoi(value());
            } else if (arg == "--autopilot") {
                options.Autopilot = true;
            } else if (arg == "--autopilot-seed") {
                options.Autopilot = true;
                options.AutopilotSeed = std::stoull(value());
            } else if (arg == "--detail") {
                options.Detail = true;
            } else if (arg == "--classic") {
                options.Classic = true;
            } else if (arg == "--config") {
                options.SettingsFile = std::filesystem::absolute(value());
            } else if (arg == "--record-sound") {
                options.SoundFile = std::filesystem::absolute(value());
            } else if (arg == "--record") {
                options.RecordFile = std::filesystem::absolute(value());
            } else if (arg == "--replay") {
                const TReplayReadResult read = ReadReplayFile(value());
                if (read.Error == TReplayReadResult::TError::Damaged) {
                    std::cerr << "replay: damaged: " << read.Detail << '\n';
                    return 3;
                }
                if (read.Error == TReplayReadResult::TError::OtherRules) {
                    std::cerr << "replay: other rules " << read.Detail << '\n';
                    return 4;
                }
                options.Replay = read.Replay;
            } else if (arg == "--whole-game") {
                wholeGame = true;
            } else if (arg == "--game-dir") {
                gameDir = value();
            } else if (arg == "--script") {
                std::ifstream script(value());
                std::string error;
                if (!script || !options.Script.Parse(script, error)) {
                    std::cerr << "script: " << (script ? error : "cannot open file") << '\n';
                    return 2;
                }
            } else {
                return Usage();
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return Usage();
    }
    if (wholeGame && options.Replay) {
        if (const std::string problem = WholeGameProblem(*options.Replay); !problem.empty()) {
            std::cerr << "replay: not a whole game: " << problem << '\n';
            return 1;
        }
    }
    // Captures are relative to where the driver was started, the game's files to the game folder.
    options.OutDir = std::filesystem::absolute(options.OutDir);
    if (!gameDir.empty())
        std::filesystem::current_path(gameDir);
    THeadlessRun run(std::move(options));
    return run.Run(std::cout);
}
