/*
 * Keeps the settings file in step with the game state. Load reads the file and remembers the text
 * the state encodes to. Saves compare a fresh text against it and write through ReplaceFile only
 * when it differs. m_known changes only after a successful write, so a failed save is tried again.
 */
#include "game/shell/SettingsStore.hpp"

#include <chrono>
#include <system_error>

#include "game/shell/GameGlobals.hpp"
#include "game/shell/ReplaceFile.hpp"
#include "game/shell/SettingsFile.hpp"

namespace {

// A save is a few milliseconds; a temporary file a minute old was left by a process that died.
constexpr std::chrono::seconds StaleTemporaryAge{60};

std::string ShownPath(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    // Falls back to the path as given when it cannot be made absolute.
    return (ignored ? path : absolute).string();
}

}  // namespace

bool TSettingsStore::Load(TGameGlobals& game) {
    RemoveStaleTemporaries(m_path, StaleTemporaryAge);
    bool fullScreen = false;
    (void)LoadConfigFile(m_path, game, fullScreen);
    // Taken from the state, so after a missing file it is the text of the defaults.
    m_known = ConfigTextOf(game);
    return fullScreen;
}

bool TSettingsStore::Save(TGameGlobals& game, std::string& message) {
    const std::string text = ComposeConfigText(game);
    std::error_code ignored;
    // A missing file is still written even when the text matches; SaveChanges compares the text
    // only.
    if (text == m_known && std::filesystem::is_regular_file(m_path, ignored))
        return true;
    return Write(text, message);
}

bool TSettingsStore::SaveChanges(const TGameGlobals& game, std::string& message) {
    const std::string text = ConfigTextOf(game);
    if (text == m_known)
        return true;
    return Write(text, message);
}

bool TSettingsStore::Write(const std::string& text, std::string& message) {
    // The first save makes the player's folder, theirs alone.
    const std::filesystem::path folder = m_path.parent_path();
    std::error_code missing;
    if (!folder.empty() && !std::filesystem::exists(folder, missing) &&
        std::filesystem::create_directories(folder, missing))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, missing);
    std::string error;
    if (!ReplaceFile(m_path, text, error)) {
        message = "Your settings and high scores could not be saved to " + ShownPath(m_path) + " (" + error +
                  "). The file was left as it was.";
        return false;
    }
    m_known = text;
    return true;
}
