/*
 * Turns the arguments into a TCommandLine in one left-to-right pass, where each option either sets
 * a field or takes the next argument as its value. The first mistake stops the pass, writes a
 * one-line message to error and returns nullopt. A later option overwrites an earlier one, so
 * "--fullscreen --window" ends windowed. UsageText returns the fixed help text.
 */
#include "CommandLine.hpp"

#include <charconv>

std::optional<TCommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    TCommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // value moves i onto the value so the loop's ++i skips it. Any next argument counts as a
        // value, so "--config --help" sets ConfigFile to "--help". At the last argument it sets
        // error and returns nullptr without moving i.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        // Help and Version only set flags and parsing goes on, so a later bad option still fails
        // the whole line.
        if (argument == "--help" || argument == "-h") {
            line.Help = true;
        } else if (argument == "--version") {
            line.Version = true;
        } else if (argument == "--fullscreen") {
            line.FullScreen = true;
        } else if (argument == "--window") {
            line.FullScreen = false;
        } else if (argument == "--classic") {
            line.Classic = true;
        } else if (argument == "--renderer") {
            const std::string* renderer = value();
            if (!renderer)
                return std::nullopt;
            // Only these exact lowercase names pass; "OpenGL" is rejected.
            if (*renderer != "software" && *renderer != "opengl") {
                error = "--renderer takes software or opengl, not \"" + *renderer + "\"";
                return std::nullopt;
            }
            line.Renderer = *renderer;
        } else if (argument == "--config") {
            const std::string* file = value();
            if (!file)
                return std::nullopt;
            // An empty argument is still a value, so it is rejected here rather than by value().
            if (file->empty()) {
                error = "--config needs a file name";
                return std::nullopt;
            }
            line.ConfigFile = *file;
        } else if (argument == "--replay") {
            const std::string* file = value();
            if (!file)
                return std::nullopt;
            if (file->empty()) {
                error = "--replay needs a file name";
                return std::nullopt;
            }
            line.ReplayFile = *file;
        } else if (argument == "--quit-after-frames") {
            const std::string* count = value();
            if (!count)
                return std::nullopt;
            const char* end = count->data() + count->size();
            // from_chars takes no leading '+' or spaces and fails on numbers too large for int.
            // stop != end rejects trailing text such as "12x", and "-3" or "0" parse but fail the
            // check below.
            const auto [stop, failed] = std::from_chars(count->data(), end, line.QuitAfterFrames);
            if (failed != std::errc() || stop != end || line.QuitAfterFrames <= 0) {
                error = "--quit-after-frames takes a number of frames above 0, not \"" + *count + "\"";
                return std::nullopt;
            }
        } else {
            // Any other argument, including a bare word with no dashes, stops the parse.
            error = "unknown option \"" + argument + "\"";
            return std::nullopt;
        }
    }
    return line;
}

std::string UsageText() {
    // The adjacent literals join into one string.
    return "Usage: zarnix [OPTION]...\n"
           "A vertically scrolling space shooter.\n"
           "\n"
           "  --fullscreen           play full screen this time\n"
           "  --window               play in a window this time\n"
           "  --renderer software|opengl\n"
           "                         draw with the game's own software renderer or with OpenGL\n"
           "  --config FILE          keep settings and high scores in FILE\n"
           "  --classic              play without hit flashes and rising points and prize names\n"
           "  --replay FILE          show the game recorded in FILE (last-game.zreplay beside the\n"
           "                         settings holds the last one); a key or a click ends it\n"
           "  --quit-after-frames N  end the run after N frames (for tests)\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "\n"
           "Settings and high scores live in $XDG_CONFIG_HOME/zarnix/Config.cfg (~/.config/zarnix/).\n"
           "ZARNIX_DATA_DIR names the folder that holds Data/ and Sounds/ when it is not found by itself.\n";
}
