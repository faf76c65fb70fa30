/*
 * Writes the game's audio into a Sounds folder under outDir. Each sound effect is synthesised and
 * encoded as WAV, then each song plan is composed into a module and encoded as XM. The first
 * failure stops the run and leaves its message in error.
 */
#include "AudioAssets.hpp"

#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "Composer.hpp"
#include "Songs.hpp"
#include "SoundEffects.hpp"
#include "WavFile.hpp"
#include "XmWriter.hpp"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
               std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes the buffer, so a write that fails only on flush is reported
    // too.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool WriteAudioAssets(const std::filesystem::path& outDir, std::string& error) {
    const std::filesystem::path sounds = outDir / "Sounds";
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing, and a folder that
    // already exists is not an error.
    std::filesystem::create_directories(sounds, ec);
    if (ec) {
        error = "cannot create " + sounds.string() + ": " + ec.message();
        return false;
    }
    for (const SoundEffect& effect : SoundEffects()) {
        if (!WriteFile(sounds / effect.fileName, EncodeWav(effect.make()), error)) {
            return false;
        }
    }
    for (const SongFile& song : SongFiles()) {
        if (!WriteFile(sounds / song.fileName, EncodeXm(Compose(song.plan())), error)) {
            return false;
        }
    }
    return true;
}
