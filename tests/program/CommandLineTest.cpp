/*
 * Checks ParseCommandLine and UsageText. ParseCommandLine takes the argument list and an error
 * string. On refusal its result tests as false and the reason is written to the string; otherwise
 * the result holds one field per option. The tests cover every option given at once, no options,
 * the later of two screen-mode options winning, a table of refused inputs each matched by a
 * fragment of its message, and a usage text that names every option and both environment
 * variables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.hpp"

namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    const auto line = ParseCommandLine(
        {"--fullscreen", "--renderer", "software", "--config", "my.cfg", "--quit-after-frames", "120",
         "--classic", "--version", "--help", "--replay", "last-game.zreplay"},
        error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->FullScreen, true);
    EXPECT_EQ(line->Renderer, "software");
    EXPECT_EQ(line->ConfigFile, "my.cfg");
    EXPECT_EQ(line->QuitAfterFrames, 120);
    EXPECT_TRUE(line->Classic);
    EXPECT_TRUE(line->Version);
    EXPECT_TRUE(line->Help);
    EXPECT_EQ(line->ReplayFile, "last-game.zreplay");

    // With no arguments each field keeps its default, and FullScreen is an optional that stays
    // empty, which is distinct from the false that --window gives.
    const auto none = ParseCommandLine({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->FullScreen.has_value());
    EXPECT_TRUE(none->Renderer.empty());
    EXPECT_TRUE(none->ConfigFile.empty());
    EXPECT_EQ(none->QuitAfterFrames, 0);
    EXPECT_FALSE(none->Classic);
    EXPECT_TRUE(none->ReplayFile.empty());

    // The last of --fullscreen and --window counts.
    EXPECT_EQ(ParseCommandLine({"--fullscreen", "--window"}, error)->FullScreen, false);
}

TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhy) {
    struct TCase {
        std::vector<std::string> Arguments;
        const char* Says;
    };
    // Each case needs only a fragment of the message; zero, a negative, trailing characters and a
    // value too large for the count all give the same "above 0" refusal.
    const TCase cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},      {{"fullscreen"}, "unknown option"},
        {{"--renderer"}, "--renderer needs a value"}, {{"--renderer", "vulkan"}, "software or opengl"},
        {{"--config"}, "--config needs a value"},     {{"--config", ""}, "needs a file name"},
        {{"--quit-after-frames", "0"}, "above 0"},    {{"--quit-after-frames", "-5"}, "above 0"},
        {{"--quit-after-frames", "12x"}, "above 0"},  {{"--quit-after-frames", "99999999999"}, "above 0"},
        {{"--replay"}, "--replay needs a value"},     {{"--replay", ""}, "--replay needs a file name"},
    };
    for (const TCase& c : cases) {
        std::string error;
        // The first argument is streamed so that a failing case names itself.
        EXPECT_FALSE(ParseCommandLine(c.Arguments, error)) << c.Arguments[0];
        EXPECT_NE(error.find(c.Says), std::string::npos) << error;
    }
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = UsageText();
    for (const char* option :
         {"--fullscreen", "--window", "--renderer", "--config", "--help", "--version", "--quit-after-frames",
          "--classic", "--replay", "ZARNIX_DATA_DIR", "XDG_CONFIG_HOME"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
