/*
 * Checks the parts of a score report: the token, taken as the fifth bar-separated field of the
 * version reply, the plain report text, and the encoded report, whose text is padded with '0' to a
 * multiple of five characters before encoding.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"

using namespace std::string_literals;

TEST(VersionLineToken, IsTheFifthBarSeparatedField) {
    struct Case {
        std::string line;
        std::string token;
    } cases[] = {
        {"OK|a|b|c|d|e", "d"},
        {"OK|a|b|c|d", ""},  // the fifth field needs a "|" after it
        {"OK|a|b|c|d|", "d"},
        {"OK|a", ""},
        {"OK", ""},
        {"", ""},
        {"OK|||||", ""},
        {"OK|1|2|3|tok\0en|6|7"s, "tok\0en"s},
        {"OKAY|x|y|z|w|v", "w"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionLineToken(c.line), c.token) << c.line;
}

TEST(ScoreReport, TextRunsTheFieldsTogetherUnescaped) {
    EXPECT_EQ(ScoreReportText("Bob", 1200, 'K', "t", ""), "type=0|name=Bob|score=1200|key=K|p=t|add=|z=");
    // A bar inside the name is written as it is, so the text no longer splits back into its
    // fields.
    EXPECT_EQ(ScoreReportText("a|b", -5, '7', "", "x%%%%"), "type=0|name=a|b|score=-5|key=7|p=|add=x%%%%|z=");
}

TEST(ScoreReport, EncodedReportIsPaddedWithZerosToFive) {
    // 44 characters: one "0" makes 45. A 45-character text gets none.
    const std::string bob = ScoreReportText("Bob", 1200, 'K', "t", "");
    ASSERT_EQ(bob.size(), 44u);
    const std::string encoded = EncodedScoreReport("Bob", 1200, 'K', "t", "");
    EXPECT_EQ(DecodeText(encoded), bob + "0");
    // 45 characters encode to 45 × 8 / 5 = 72 symbols.
    EXPECT_EQ(encoded.size(), 45u * 8 / 5);

    const std::string exact = ScoreReportText("Bob", 1200, 'K', "tt", "");
    ASSERT_EQ(exact.size(), 45u);
    EXPECT_EQ(DecodeText(EncodedScoreReport("Bob", 1200, 'K', "tt", "")), exact);
}
