/*
 * Decodes a replay file from bytes in the order the encoder writes them: magic, format version,
 * rules version, start values, messages with step deltas, then the end. Each field is checked as
 * it is read, and any failure throws TReplayDamaged, either from the byte reader or from a field
 * check. DecodeReplay turns that exception into a Damaged result, while a different rules version
 * stops decoding early as OtherRules. ReadReplayFile only reads the file's bytes, at most one past
 * the size cap, and hands them on.
 */
#include <climits>
#include <fstream>

#include "engine/Core/VirtualKeys.hpp"
#include "game/replay/file/ReplayBytes.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/replay/file/ReplayFormat.hpp"
#include "game/replay/file/RulesVersion.hpp"

namespace {

// A version string from a hostile file, safe to print.
std::string Printable(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        // Where char is signed, bytes above 0x7E are negative and fall under c < 0x20; either way,
        // every byte outside printable ASCII becomes '?'.
        if (c < 0x20 || c > 0x7E)
            c = '?';
    }
    return shown;
}

TReplayStart ReadStart(TReplayByteReader& in) {
    TReplayStart start;
    start.RandomAtNewGame = in.Unsigned();
    start.RandomAtFirstStep = in.Unsigned();
    // The stage is held to 1..kReplayMaxStage, while the other counters take any int.
    start.Stage = in.Int(1, kReplayMaxStage, "start stage");
    start.StateTicks = in.Int(INT_MIN, INT_MAX, "state ticks");
    start.IntroTicks = in.Int(INT_MIN, INT_MAX, "intro ticks");
    start.CometsReleased = in.Int(INT_MIN, INT_MAX, "comet count");
    start.IslandFireCounter = in.Int(INT_MIN, INT_MAX, "island fire counter");
    start.IslandCannonTurn = in.Int(INT_MIN, INT_MAX, "island cannon turn");
    start.CursorX = in.Int(-kReplayMaxCoordinate, kReplayMaxCoordinate, "pointer position");
    start.CursorY = in.Int(-kReplayMaxCoordinate, kReplayMaxCoordinate, "pointer position");
    const uint64_t held = in.Unsigned();
    // Strictly ascending codes below VK::TableSize number at most TableSize, so a larger count is
    // refused before the loop starts.
    if (held > VK::TableSize)
        throw TReplayDamaged("too many held keys");
    for (uint64_t i = 0; i < held; ++i) {
        const uint64_t key = in.Unsigned();
        // Each key must exceed the one before it, which rules out duplicates and leaves one
        // encoding for each set of held keys.
        if (key >= VK::TableSize ||
            (!start.HeldKeys.empty() && static_cast<int>(key) <= start.HeldKeys.back()))
            throw TReplayDamaged("held keys out of order");
        start.HeldKeys.push_back(static_cast<int>(key));
    }
    for (TReplayShipParams& slot : start.ShipParams) {
        slot.SpeedX = in.Double();
        slot.SpeedY = in.Double();
        slot.Range = in.Double();
        slot.Depth = in.Double();
        slot.Amp = in.Double();
        // Dir must be exactly 0 or 1, so each flag has a single byte form.
        const uint8_t dir = in.Byte();
        if (dir > 1)
            throw TReplayDamaged("ship parameters out of range");
        slot.Dir = dir == 1;
    }
    return start;
}

// Any code from 0 up to Middle's value is taken as a button.
TMouseButton Button(uint8_t code) {
    if (code > static_cast<uint8_t>(TMouseButton::Middle))
        throw TReplayDamaged("unknown mouse button");
    return static_cast<TMouseButton>(code);
}

void ReadPosition(TReplayByteReader& in, TWindowMessage& m) {
    m.X = in.Int(-kReplayMaxCoordinate, kReplayMaxCoordinate, "mouse position");
    m.Y = in.Int(-kReplayMaxCoordinate, kReplayMaxCoordinate, "mouse position");
}

TWindowMessage ReadMessage(TReplayByteReader& in) {
    using K = TWindowMessage::TKind;
    TWindowMessage m;
    const uint8_t kind = in.Byte();
    // Kinds are read by their numeric value, so the numbering of the message-kind enum is part of
    // the file format.
    if (kind > static_cast<uint8_t>(K::DevicesChanged))
        throw TReplayDamaged("unknown message kind " + std::to_string(kind));
    m.Kind = static_cast<K>(kind);
    switch (m.Kind) {
        case K::KeyDown:
        case K::KeyUp:
            m.Key = in.Int(0, VK::TableSize - 1, "key code");
            break;
        case K::Char: {
            const uint64_t ch = in.Unsigned();
            if (ch > 0x10FFFF)
                throw TReplayDamaged("character out of range");
            m.Char = static_cast<char32_t>(ch);
            break;
        }
        case K::MouseMove:
            ReadPosition(in, m);
            break;
        case K::MouseButton: {
            const uint8_t code = in.Byte();
            // Bits 0-1 hold the button and bit 2 the press, as WriteMessage packs them: 5 gives
            // button code 1 with Down true. Any higher bit is refused.
            if (code > 7)
                throw TReplayDamaged("unknown mouse button");
            m.Button = Button(code & 3);
            m.Down = (code & 4) != 0;
            ReadPosition(in, m);
            break;
        }
        case K::MouseDoubleClick:
            m.Button = Button(in.Byte());
            ReadPosition(in, m);
            break;
        case K::MouseWheel:
            m.WheelSteps = in.Int(-kReplayMaxWheelSteps, kReplayMaxWheelSteps, "wheel steps");
            break;
        case K::Activate: {
            const uint8_t active = in.Byte();
            if (active > 1)
                throw TReplayDamaged("focus change out of range");
            m.Active = active == 1;
            break;
        }
        case K::DevicesChanged:
            break;
    }
    return m;
}

TReplayEnd ReadEnd(TReplayByteReader& in) {
    TReplayEnd end;
    const uint8_t kind = in.Byte();
    if (kind < static_cast<uint8_t>(TReplayEndKind::GameOver) ||
        kind > static_cast<uint8_t>(TReplayEndKind::Stopped))
        throw TReplayDamaged("unknown end of game");
    end.Kind = static_cast<TReplayEndKind>(kind);
    end.Score = in.Int(INT_MIN, INT_MAX, "score");
    end.Stage = in.Int(1, kReplayMaxStage, "stage");
    end.Steps = in.Unsigned();
    if (end.Steps > kMaxReplaySteps)
        throw TReplayDamaged("step count out of range");
    return end;
}

// The whole file; throws TReplayDamaged. Returns no replay, with the file's rules version in
// otherRules, for a replay of other rules.
std::optional<TReplay> Decode(std::string_view bytes, std::string& otherRules) {
    if (bytes.size() > kMaxReplayBytes)
        throw TReplayDamaged("larger than 4 MB");
    // substr stops at the end of the input, so a file shorter than the magic compares unequal and
    // is refused.
    if (bytes.substr(0, kReplayMagic.size()) != kReplayMagic)
        throw TReplayDamaged("not a replay file");
    TReplayByteReader in(bytes.substr(kReplayMagic.size()));
    const uint64_t format = in.Unsigned();
    if (format != kReplayFormatVersion)
        throw TReplayDamaged("unknown format version " + std::to_string(format));
    TReplay replay;
    replay.RulesVersion = std::string(in.Text(kMaxRulesVersionLength, "rules version"));
    // The rules version is checked before anything after it is read, so a file of other rules
    // reports its version even if the rest is malformed.
    if (replay.RulesVersion != kRulesVersion) {
        otherRules = Printable(replay.RulesVersion);
        return std::nullopt;
    }
    replay.Start = ReadStart(in);

    const uint64_t count = in.Unsigned();
    // Every message takes two bytes at least, a step delta and a kind: a count the rest of the file
    // cannot hold is refused before anything is reserved for it.
    if (count > kMaxReplayMessages || count > in.Left() / 2)
        throw TReplayDamaged("too many messages");
    replay.Messages.reserve(static_cast<size_t>(count));
    uint64_t step = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t delta = in.Unsigned();
        // The test uses subtraction so that step + delta cannot wrap; the running total never
        // exceeds kMaxReplaySteps.
        if (delta > kMaxReplaySteps - step)
            throw TReplayDamaged("step count out of range");
        step += delta;
        replay.Messages.push_back({step, ReadMessage(in)});
    }
    replay.End = ReadEnd(in);
    // The last message's step may equal End.Steps but not pass it, which matches the encoder's
    // assertion.
    if (step > replay.End.Steps)
        throw TReplayDamaged("a message after the end");
    // Trailing bytes are refused, so an accepted file holds nothing the encoder would not write.
    if (in.Left() != 0)
        throw TReplayDamaged("bytes after the end");
    return replay;
}

}  // namespace

std::string TReplayReadResult::Message() const {
    switch (Error) {
        case TError::None:
            return {};
        case TError::Damaged:
            return "damaged replay: " + Detail;
        case TError::OtherRules:
            return "replay of other rules: " + Detail;
    }
    // Reached only for an Error value outside the three named ones.
    return {};
}

TReplayReadResult DecodeReplay(std::string_view bytes) {
    TReplayReadResult result;
    try {
        std::string otherRules;
        result.Replay = Decode(bytes, otherRules);
        if (!result.Replay) {
            result.Error = TReplayReadResult::TError::OtherRules;
            result.Detail = otherRules;
        }
    } catch (const TReplayDamaged& damaged) {
        // Keeps a Damaged result from ever carrying a replay.
        result.Replay.reset();
        result.Error = TReplayReadResult::TError::Damaged;
        result.Detail = damaged.what();
    }
    return result;
}

TReplayReadResult ReadReplayFile(const std::filesystem::path& file) {
    TReplayReadResult failed;
    failed.Error = TReplayReadResult::TError::Damaged;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failed.Detail = "cannot open " + file.string();
        return failed;
    }
    // One byte more than allowed tells an oversized file without reading all of it.
    std::string bytes(kMaxReplayBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The check uses bad() rather than fail(), because a file shorter than the buffer sets eof and
    // failbit, which is the normal case here.
    if (in.bad()) {
        failed.Detail = "cannot read " + file.string();
        return failed;
    }
    // A 3 KB file leaves 3 KB, while a file over the cap leaves kMaxReplayBytes + 1 bytes, which
    // Decode refuses as too large.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return DecodeReplay(bytes);
}
