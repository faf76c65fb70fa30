#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where the game's files are: its data (Data/, Sounds/, fonts.conf) found from where the program
// itself lies, so that it starts from any folder, and the player's settings in the XDG
// configuration folder.

struct TDataFolderSearch {
    std::optional<std::filesystem::path> Found;
    // Every folder looked at, in order.
    std::vector<std::filesystem::path> Tried;
};

// A folder with the two picture files and the sounds' folder in it.
bool IsDataFolder(const std::filesystem::path& folder);

// The data folder: overrideFolder alone when given (ZARNIX_DATA_DIR), else the program's own
// folder (a build tree), else the install's data folder relative to it (../share/games/zarnix from
// games/zarnix), so an install moved elsewhere as a whole still works.
TDataFolderSearch FindDataFolder(const std::filesystem::path& programFolder, const char* overrideFolder);

// What the player is told when no data folder was found: where the game looked and how to fix it.
std::string MissingDataMessage(const TDataFolderSearch& search);

// The player's configuration folder for the game: $XDG_CONFIG_HOME/zarnix, or ~/.config/zarnix when
// XDG_CONFIG_HOME is unset, empty or not absolute (as the XDG base-directory rules say).
std::filesystem::path SettingsFolder(const char* xdgConfigHome, const char* home);

// Copies a settings file of the old layout (beside the game) to the new place once: only when the
// new one does not exist yet; the old file is never touched. Returns whether it copied; a copy that
// fails says why in error.
bool AdoptOldSettings(const std::filesystem::path& oldFile, const std::filesystem::path& newFile,
                      std::string& error);
