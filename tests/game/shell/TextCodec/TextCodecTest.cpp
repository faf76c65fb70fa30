#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/shell/TextCodec/TextCodec.hpp"

using namespace std::string_literals;

TEST(CodecAlphabet, HoldsThirtyTwoDistinctCapitalsAndDigits) {
    ASSERT_EQ(CodecAlphabet.size(), 32u);
    std::set<char> seen;
    for (char c : CodecAlphabet) {
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
        EXPECT_TRUE(seen.insert(c).second) << "repeated " << c;
    }
}

TEST(TextCodec, BitsAndSymbolsFollowTheTables) {
    EXPECT_EQ(TextToBits("A\xff"s), "0100000111111111");
    EXPECT_EQ(TextToBits(""), "");
    // Two bits pad to 00010 (value 2); any non-'0' digit counts as 1 on the way in.
    EXPECT_EQ(BitsToSymbols("10"), std::string(1, CodecAlphabet[2]));
    const std::string twoSymbols{CodecAlphabet[1], CodecAlphabet[17]};
    EXPECT_EQ(BitsToSymbols("1x0001"), twoSymbols);
    const std::string lastAndFirst{CodecAlphabet[31], CodecAlphabet[0]};
    EXPECT_EQ(SymbolsToBits(lastAndFirst), "1111100000");
    // On the way out only '1' is a one.
    EXPECT_EQ(BitsToText("1x1"), "\x05"s);
    EXPECT_EQ(BitsToText(""), "");
    EXPECT_EQ(BitsToText("000000000"), "\0\0"s);
}

TEST(TextCodec, EncodedLengthAndRoundTrip) {
    struct Case {
        std::string text;
        std::size_t symbols;
        std::string decoded;
    } cases[] = {
        {"false", 8, "false"},
        {"true", 7, "\0true"s},
        {"abc", 5, "\0abc"s},
        {"Bobby", 8, "Bobby"},
        {"Bob%%", 8, "Bob%%"},
        {"", 0, ""},
        {"0123456789", 16, "0123456789"},
        {"\0\x01\x80\xff|"s, 8, "\0\x01\x80\xff|"s},
    };
    for (const auto& c : cases) {
        const std::string symbols = EncodeText(c.text);
        EXPECT_EQ(symbols.size(), c.symbols) << c.text;
        EXPECT_EQ(symbols.find_first_not_of(CodecAlphabet), std::string::npos) << c.text;
        EXPECT_EQ(DecodeText(symbols), c.decoded) << c.text;
    }
}

TEST(TextCodec, ForeignCharactersInSymbolsAreSkipped) {
    const std::string symbols = EncodeText("false");
    EXPECT_EQ(DecodeText(" " + symbols.substr(0, 3) + "a\n\xff" + symbols.substr(3) + "%"), "false");
    // A line of nothing but foreign characters decodes to nothing.
    EXPECT_EQ(DecodeText("abc %\r"), "");
}

TEST(TextCodec, PaddingToFive) {
    EXPECT_EQ(PadToMultipleOfFive("Bob", '%'), "Bob%%");
    EXPECT_EQ(PadToMultipleOfFive("Alice", '%'), "Alice");
    EXPECT_EQ(PadToMultipleOfFive("", '%'), "");
    EXPECT_EQ(PadToMultipleOfFive("123456", '0'), "1234560000");
    // A padded name round-trips through the codec exactly, so a reader can strip the padding again.
    EXPECT_EQ(DecodeText(EncodeText(PadToMultipleOfFive("Bob", '%'))), "Bob%%");
    // A value of only "%" decodes to padding and nothing else.
    EXPECT_EQ(DecodeText(EncodeText("%%%%%")).find_first_not_of('%'), std::string::npos);
}
