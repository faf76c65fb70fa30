/*
 * Table tests for the parser of the verifier's summary line and for the verdict drawn from a
 * finished run, both fed literal lines and run results.
 */
#include <gtest/gtest.h>

#include <string>

#include "VerifierVerdict.hpp"

// Accepted lines keep this field order with single spaces and may end in one carriage return. A
// negative score, a missing or reordered field, a trailing or doubled space, an unknown verdict, a
// prefix before "replay:", a 19-digit score and an empty line are all refused.
TEST(ReplayLine, OnlyTheExactShapeIsRead) {
    struct Case {
        const char* line;
        bool read;
        int64_t score, stage;
        bool same;
    } cases[] = {
        {"replay: score=1200 stage=3 steps=600 verdict=same", true, 1200, 3, true},
        {"replay: score=0 stage=1 steps=0 verdict=different", true, 0, 1, false},
        {"replay: score=5 stage=2 steps=9 verdict=same\r", true, 5, 2, true},
        {"replay: score=-5 stage=2 steps=9 verdict=same", false, 0, 0, false},
        {"replay: score=5 stage=2 verdict=same", false, 0, 0, false},
        {"replay: stage=2 score=5 steps=9 verdict=same", false, 0, 0, false},
        {"replay: score=5 stage=2 steps=9 verdict=same ", false, 0, 0, false},
        {"replay: score=5 stage=2 steps=9 verdict=maybe", false, 0, 0, false},
        {"replay: score=1234567890123456789 stage=2 steps=9 verdict=same", false, 0, 0, false},
        {"replay:  score=5 stage=2 steps=9 verdict=same", false, 0, 0, false},
        {"xreplay: score=5 stage=2 steps=9 verdict=same", false, 0, 0, false},
        {"", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        const std::optional<TReplayLine> line = ParseReplayLine(c.line);
        ASSERT_EQ(line.has_value(), c.read) << c.line;
        if (line) {
            EXPECT_EQ(line->Score, c.score) << c.line;
            EXPECT_EQ(line->Stage, c.stage) << c.line;
            EXPECT_EQ(line->Same, c.same) << c.line;
        }
    }
}

// Verified needs a clean exit, a readable line saying same, and score and stage equal to 1200 and
// 3. A readable disagreement from exit 0 or 1 is Rejected and exit 4 is CannotVerify. Exit 3,
// unknown exits, a missing line and a killed run are Failed, even after a line saying same.
TEST(VerifierVerdict, VerifiedOnlyWhenTheReplayEndsWhereTheReportSays) {
    const std::string same = "replay: score=1200 stage=3 steps=600 verdict=same";
    struct Case {
        const char* what;
        TVerifierRun run;
        TVerification expected;
    } cases[] = {
        {"same, as reported", {true, 0, same}, TVerification::Verified},
        {"same, other score",
         {true, 0, "replay: score=1300 stage=3 steps=600 verdict=same"},
         TVerification::Rejected},
        {"same, other stage",
         {true, 0, "replay: score=1200 stage=4 steps=600 verdict=same"},
         TVerification::Rejected},
        {"exit 0 saying different",
         {true, 0, "replay: score=1200 stage=3 steps=1 verdict=different"},
         TVerification::Rejected},
        {"exit 0, no line", {true, 0, "done"}, TVerification::Failed},
        {"different",
         {true, 1, "replay: score=1200 stage=3 steps=600 verdict=different"},
         TVerification::Rejected},
        {"damaged", {true, 3, ""}, TVerification::Failed},
        {"other rules", {true, 4, ""}, TVerification::CannotVerify},
        {"unknown exit", {true, 2, same}, TVerification::Failed},
        {"killed after printing same", {false, -1, same}, TVerification::Failed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeVerifierRun(c.run, 1200, 3), c.expected) << c.what;
}
