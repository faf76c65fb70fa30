/*
 * Tests the replay file format: encoding and decoding round-trip exactly, every damaged or foreign
 * input yields a single error code and message with no replay, and files on disk are size-checked
 * before decoding. The helpers build byte strings by hand: Head gives a valid prefix up to the
 * message count, WithMessage appends one message and a fixed end, and Varint encodes a number the
 * way the writer does. Each damage case is one such splice, so its message names the first check
 * that fails.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "game/replay/file/ReplayBytes.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/replay/file/RulesVersion.hpp"

// The replay file: what is written reads back the same, and any damaged, cut, oversized or foreign
// file gives its one clear error and no replay.

namespace {

using K = TWindowMessage::TKind;

TWindowMessage Message(K kind) {
    TWindowMessage m;
    m.Kind = kind;
    return m;
}

// A replay with every kind of message and the awkward values each field can hold.
TReplay Sample() {
    // Fills every field with edge values: the largest 64-bit seed, negative counts and cursor, a
    // NaN, a negative zero and a huge double.
    TReplay replay;
    replay.RulesVersion = kRulesVersion;
    replay.Start.RandomAtNewGame = 0xFFFFFFFFFFFFFFFFull;
    replay.Start.RandomAtFirstStep = 12345;
    replay.Start.Stage = 3;
    replay.Start.StateTicks = 510;
    replay.Start.IntroTicks = 1;
    replay.Start.CometsReleased = -2;
    replay.Start.IslandFireCounter = 149;
    replay.Start.IslandCannonTurn = 1;
    replay.Start.CursorX = -5;
    replay.Start.CursorY = 900;
    replay.Start.HeldKeys = {0, 37, 255};
    replay.Start.ShipParams[0] = {1.5, -0.0, std::numeric_limits<double>::quiet_NaN(), 1e300, -3, true};
    replay.Start.ShipParams[10].Amp = 0.1;

    TWindowMessage key = Message(K::KeyDown);
    key.Key = 255;
    TWindowMessage up = Message(K::KeyUp);
    up.Key = 0;
    TWindowMessage ch = Message(K::Char);
    ch.Char = 0x10FFFF;
    TWindowMessage move = Message(K::MouseMove);
    move.X = -1000;
    move.Y = 599;
    TWindowMessage press = Message(K::MouseButton);
    press.Button = TMouseButton::Middle;
    press.Down = true;
    press.X = 400;
    press.Y = 300;
    TWindowMessage release = press;
    release.Button = TMouseButton::Right;
    release.Down = false;
    TWindowMessage twice = Message(K::MouseDoubleClick);
    twice.Button = TMouseButton::Left;
    twice.X = 1;
    TWindowMessage wheel = Message(K::MouseWheel);
    wheel.WheelSteps = -3;
    TWindowMessage focus = Message(K::Activate);
    focus.Active = true;
    // Step gaps of 0, 1, 299 and 64700 exercise short and multi-byte deltas, and messages sharing
    // a step keep their order.
    replay.Messages = {
        {0, key},       {0, up},       {1, ch},       {300, move},    {300, press},
        {301, release}, {5000, twice}, {5000, wheel}, {70000, focus}, {70000, Message(K::DevicesChanged)}};
    replay.End = {TReplayEndKind::GameOver, 123456, 7, 70001};
    return replay;
}

// The bytes of a replay without messages, cut before its message count, whose end is known: Score 0,
// Stage 1 and Steps 10 (kind, score, stage and steps take a byte each).
std::string Head() {
    TReplay replay = Sample();
    replay.Messages.clear();
    replay.End = {TReplayEndKind::GameOver, 0, 1, 10};
    const std::string bytes = EncodeReplay(replay);
    // Drops the last five bytes: the one-byte message count of zero and the four end bytes the
    // header comment describes.
    return bytes.substr(0, bytes.size() - 5);
}
const std::string kEnd = std::string("\x01\x00\x02\x0A", 4);

// A file with one message of the given bytes (a step delta of 0 first) and the known end.
std::string WithMessage(const std::string& message, const std::string& end = kEnd) {
    // The 0x01 is the message count of one, placed before the step delta.
    return Head() + '\x01' + '\x00' + message + end;
}

std::string Varint(uint64_t value) {
    TReplayByteWriter out;
    out.Unsigned(value);
    return out.Bytes();
}

}  // namespace

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const TReplay replay = Sample();
    const TReplayReadResult read = DecodeReplay(EncodeReplay(replay));
    ASSERT_EQ(read.Error, TReplayReadResult::TError::None) << read.Message();
    ASSERT_TRUE(read.Replay);
    EXPECT_EQ(*read.Replay, replay);
    // Checked apart from the equality because ordinary double comparison cannot tell that a NaN or
    // the sign of -0.0 survived.
    EXPECT_TRUE(std::isnan(read.Replay->Start.ShipParams[0].Range));
    EXPECT_TRUE(std::signbit(read.Replay->Start.ShipParams[0].SpeedY));
    EXPECT_EQ(read.Message(), "");
}

TEST(ReplayFile, ALongGameTakesAFewKilobytes) {
    // Ten minutes at 120 steps a second with a key pressed or released every tenth of a second.
    TReplay replay = Sample();
    replay.Messages.clear();
    // 72000 / 12 gives 6000 messages, a key down at every multiple of 24 and a key up between.
    for (uint64_t step = 0; step < 72000; step += 12) {
        TWindowMessage m = Message(step % 24 == 0 ? K::KeyDown : K::KeyUp);
        m.Key = 37;
        replay.Messages.push_back({step, m});
    }
    replay.End.Steps = 72000;
    const std::string bytes = EncodeReplay(replay);
    EXPECT_LE(bytes.size(), 6000 * 3 + 600u) << "three bytes a message, and a header of about 500";
    EXPECT_EQ(*DecodeReplay(bytes).Replay, replay);
}

TEST(ReplayFile, EveryDamageGivesItsOwnErrorAndNoReplay) {
    const std::string good = EncodeReplay(Sample());
    std::string otherFormat = good;
    // Byte 4 follows the four-byte magic and holds the format version, which is 1 in a good file.
    otherFormat[4] = 2;
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string Message;
    };
    // Most cases splice Head, a count, messages and an end, so the expected message is the first
    // check the decoder reaches.
    const std::vector<TCase> cases = {
        {"empty", "", "damaged replay: not a replay file"},
        {"wrong magic", "ZRPX" + good.substr(4), "damaged replay: not a replay file"},
        {"other text", "Config.cfg\n", "damaged replay: not a replay file"},
        {"other format version", otherFormat, "damaged replay: unknown format version 2"},
        {"cut after the magic", good.substr(0, 4), "damaged replay: ends early"},
        {"cut in the end", good.substr(0, good.size() - 1), "damaged replay: ends early"},
        {"bytes after the end", good + '\0', "damaged replay: bytes after the end"},
        {"oversized", good + std::string(kMaxReplayBytes, '\0'), "damaged replay: larger than 4 MB"},
        {"rules version too long", "ZRPL\x01" + Varint(65) + std::string(65, 'x'),
         "damaged replay: rules version too long"},
        {"more messages than bytes", Head() + Varint(1000) + kEnd, "damaged replay: too many messages"},
        {"more messages than allowed", Head() + Varint(kMaxReplayMessages + 1) + std::string(4'000'010, '\0'),
         "damaged replay: too many messages"},
        {"a count of 2^63", Head() + Varint(1ull << 63) + kEnd, "damaged replay: too many messages"},
        {"a number of eleven bytes", Head() + std::string(10, '\xFF') + '\x01' + kEnd,
         "damaged replay: a number is too long"},
        {"a number written too long", Head() + std::string("\x80\x00", 2) + kEnd,
         "damaged replay: a number written too long"},
        {"a step beyond the bound", Head() + '\x01' + Varint(kMaxReplaySteps + 1) + '\x09' + kEnd,
         "damaged replay: step count out of range"},
        {"a message after the end", Head() + '\x01' + Varint(11) + '\x08' + kEnd,
         "damaged replay: a message after the end"},
        {"unknown message kind", WithMessage("\x09"), "damaged replay: unknown message kind 9"},
        {"key code beyond the table", WithMessage(std::string("\x00", 1) + Varint(512)),
         "damaged replay: key code out of range"},
        {"negative key code", WithMessage(std::string("\x01\x01", 2)),
         "damaged replay: key code out of range"},
        {"character beyond Unicode", WithMessage("\x02" + Varint(0x110000)),
         "damaged replay: character out of range"},
        {"unknown mouse button", WithMessage(std::string("\x04\x03\x00\x00", 4)),
         "damaged replay: unknown mouse button"},
        {"far mouse position", WithMessage("\x03" + Varint(4'000'000) + '\x00'),
         "damaged replay: mouse position out of range"},
        {"focus flag of 2", WithMessage("\x07\x02"), "damaged replay: focus change out of range"},
        {"unknown end", Head() + '\x00' + std::string("\x04\x00\x02\x0A", 4),
         "damaged replay: unknown end of game"},
        {"stage 0", Head() + '\x00' + std::string("\x01\x00\x00\x0A", 4),
         "damaged replay: stage out of range"},
    };
    // Each case must fail as Damaged with no replay and exactly the listed message.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TReplayReadResult read = DecodeReplay(c.Bytes);
        EXPECT_EQ(read.Error, TReplayReadResult::TError::Damaged);
        EXPECT_FALSE(read.Replay);
        EXPECT_EQ(read.Message(), c.Message);
    }
}

TEST(ReplayFile, EveryCutFileIsDamaged) {
    const std::string good = EncodeReplay(Sample());
    // Every proper prefix, from the empty string to one byte short, must be reported as damaged,
    // never accepted or crashed on.
    for (size_t length = 0; length < good.size(); ++length) {
        const TReplayReadResult read = DecodeReplay(good.substr(0, length));
        ASSERT_EQ(read.Error, TReplayReadResult::TError::Damaged) << length;
        ASSERT_FALSE(read.Replay) << length;
    }
}

TEST(ReplayFile, OtherRulesAreNamedPrintably) {
    struct TCase {
        std::string Version;
        std::string Shown;
    };
    for (const TCase& c : {TCase{"0.9", "0.9"}, TCase{"", ""}, TCase{"2\n\x1b[31m", "2??[31m"}}) {
        TReplay replay = Sample();
        replay.RulesVersion = c.Version;
        const TReplayReadResult read = DecodeReplay(EncodeReplay(replay));
        EXPECT_EQ(read.Error, TReplayReadResult::TError::OtherRules);
        EXPECT_FALSE(read.Replay);
        EXPECT_EQ(read.Detail, c.Shown);
        EXPECT_EQ(read.Message(), "replay of other rules: " + c.Shown);
    }
}

TEST(ReplayFile, FilesAreReadWithinTheirBound) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("zarnix-replay-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    const TReplayReadResult good = ReadReplayFile(write("good.zreplay", EncodeReplay(Sample())));
    ASSERT_TRUE(good.Replay) << good.Message();
    EXPECT_EQ(*good.Replay, Sample());

    // The file is all 'Z' bytes, not a replay, yet the error is about size, so the size bound is
    // checked before any decoding.
    const TReplayReadResult large =
        ReadReplayFile(write("large.zreplay", std::string(kMaxReplayBytes + 10, 'Z')));
    EXPECT_EQ(large.Message(), "damaged replay: larger than 4 MB");
    const TReplayReadResult missing = ReadReplayFile(dir / "missing.zreplay");
    EXPECT_EQ(missing.Error, TReplayReadResult::TError::Damaged);
    // A file that cannot be opened is still reported as Damaged, with the open failure in the
    // detail.
    EXPECT_NE(missing.Detail.find("cannot open"), std::string::npos);
    std::filesystem::remove_all(dir);
}
