/*
 * Tests the server's reading of the game's encoded score reports. The first two tests feed
 * ParseScoreReport reports built by the game's own EncodedScoreReport, while the rejection cases
 * build malformed reports by hand through Encode. ValidateReport then checks the parsed fields
 * against the key and the name, score and text rules. Its last case shows the values it produces:
 * padding removed, leading zeros dropped and Latin-1 converted to UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScoreReportParser.hpp"
#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"

using namespace std::string_literals;

namespace {

// The report is padded with '0' to a multiple of five characters before encoding, as a valid
// report is. Each rejection case then differs from a well-formed report in just the fault its
// comment names.
std::string Encode(const std::string& report) {
    return EncodeText(PadToMultipleOfFive(report, '0'));
}

}  // namespace

TEST(ParseScoreReport, ReadsWhatTheGameWrites) {
    // ParseScoreReport keeps the text's "%%%" padding; removing it is left to ValidateReport.
    const auto fields = ParseScoreReport(EncodedScoreReport("Bob", 1200, 'K', "tok1", "hi%%%"));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->Name, "Bob");
    EXPECT_EQ(fields->Score, "1200");
    EXPECT_EQ(fields->Key, "K");
    EXPECT_EQ(fields->Token, "tok1");
    EXPECT_EQ(fields->Text, "hi%%%");
}

// A name or text may contain bars and strings such as "score=" or "z=". The cases show that the
// parser still assigns each field correctly, so it cannot simply split on bars.
TEST(ParseScoreReport, BarsInsideNameAndTextStayThere) {
    struct Case {
        std::string name, text;
    } cases[] = {
        {"a|b", "c|d"},
        {"x|score=1|key=K|p=", "|add=|z="},
        {"|", "|"},
        {"name=", "z=000"},
    };
    for (const Case& c : cases) {
        const auto fields = ParseScoreReport(EncodedScoreReport(c.name, 77, 'K', "T0k", c.text));
        ASSERT_TRUE(fields) << c.name;
        EXPECT_EQ(fields->Name, c.name);
        EXPECT_EQ(fields->Score, "77");
        EXPECT_EQ(fields->Token, "T0k");
        EXPECT_EQ(fields->Text, c.text);
    }
}

// Each case must be refused by ParseScoreReport itself, before any key or token is looked at; the
// failure message shows the decoded text.
TEST(ParseScoreReport, RejectsWhatIsNotAReport) {
    const std::string cases[] = {
        "",
        "abc",                                                        // foreign characters
        std::string(600, 'Q'),                                        // too long
        Encode("type=1|name=Bob|score=1|key=K|p=t|add=|z="),          // another type
        Encode("type=0|name=Bob|score=12a|key=K|p=t|add=|z="),        // letters in the score
        Encode("type=0|name=Bob|score=|key=K|p=t|add=|z="),           // no score
        Encode("type=0|name=Bob|score=1|key=|p=t|add=|z="),           // no key
        Encode("type=0|name=Bob|score=1|key=K|p=t-1|add=|z="),        // token of odd characters
        Encode("type=0|name=Bob|score=1|key=K|p=t|add=|z=1"),         // padding that is not "0"
        Encode("type=0|name=Bob|score=1|key=K|p=t|add=|z=") + "QH7",  // trailing symbols
        EncodeText("type=0|name=Bob|score=1|key=K|p=t|add=|z="),      // unpadded: decodes with a leading NUL
        Encode("type=0|name=Bob|score=1|key=K|p=" + std::string(65, 'a') + "|add=|z="),
    };
    for (const std::string& c : cases)
        EXPECT_FALSE(ParseScoreReport(c)) << DecodeText(c);
}

// Each case is one report against key 'K' with the verdict it must get. Names and texts may hold
// up to 12 characters once their '%' padding is removed, scores may run from 0 to 2000000000, and
// names made only of padding or spaces, or holding C0, C1 or DEL controls, are bad.
TEST(ValidateReport, Rules) {
    struct Case {
        const char* what;
        TScoreReportFields fields;
        TReportVerdict verdict;
    } cases[] = {
        {"plain", {"Bob", "1200", "K", "t", ""}, TReportVerdict::Valid},
        {"12 characters", {"Abcdefghijkl", "0", "K", "t", "Abcdefghijkl"}, TReportVerdict::Valid},
        {"padding removed before counting",
         {"Abcdefghijkl%%%", "5", "K", "t", "hi%%%"},
         TReportVerdict::Valid},
        {"Latin-1 letters", {"J\xF6rg", "5", "K", "t", "\xE9t\xE9"}, TReportVerdict::Valid},
        {"highest score", {"A", "2000000000", "K", "t", ""}, TReportVerdict::Valid},
        {"wrong key", {"Bob", "1", "k", "t", ""}, TReportVerdict::WrongKey},
        {"13 characters", {"Abcdefghijklm", "1", "K", "t", ""}, TReportVerdict::BadName},
        {"only padding", {"%%%%%", "1", "K", "t", ""}, TReportVerdict::BadName},
        {"only spaces", {"  ", "1", "K", "t", ""}, TReportVerdict::BadName},
        {"control character", {"A\x01", "1", "K", "t", ""}, TReportVerdict::BadName},
        {"C1 control", {"A\x85", "1", "K", "t", ""}, TReportVerdict::BadName},
        {"DEL", {"A\x7F", "1", "K", "t", ""}, TReportVerdict::BadName},
        {"negative", {"Bob", "-1", "K", "t", ""}, TReportVerdict::BadScore},
        {"too high", {"Bob", "2000000001", "K", "t", ""}, TReportVerdict::BadScore},
        {"eleven digits", {"Bob", "99999999999", "K", "t", ""}, TReportVerdict::BadScore},
        {"text of 13", {"Bob", "1", "K", "t", "Abcdefghijklm"}, TReportVerdict::BadText},
        {"newline in text", {"Bob", "1", "K", "t", "a\nb"}, TReportVerdict::BadText},
    };
    for (const Case& c : cases) {
        TValidReport valid;
        EXPECT_EQ(ValidateReport(c.fields, 'K', valid), c.verdict) << c.what;
    }
    TValidReport valid;
    // Here the stored values are checked: "J\xF6rg%%" loses its padding and its Latin-1 ö (0xF6)
    // becomes the UTF-8 pair 0xC3 0xB6. "0012" becomes the number 12, and "hi%" becomes "hi".
    ASSERT_EQ(ValidateReport({"J\xF6rg%%", "0012", "K", "t", "hi%"}, 'K', valid), TReportVerdict::Valid);
    EXPECT_EQ(valid.Name, "J\xC3\xB6rg");
    EXPECT_EQ(valid.Score, 12);
    EXPECT_EQ(valid.Text, "hi");
}
