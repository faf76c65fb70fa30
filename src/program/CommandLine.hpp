#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the player asked for on the command line. None of it changes the saved settings: full screen
// or window and the renderer hold for this run only.
struct TCommandLine {
    bool Help = false;
    bool Version = false;
    // --fullscreen (true) or --window (false); the settings file decides when neither is given.
    std::optional<bool> FullScreen;
    // --renderer software|opengl: the same choice as the ZARNIX_RENDERER environment variable.
    std::string Renderer;
    // --config FILE: the settings file instead of the one in the player's configuration folder.
    std::filesystem::path ConfigFile;
    // --quit-after-frames N: ends the run normally once N frames were shown (smoke tests).
    int QuitAfterFrames = 0;
    // --classic: play without the hit, loss, points and prize cues.
    bool Classic = false;
    // --replay FILE: show a recorded game instead of playing.
    std::filesystem::path ReplayFile;
};

// Reads the arguments after the program's name. On a mistake returns nothing and says what was wrong
// in error (one line, without the usage).
std::optional<TCommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// The usage text --help prints, ending with a line break.
std::string UsageText();
