// Zarnix: the program entry. Builds the desktop program (platform and main form, see
// TDesktopProgram) and runs the message loop until the form closes. The game reads no command line;
// of the environment only ZARNIX_SCORE_SERVER (another score server), ZARNIX_RENDERER (forces the
// render device, see TDesktopGraphics) and what SDL and the sound output read.
#include <clocale>
#include <cstdio>
#include <exception>

#include "TDesktopProgram.hpp"

int main() {
    // Numbers in the game's files are written and read with "." whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
    try {
        TDesktopProgram program;
        program.Run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarnix: %s\n", error.what());
        return 1;
    }
}
