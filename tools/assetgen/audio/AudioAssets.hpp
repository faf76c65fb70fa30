#pragma once

#include <filesystem>
#include <string>

// Writes every sound effect (Sounds/*.wav) and music module (Sounds/*.xm) of the game below outDir,
// creating Sounds/ when needed. Output depends on nothing but this code: two runs give identical bytes.
// On failure returns false with a message naming the file; files already written stay.
[[nodiscard]] bool WriteAudioAssets(const std::filesystem::path& outDir, std::string& error);
