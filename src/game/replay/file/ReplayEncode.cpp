/*
 * Builds a replay file's bytes in the order ReplayDecode reads them: magic, format version, rules
 * version, start values, message count, then each message as its step delta and fields, and
 * finally the end. Each field's encoding mirrors its matching read, whether zigzag signed,
 * unsigned varint, single byte or eight-byte double. Changing how a field is written therefore
 * means changing how it is read.
 */
#include <cassert>

#include "game/replay/file/ReplayBytes.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/replay/file/ReplayFormat.hpp"

namespace {

void WriteStart(TReplayByteWriter& out, const TReplayStart& start) {
    out.Unsigned(start.RandomAtNewGame);
    out.Unsigned(start.RandomAtFirstStep);
    // The stage is written as signed because the decoder's Int reads every ranged field as zigzag,
    // even when only positive values are allowed.
    out.Signed(start.Stage);
    out.Signed(start.StateTicks);
    out.Signed(start.IntroTicks);
    out.Signed(start.CometsReleased);
    out.Signed(start.IslandFireCounter);
    out.Signed(start.IslandCannonTurn);
    out.Signed(start.CursorX);
    out.Signed(start.CursorY);
    // Keys go out in the list's order, and the decoder accepts them only strictly ascending, as
    // CaptureNewGameValues records them.
    out.Unsigned(start.HeldKeys.size());
    for (int key : start.HeldKeys)
        out.Unsigned(static_cast<uint64_t>(key));
    for (const TReplayShipParams& slot : start.ShipParams) {
        out.Double(slot.SpeedX);
        out.Double(slot.SpeedY);
        out.Double(slot.Range);
        out.Double(slot.Depth);
        out.Double(slot.Amp);
        out.Byte(slot.Dir ? 1 : 0);
    }
}

void WriteMessage(TReplayByteWriter& out, const TWindowMessage& m) {
    using K = TWindowMessage::TKind;
    out.Byte(static_cast<uint8_t>(m.Kind));
    switch (m.Kind) {
        case K::KeyDown:
        case K::KeyUp:
            out.Signed(m.Key);
            break;
        case K::Char:
            out.Unsigned(m.Char);
            break;
        case K::MouseMove:
            out.Signed(m.X);
            out.Signed(m.Y);
            break;
        case K::MouseButton:
            // The button in the low bits, the press above them.
            out.Byte(static_cast<uint8_t>(static_cast<int>(m.Button) | (m.Down ? 4 : 0)));
            out.Signed(m.X);
            out.Signed(m.Y);
            break;
        case K::MouseDoubleClick:
            out.Byte(static_cast<uint8_t>(m.Button));
            out.Signed(m.X);
            out.Signed(m.Y);
            break;
        case K::MouseWheel:
            out.Signed(m.WheelSteps);
            break;
        case K::Activate:
            out.Byte(m.Active ? 1 : 0);
            break;
        case K::DevicesChanged:
            break;
    }
}

}  // namespace

std::string EncodeReplay(const TReplay& replay) {
    assert(replay.Messages.size() <= kMaxReplayMessages);
    assert(replay.End.Steps <= kMaxReplaySteps);
    TReplayByteWriter out;
    out.Bytes().append(kReplayMagic);
    out.Unsigned(kReplayFormatVersion);
    out.Text(replay.RulesVersion);
    WriteStart(out, replay.Start);
    out.Unsigned(replay.Messages.size());
    uint64_t step = 0;
    for (const TReplayMessage& message : replay.Messages) {
        assert(message.Step >= step && message.Step <= replay.End.Steps);
        // Deltas instead of absolute steps keep most varints to one byte: messages at steps 5, 5
        // and 130 are written as 5, 0 and 125.
        out.Unsigned(message.Step - step);
        step = message.Step;
        WriteMessage(out, message.Message);
    }
    out.Byte(static_cast<uint8_t>(replay.End.Kind));
    out.Signed(replay.End.Score);
    out.Signed(replay.End.Stage);
    out.Unsigned(replay.End.Steps);
    return std::move(out.Bytes());
}
