#include "game/shell/SettingsFile.hpp"

#include <cstdio>
#include <iostream>
#include <memory>
#include <system_error>

#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/ReplaceFile.hpp"
#include "game/shell/TForm1.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"

namespace {

std::string WithoutTrailingPercent(std::string text) {
    text.erase(text.find_last_not_of('%') + 1);
    return text;
}

// A name or score line: an empty line keeps the current value.
void StoreIfPresent(const std::string& line, std::string& value) {
    if (!line.empty())
        value = WithoutTrailingPercent(line);
}

// The whole file, or nothing when it cannot be opened or read to its end.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, n);
    return std::ferror(file.get()) == 0;
}

}  // namespace

TConfigLines ParseConfigText(std::string_view text) {
    TConfigLines lines;
    for (std::string& line : lines) {
        if (text.empty())
            break;
        const size_t end = text.find('\n');
        line = DecodeText(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

bool ApplyConfigLines(const TConfigLines& lines, TGameGlobals& game) {
    const bool fullScreen = lines[0] != "false";
    if (fullScreen) {
        game.FullScreen = true;
        game.FullScreenApplied = true;
    }
    if (lines[1] == "false")
        game.MusicOn = false;
    if (lines[2] == "false")
        game.SoundOn = false;
    game.PlayerInfo = WithoutTrailingPercent(lines[3]);
    game.PlayerName = WithoutTrailingPercent(lines[4]);
    for (size_t place = 0; place < game.HighScores.size(); ++place) {
        StoreIfPresent(lines[5 + 2 * place], game.HighScores[place].Name);
        StoreIfPresent(lines[6 + 2 * place], game.HighScores[place].Score);
    }
    return fullScreen;
}

std::string ComposeConfigText(TGameGlobals& game) {
    std::string text;
    auto line = [&text](std::string_view value) {
        text += EncodeText(value);
        text += '\n';
    };
    line(game.FullScreen ? "true" : "false");
    line(game.MusicOn ? "true" : "false");
    line(game.SoundOn ? "true" : "false");
    // The padding stays in the variables themselves.
    game.PlayerInfo = PadToMultipleOfFive(game.PlayerInfo, '%');
    line(game.PlayerInfo);
    game.PlayerName = PadToMultipleOfFive(game.PlayerName, '%');
    line(game.PlayerName);
    for (const THighScore& place : game.HighScores) {
        line(PadToMultipleOfFive(place.Name, '%'));
        line(PadToMultipleOfFive(place.Score, '%'));
    }
    return text;
}

bool LoadConfigFile(const std::filesystem::path& path, TGameGlobals& game, bool& fullScreen) {
    fullScreen = false;
    std::string text;
    if (!ReadWholeFile(path, text))
        return false;
    fullScreen = ApplyConfigLines(ParseConfigText(text), game);
    return true;
}

bool SaveConfigFile(const std::filesystem::path& path, TGameGlobals& game, std::string& error,
                    const std::function<void()>& beforeRename) {
    return ReplaceFile(path, ComposeConfigText(game), error, beforeRename);
}

void LoadConfig() {
    bool fullScreen = false;
    if (LoadConfigFile(ConfigFileName, Game, fullScreen) && fullScreen)
        Game.Form1->VeltoScreen1->ToggleFullScreen();
}

void SaveConfig() {
    std::string error;
    if (!SaveConfigFile(ConfigFileName, Game, error)) {
        std::cerr << "Zarnix: the settings could not be saved to " << ConfigFileName << " (" << error
                  << "); the previous file is kept.\n";
    }
}
