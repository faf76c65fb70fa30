#pragma once

#include <filesystem>
#include <string>

struct TGameGlobals;

// The player's settings file as the running game keeps it: read once at start, written back when the
// player leaves the options, presses Exit, enters the high-score table or leaves the program. It
// remembers what the file holds, so that a way out with nothing changed writes nothing (and a
// read-only file that already holds the settings raises no complaint).
class TSettingsStore {
public:
    explicit TSettingsStore(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& Path() const { return m_path; }

    // Removes the temporary files an interrupted save left, then reads the file into game (see
    // LoadConfigFile). Returns whether the file asks for full screen.
    bool Load(TGameGlobals& game);

    // SaveConfig: writes game's settings unless the file already holds exactly them, padding
    // PlayerInfo and PlayerName in place as the game always has (ComposeConfigText). On failure
    // returns false with a sentence for the player naming the file and the reason; the file is left
    // as it was.
    [[nodiscard]] bool Save(TGameGlobals& game, std::string& message);
    // The saves the game adds (a new high score, the way out): writes only what changed since the
    // file was read or last written, and leaves the state untouched, so that a score report sent
    // after it carries the name as typed.
    [[nodiscard]] bool SaveChanges(const TGameGlobals& game, std::string& message);

private:
    [[nodiscard]] bool Write(const std::string& text, std::string& message);

    std::filesystem::path m_path;
    // What the file holds (after Load: what it held, or without a file the settings it left in place).
    std::string m_known;
};
