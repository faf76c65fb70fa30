// The reading of a replay file, as the desktop game and the score server's verifier read whatever a
// player sends: any bytes must neither crash the reader nor make it allocate beyond its bounds, and a
// replay it accepts must write back to the same bytes.
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzTarget.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/replay/file/RulesVersion.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TReplayReadResult read = DecodeReplay(bytes);
    if (read.Error == TReplayReadResult::TError::None) {
        if (!read.Replay || EncodeReplay(*read.Replay) != bytes)
            std::abort();
    } else if (read.Replay || read.Message().empty()) {
        std::abort();
    }
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    TReplay empty;
    empty.RulesVersion = kRulesVersion;
    empty.End = {TReplayEndKind::Stopped, 0, 1, 0};

    TReplay game = empty;
    game.Start.HeldKeys = {32, 37};
    game.Start.ShipParams[2] = {1.5, -2, 300, 40, 0.25, true};
    TWindowMessage key;
    key.Kind = TWindowMessage::TKind::KeyDown;
    key.Key = 27;
    TWindowMessage click;
    click.Kind = TWindowMessage::TKind::MouseButton;
    click.Down = true;
    click.X = 550;
    click.Y = 460;
    TWindowMessage ch;
    ch.Kind = TWindowMessage::TKind::Char;
    ch.Char = 'Z';
    game.Messages = {{3, key}, {40, click}, {41, ch}};
    game.End = {TReplayEndKind::GameOver, 2500, 2, 900};

    TReplay other = empty;
    other.RulesVersion = "0";

    std::vector<std::vector<uint8_t>> seeds;
    for (const TReplay& replay : {empty, game, other}) {
        const std::string file = EncodeReplay(replay);
        seeds.emplace_back(file.begin(), file.end());
    }
    return seeds;
}
