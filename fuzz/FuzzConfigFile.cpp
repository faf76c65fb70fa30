// The game's reading of its settings file, as start-up reads whatever "Config.cfg" a player or a
// crash left behind: any bytes must neither crash the reader nor give values that the game cannot
// write back and read again unchanged.
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzTarget.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/SettingsFile.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TGameGlobals read;
    const bool fullScreen = ApplyConfigLines(ParseConfigText(text), read);
    if (fullScreen != read.FullScreen || read.FullScreen != read.FullScreenApplied)
        std::abort();

    // What was read is saved and read again.
    TGameGlobals saved = read;
    const std::string file = ComposeConfigText(saved);
    if (file.find_first_not_of(std::string(CodecAlphabet) + "\n") != std::string::npos)
        std::abort();
    TGameGlobals again;
    ApplyConfigLines(ParseConfigText(file), again);
    if (again.FullScreen != read.FullScreen || again.MusicOn != read.MusicOn ||
        again.SoundOn != read.SoundOn || again.PlayerInfo != read.PlayerInfo ||
        again.PlayerName != read.PlayerName)
        std::abort();
    const auto defaults = TGameGlobals::DefaultHighScores();
    for (size_t i = 0; i < read.HighScores.size(); ++i) {
        // An empty name or score is written as an empty line, which keeps the default when read.
        const THighScore& was = read.HighScores[i];
        const THighScore& is = again.HighScores[i];
        if (is.Name != (was.Name.empty() ? defaults[i].Name : was.Name) ||
            is.Score != (was.Score.empty() ? defaults[i].Score : was.Score) || is.Place != was.Place)
            std::abort();
    }
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    TGameGlobals game;
    game.MusicOn = false;
    game.PlayerInfo = "abc";
    game.PlayerName = "Zelda";
    game.HighScores[1] = {"2", "Bob%", "950"};
    const std::string files[] = {ComposeConfigText(game),
                                 EncodeText("false") + "\n" + EncodeText("false") + "\n", "", "\n\n\n"};
    std::vector<std::vector<uint8_t>> seeds;
    for (const std::string& file : files)
        seeds.emplace_back(file.begin(), file.end());
    return seeds;
}
