#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct TGameGlobals;

// The settings file "Config.cfg" in the current folder: 25 lines, each the 5-bit codec's encoding of
// one value, each ended by a line break. Lines 1 .. 3 are FullScreen, MusicOn and SoundOn as "true" or
// "false"; 4 and 5 PlayerInfo and PlayerName; 6 .. 25 the name and the score of high-score places
// 1 .. 10. Texts are padded with "%" to a multiple of 5 characters before encoding (the codec returns
// only such texts exactly) and lose their trailing "%" when read.

inline constexpr const char* ConfigFileName = "Config.cfg";
inline constexpr int ConfigLineCount = 25;
// A real file is under a kilobyte; whatever lies beyond this is damage and is not read.
inline constexpr size_t ConfigFileMaxBytes = 64 * 1024;
// The longest text the game's boxes take (names, the free text, scores); longer ones from a damaged
// file are cut to it when read.
inline constexpr size_t ConfigTextMaxLength = 12;

// The decoded lines of a settings file; a line the file does not have is empty.
using TConfigLines = std::array<std::string, ConfigLineCount>;

// Splits text at line feeds and decodes the first 25 lines. Takes any bytes.
TConfigLines ParseConfigText(std::string_view text);

// Stores the values of the lines into the game's state, the way the game has always read them: line 1
// other than "false" means full screen (also when it is empty), lines 2 and 3 turn music or sound
// off only when exactly "false", an empty name or score line keeps the place's current value. Texts
// are cut to ConfigTextMaxLength, then lose their trailing "%".
// Returns whether line 1 asks for full screen (FullScreen and FullScreenApplied are then set).
bool ApplyConfigLines(const TConfigLines& lines, TGameGlobals& game);

// The file's text for the game's state. Pads PlayerInfo and PlayerName with "%" in place, as the game
// always has (the screens that show them remove the padding).
std::string ComposeConfigText(TGameGlobals& game);
// The same text, leaving the state as it is.
std::string ConfigTextOf(const TGameGlobals& game);

// Reads the settings file at path (its first ConfigFileMaxBytes) into the game's state. A file that
// is missing, or that cannot be read (an input/output error, a folder of that name), is treated alike:
// nothing changes and the result is false. Returns true when the file was read; fullScreen then says whether
// it asks for it.
[[nodiscard]] bool LoadConfigFile(const std::filesystem::path& path, TGameGlobals& game, bool& fullScreen);

// Writes the settings file at path from the game's state through a temporary file in the same folder,
// so the previous file survives a crash, a full disk or a refused write (see ReplaceFile). On failure
// returns false with the reason and leaves the previous file as it was.
[[nodiscard]] bool SaveConfigFile(const std::filesystem::path& path, TGameGlobals& game, std::string& error,
                                  const std::function<void()>& beforeRename = {});

// The game's own calls, on the form's settings store (TSettingsStore) and the shared state Game.
// LoadConfig switches the screen to full screen when the file asks for it. SaveConfig writes the
// file and tells the player once when it could not (TForm1::SaveSettings).
void LoadConfig();
void SaveConfig();
