/*
 * Finds the game's data folder by testing candidate folders in order, builds the message shown
 * when none qualifies, picks the settings folder from XDG_CONFIG_HOME or HOME, and copies an
 * old-layout settings file into the new place once. The filesystem queries take a std::error_code,
 * so a failing query yields false rather than an exception.
 */
#include "GameFolders.hpp"

#include <unistd.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool ReadableFile(const fs::path& path) {
    std::error_code ignored;
    // access with R_OK checks that this process can actually read the file, not only that it
    // exists.
    return fs::is_regular_file(path, ignored) && ::access(path.c_str(), R_OK) == 0;
}

}  // namespace

bool IsDataFolder(const fs::path& folder) {
    std::error_code ignored;
    return ReadableFile(folder / "Data" / "data.oil") && ReadableFile(folder / "Data" / "data1.oil") &&
           fs::is_directory(folder / "Sounds", ignored);
}

TDataFolderSearch FindDataFolder(const fs::path& programFolder, const char* overrideFolder) {
    TDataFolderSearch search;
    // An empty override counts as unset; a set one is the only folder tried, with no fallback.
    if (overrideFolder && *overrideFolder) {
        search.Tried.emplace_back(overrideFolder);
    } else {
        search.Tried.push_back(programFolder);
        // For a program in /usr/games this gives /usr/share/games/zarnix, with the ".." folded
        // away.
        search.Tried.push_back((programFolder / ".." / "share" / "games" / "zarnix").lexically_normal());
    }
    for (const fs::path& folder : search.Tried) {
        if (IsDataFolder(folder)) {
            std::error_code ignored;
            const fs::path absolute = fs::absolute(folder, ignored);
            // If the absolute path cannot be made, the folder is kept as it was tried.
            search.Found = ignored ? folder : absolute;
            break;
        }
    }
    return search;
}

std::string MissingDataMessage(const TDataFolderSearch& search) {
    std::string text =
        "Zarnix cannot find its game data (Data/data.oil, Data/data1.oil and Sounds/).\nIt looked in:\n";
    for (const fs::path& folder : search.Tried)
        text += "  " + folder.string() + "\n";
    text +=
        "Reinstall the game, or set ZARNIX_DATA_DIR to the folder that holds Data/ and Sounds/ "
        "(a build tree's build/game).";
    return text;
}

fs::path SettingsFolder(const char* xdgConfigHome, const char* home) {
    // A relative value is ignored; with HOME unset or empty the result is ./.config/zarnix.
    if (xdgConfigHome && *xdgConfigHome == '/')
        return fs::path(xdgConfigHome) / "zarnix";
    return fs::path(home && *home ? home : ".") / ".config" / "zarnix";
}

bool AdoptOldSettings(const fs::path& oldFile, const fs::path& newFile, std::string& error) {
    std::error_code failed;
    // Nothing is copied when the new file exists or the old path is not a regular file.
    if (fs::exists(newFile, failed) || !fs::is_regular_file(oldFile, failed))
        return false;
    // The folder holds the player's own files: theirs alone.
    if (!fs::exists(newFile.parent_path(), failed)) {
        // Mode owner_all is set only on a folder made here, and only on its last level; an
        // existing folder keeps its mode.
        fs::create_directories(newFile.parent_path(), failed);
        if (!failed)
            fs::permissions(newFile.parent_path(), fs::perms::owner_all, failed);
    }
    if (!failed)
        fs::copy_file(oldFile, newFile, failed);
    if (failed) {
        error = "could not copy " + oldFile.string() + " to " + newFile.string() + ": " + failed.message();
        return false;
    }
    return true;
}
