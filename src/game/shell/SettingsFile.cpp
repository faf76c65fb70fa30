/*
 * Reads and writes the settings file as encoded text lines. Loading reads at most
 * ConfigFileMaxBytes, splits and decodes 25 lines, then applies them to the game state, cutting
 * and unpadding the texts. Saving encodes each value padded with "%" and hands the whole text to
 * ReplaceFile.
 */
#include "game/shell/SettingsFile.hpp"

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "game/shell/GameGlobals.hpp"
#include "game/shell/ReplaceFile.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"

namespace {

std::string WithoutTrailingPercent(std::string text) {
    // find_last_not_of gives npos for an empty or all-"%" text, and npos + 1 wraps to 0, so the
    // whole text goes: "ab%%%" keeps "ab", "%%%" becomes empty.
    text.erase(text.find_last_not_of('%') + 1);
    return text;
}

// A text as the game can hold it: no longer than its boxes take (a damaged file's long lines would
// run across the high-score table), without the padding.
std::string StoredText(std::string text) {
    // Cutting comes before unpadding, so padding past the 12th character is dropped by the cut:
    // "AB%%%" keeps "AB".
    if (text.size() > ConfigTextMaxLength)
        text.resize(ConfigTextMaxLength);
    return WithoutTrailingPercent(std::move(text));
}

// A name or score line: an empty line keeps the current value.
void StoreIfPresent(const std::string& line, std::string& value) {
    if (!line.empty())
        value = StoredText(line);
}

// The file's first ConfigFileMaxBytes, or nothing when it cannot be opened or read that far.
bool ReadFileStart(const std::filesystem::path& path, std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    // A short read at end of file is normal; only a read error (ferror) gives false.
    text.resize(ConfigFileMaxBytes);
    const size_t n = std::fread(text.data(), 1, text.size(), file.get());
    text.resize(n);
    return std::ferror(file.get()) == 0;
}

}  // namespace

TConfigLines ParseConfigText(std::string_view text) {
    TConfigLines lines;
    // Fills the slots in order and stops when the text runs out, so missing lines stay empty and
    // anything after the 25th line is never read.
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
    // Unlike the high-score lines, an empty info or name line clears the value.
    game.PlayerInfo = StoredText(lines[3]);
    game.PlayerName = StoredText(lines[4]);
    for (size_t place = 0; place < game.HighScores.size(); ++place) {
        // Place p reads indexes 5 + 2p and 6 + 2p, so place 9 takes 23 and 24; the table can have
        // at most 10 places for these to stay below ConfigLineCount.
        StoreIfPresent(lines[5 + 2 * place], game.HighScores[place].Name);
        StoreIfPresent(lines[6 + 2 * place], game.HighScores[place].Score);
    }
    return fullScreen;
}

std::string ConfigTextOf(const TGameGlobals& game) {
    std::string text;
    auto line = [&text](std::string_view value) {
        text += EncodeText(value);
        text += '\n';
    };
    line(game.FullScreen ? "true" : "false");
    line(game.MusicOn ? "true" : "false");
    line(game.SoundOn ? "true" : "false");
    line(PadToMultipleOfFive(game.PlayerInfo, '%'));
    line(PadToMultipleOfFive(game.PlayerName, '%'));
    for (const THighScore& place : game.HighScores) {
        line(PadToMultipleOfFive(place.Name, '%'));
        line(PadToMultipleOfFive(place.Score, '%'));
    }
    return text;
}

std::string ComposeConfigText(TGameGlobals& game) {
    // The padding stays in the variables themselves.
    game.PlayerInfo = PadToMultipleOfFive(game.PlayerInfo, '%');
    game.PlayerName = PadToMultipleOfFive(game.PlayerName, '%');
    return ConfigTextOf(game);
}

bool LoadConfigFile(const std::filesystem::path& path, TGameGlobals& game, bool& fullScreen) {
    // Cleared first, so a missing or unreadable file reports no full screen and leaves game
    // untouched.
    fullScreen = false;
    std::string text;
    if (!ReadFileStart(path, text))
        return false;
    fullScreen = ApplyConfigLines(ParseConfigText(text), game);
    return true;
}

bool SaveConfigFile(const std::filesystem::path& path, TGameGlobals& game, std::string& error,
                    const std::function<void()>& beforeRename) {
    return ReplaceFile(path, ComposeConfigText(game), error, beforeRename);
}
