#include <gtest/gtest.h>

#include <string>

#include "game/menus/TextFit.hpp"

namespace {

// A stand-in measure: "W" is 3 pixels, every other character 1.
int Narrow(const std::string& text) {
    int width = 0;
    for (char c : text)
        width += c == 'W' ? 3 : 1;
    return width;
}

struct FitCase {
    const char* Text;
    int Width;
    const char* Shown;
};

class FitLineTest : public ::testing::TestWithParam<FitCase> {};

}  // namespace

TEST_P(FitLineTest, KeepsTheLongestBeginningThatFits) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitLine(c.Text, c.Width, Narrow), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitLineTest,
                         ::testing::Values(FitCase{"credits", 7, "credits"},  // exactly the room
                                           FitCase{"credits", 100, "credits"},
                                           FitCase{"credits", 6, "credit"},
                                           FitCase{"aWb", 3, "a"},  // the wide letter does not fit after a
                                           FitCase{"aWb", 4, "aW"}, FitCase{"Wa", 2, ""}, FitCase{"", 0, ""},
                                           FitCase{"abc", 0, ""}));
