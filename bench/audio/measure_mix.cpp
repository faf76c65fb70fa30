// measure_mix: the two steps of bench/audio/measure_mix.sh that need our own code.
//
//   measure_mix settings FILE MUSIC SOUND   writes a settings file for the game with music and sound
//                                           effects on or off (each "on" or "off"), windowed
//   measure_mix report BOTH MUSIC EFFECTS   prints the figures of three recordings of one run: with
//                                           both, with the music alone and with the effects alone
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "MixFigures.hpp"
#include "StereoWave.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/SettingsFile.hpp"

namespace {

// Long enough to hold a few shots and explosions, short enough to follow the music's sections.
constexpr double kLevelWindowSeconds = 1.0;

int Usage() {
    std::fprintf(stderr,
                 "usage: measure_mix settings FILE on|off on|off   (music, sound effects)\n"
                 "       measure_mix report BOTH.wav MUSIC.wav EFFECTS.wav\n");
    return 2;
}

int WriteSettings(const char* file, const std::string& music, const std::string& sound) {
    if ((music != "on" && music != "off") || (sound != "on" && sound != "off"))
        return Usage();
    TGameGlobals game;
    game.MusicOn = music == "on";
    game.SoundOn = sound == "on";
    std::ofstream(file, std::ios::binary) << ConfigTextOf(game);
    return 0;
}

void PrintRow(const char* name, const TMixFigures& f) {
    std::printf("%-15s %9.2f %9.2f %8zu %11zu %9.3f %12.1f %9.2f\n", name, f.PeakDbfs, f.RmsDbfs,
                f.ClippedSamples, f.SamplesAtCeiling, f.Correlation, f.SideToMidDb, 100.0 * f.HighShare);
}

int Report(const char* bothFile, const char* musicFile, const char* effectsFile) {
    const auto both = ReadStereoWave(bothFile);
    const auto music = ReadStereoWave(musicFile);
    const auto effects = ReadStereoWave(effectsFile);
    if (!both || !music || !effects || music->Rate != effects->Rate) {
        std::fprintf(stderr, "measure_mix: cannot read the three recordings as 16-bit PCM of one rate\n");
        return 1;
    }
    const TMixFigures musicFigures = MeasureMix(*music);
    const TMixFigures effectsFigures = MeasureMix(*effects);
    std::printf("%.1f s of sound at %d Hz\n", double(both->FrameCount()) / both->Rate, both->Rate);
    std::printf("%-15s %9s %9s %8s %11s %9s %12s %9s\n", "", "peak dBFS", "RMS dBFS", "clipped", "at -1.1 dB",
                "L/R corr", "side/mid dB", ">4 kHz %");
    PrintRow("music alone", musicFigures);
    PrintRow("effects alone", effectsFigures);
    PrintRow("both", MeasureMix(*both));
    std::printf(
        "effects over music: %.1f dB (median of %.0f s windows where both sound), %.1f dB (whole run)\n",
        MedianLevelDifferenceDb(*effects, *music, kLevelWindowSeconds), kLevelWindowSeconds,
        effectsFigures.RmsDbfs - musicFigures.RmsDbfs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "settings" && argc == 5)
        return WriteSettings(argv[2], argv[3], argv[4]);
    if (command == "report" && argc == 5)
        return Report(argv[2], argv[3], argv[4]);
    return Usage();
}
