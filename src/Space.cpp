// Zarnix: the program entry. Reads the command line, finds the game's data (beside the program or in
// the install's data folder) and the player's settings file (the XDG configuration folder), then
// builds the desktop program (platform and main form, see TDesktopProgram) and runs the message loop
// until the form closes. Of the environment it reads ZARNIX_DATA_DIR (the data folder),
// ZARNIX_SCORE_SERVER (another score server), ZARNIX_RENDERER (forces the render device, see
// TDesktopGraphics), XDG_CONFIG_HOME and HOME, and what SDL and the sound output read.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "CommandLine.hpp"
#include "GameFolders.hpp"
#include "TDesktopProgram.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "platform/sdl/StartupErrorBox.hpp"

#ifndef ZARNIX_VERSION
#define ZARNIX_VERSION "unknown"
#endif

namespace fs = std::filesystem;

namespace {

fs::path ProgramFolder(const char* argv0) {
    std::error_code failed;
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    if (!failed)
        return program.parent_path();
    return fs::absolute(fs::path(argv0), failed).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    // Numbers in the game's files are written and read with "." whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
    std::string error;
    const std::optional<TCommandLine> line =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "zarnix: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (line->Help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (line->Version) {
        std::printf("zarnix %s\n", ZARNIX_VERSION);
        return 0;
    }

    const TDataFolderSearch data = FindDataFolder(ProgramFolder(argv[0]), std::getenv("ZARNIX_DATA_DIR"));
    if (!data.Found) {
        const std::string message = MissingDataMessage(data);
        std::fprintf(stderr, "zarnix: %s\n", message.c_str());
        ShowStartupErrorBox("Zarnix", message);
        return 1;
    }

    TProgramOptions options;
    options.FullScreen = line->FullScreen;
    options.QuitAfterFrames = line->QuitAfterFrames;
    options.Classic = line->Classic;
    options.FontsConf = *data.Found / "fonts.conf";
    if (!line->ConfigFile.empty()) {
        options.SettingsFile = fs::absolute(line->ConfigFile);
    } else {
        options.SettingsFile =
            SettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")) / "Config.cfg";
        // Older versions kept the file beside the game.
        if (AdoptOldSettings(*data.Found / "Config.cfg", options.SettingsFile, error))
            std::fprintf(stderr, "zarnix: settings and high scores copied to %s\n",
                         options.SettingsFile.c_str());
        else if (!error.empty())
            std::fprintf(stderr, "zarnix: %s\n", error.c_str());
    }
    if (!line->ReplayFile.empty()) {
        const TReplayReadResult read = ReadReplayFile(line->ReplayFile);
        if (!read.Replay) {
            std::fprintf(stderr, "zarnix: %s\n", read.Message().c_str());
            return 1;
        }
        options.Replay = read.Replay;
    }
    if (!line->Renderer.empty())
        setenv("ZARNIX_RENDERER", line->Renderer.c_str(), 1);
    // The game names its pictures and sounds relative to its data folder.
    if (::chdir(data.Found->c_str()) != 0) {
        std::fprintf(stderr, "zarnix: cannot enter %s\n", data.Found->c_str());
        return 1;
    }
    try {
        TDesktopProgram program(options);
        program.Run();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zarnix: %s\n", failure.what());
        return 1;
    }
}
