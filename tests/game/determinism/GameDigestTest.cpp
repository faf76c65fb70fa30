#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// Whole games, replayed headless from fixed seeds, each reduced to one digest of every frame's state
// line (with the ship's detail), every sprite's class, place and tile, and for the drawn run every
// picture. GameDigests.txt keeps the digests of the tree as it was last known to be right. A change
// that only moves code around must leave them all as they are; a digest that changes is only right
// when a rule of the game was changed on purpose. Then regenerate the file (see its head) and say in
// the commit which rule changed.

namespace {

// FNV-1a, 64 bits: cheap, and any changed byte changes it.
class TDigest {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_hash ^= bytes[i];
            m_hash *= 1099511628211ull;
        }
    }
    void Add(std::string_view text) {
        Add(text.data(), text.size());
        Add("\n", 1);
    }
    template <typename T>
    void AddValue(T value) {
        Add(&value, sizeof value);
    }
    std::string Hex() const {
        std::ostringstream out;
        out << std::hex << m_hash;
        return out.str();
    }

private:
    uint64_t m_hash = 14695981039346656037ull;
};

// What the state line rounds away: the exact place and tile of every sprite, in the engine's order.
void AddSprites(TDigest& digest, const TVeltoSprite& engine) {
    for (const TSprite* sprite : engine.SpriteList()) {
        digest.Add(typeid(*sprite).name());
        digest.AddValue(std::bit_cast<uint32_t>(sprite->X()));
        digest.AddValue(std::bit_cast<uint32_t>(sprite->Y()));
        digest.AddValue(sprite->Frame());
        digest.AddValue(sprite->Visible);
        digest.AddValue(sprite->Dead());
    }
}

struct TDigestRun {
    const char* Name;
    uint64_t Seed;
    int Stage;
    bool Autopilot;
    int Frames;
    // Where the run must have got to, so that the digest covers what the run is meant to cover.
    int EndStage;
    TGameState EndState;
};

// Runs one game and digests each of its frames.
std::string DigestOf(const TDigestRun& run, bool render, int pictureEvery) {
    TestGameFolder folder;
    THeadlessOptions options;
    options.Seed = run.Seed;
    options.PlayStage = run.Stage;
    options.Autopilot = run.Autopilot;
    options.Render = render;
    options.Detail = true;
    THeadlessRun game(std::move(options));
    game.Start();
    TDigest digest;
    while (game.Frame() < run.Frames) {
        const int frame = game.StepFrame();
        digest.Add(game.StateLine());
        AddSprites(digest, *game.Form().VeltoSprite1);
        if (render && frame % pictureEvery == 0) {
            const std::vector<uint32_t> picture = game.Picture();
            digest.Add(picture.data(), picture.size() * sizeof(uint32_t));
        }
    }
    EXPECT_EQ(Game.Stage, run.EndStage) << run.Name;
    EXPECT_EQ(Game.GameState, run.EndState) << run.Name;
    return digest.Hex();
}

// GameDigests.txt: "name digest" lines; '#' starts a comment.
std::string KeptDigest(const std::string& name) {
    std::ifstream file(ZARNIX_GAME_DIGESTS);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string key, value;
        if (fields >> key >> value && key == name)
            return value;
    }
    return "";
}

// Replaces (or appends) the named line and keeps every other line as it was.
void KeepDigest(const std::string& name, const std::string& digest) {
    std::vector<std::string> lines;
    bool replaced = false;
    {
        std::ifstream file(ZARNIX_GAME_DIGESTS);
        std::string line;
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string key;
            if (fields >> key && key == name) {
                line = name + ' ' + digest;
                replaced = true;
            }
            lines.push_back(line);
        }
    }
    if (!replaced)
        lines.push_back(name + ' ' + digest);
    std::ofstream file(ZARNIX_GAME_DIGESTS, std::ios::trunc);
    for (const std::string& line : lines)
        file << line << '\n';
}

void Check(const TDigestRun& run, const std::string& digest) {
    if (const char* update = std::getenv("ZARNIX_UPDATE_DIGESTS"); update && std::string(update) == "1") {
        KeepDigest(run.Name, digest);
        std::cout << "kept " << run.Name << ' ' << digest << '\n';
        return;
    }
    EXPECT_EQ(digest, KeptDigest(run.Name))
        << run.Name << ": the game no longer plays as it did (see GameDigests.txt)";
}

}  // namespace

// The autopilot plays the first stage to its end, through the stage's close and the next one's intro
// (the third run stops there) into the second stage; the last run is a ship nobody steers, from
// stage 4 to its game over and the name entry after it.
TEST(GameDigest, WholeGamesWithoutDrawing) {
    const TDigestRun runs[] = {
        {"autopilot-seed1", 1, 1, true, 9000, 2, TGameState::Play},
        {"autopilot-seed2", 2, 1, true, 9000, 2, TGameState::Play},
        {"autopilot-seed3", 3, 1, true, 8000, 2, TGameState::StageIntro},
        {"unsteered-seed4-gameover", 4, 4, false, 7600, 4, TGameState::GameOver},
    };
    for (const TDigestRun& run : runs)
        Check(run, DigestOf(run, false, 0));
}

// Drawing is only looked at, never fed back: the pictures of a short drawn stretch of play.
TEST(GameDigest, DrawnPlay) {
    const TDigestRun run{"drawn-autopilot-seed5-stage2", 5, 2, true, 600, 2, TGameState::Play};
    Check(run, DigestOf(run, true, 3));
}
