#pragma once

#include <filesystem>
#include <optional>

#include "MixFigures.hpp"

// Reads a 16-bit PCM wave file (mono is spread to both channels); nullopt when the file is missing
// or holds another format.
std::optional<TStereoSound> ReadStereoWave(const std::filesystem::path& file);
