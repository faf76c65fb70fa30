#pragma once

#include <filesystem>

// The build's game folder as the current directory for a test's lifetime: the game reads its files
// relative to it.
class InGameFolder {
public:
    InGameFolder() : m_previous(std::filesystem::current_path()) { std::filesystem::current_path(ZARNIX_RUNTIME_DIR); }
    ~InGameFolder() { std::filesystem::current_path(m_previous); }
    InGameFolder(const InGameFolder&) = delete;
    InGameFolder& operator=(const InGameFolder&) = delete;

private:
    std::filesystem::path m_previous;
};
