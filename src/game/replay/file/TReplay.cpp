/*
 * Equality for replays, and the check of whether a replay covers a whole game. Ship parameters
 * compare their doubles by bit pattern, so 0.0 and -0.0 differ and a NaN equals a NaN with the
 * same bits. Messages compare the step, then the kind, then only the fields that kind uses.
 */
#include "game/replay/file/TReplay.hpp"

#include <bit>
#include <string>

namespace {
bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
}  // namespace

bool TReplayShipParams::operator==(const TReplayShipParams& other) const {
    return SameBits(SpeedX, other.SpeedX) && SameBits(SpeedY, other.SpeedY) && SameBits(Range, other.Range) &&
           SameBits(Depth, other.Depth) && SameBits(Amp, other.Amp) && Dir == other.Dir;
}

bool TReplayMessage::operator==(const TReplayMessage& other) const {
    using K = TWindowMessage::TKind;
    const TWindowMessage& a = Message;
    const TWindowMessage& b = other.Message;
    if (Step != other.Step || a.Kind != b.Kind)
        return false;
    switch (a.Kind) {
        case K::KeyDown:
        case K::KeyUp:
            return a.Key == b.Key;
        case K::Char:
            return a.Char == b.Char;
        case K::MouseMove:
            return a.X == b.X && a.Y == b.Y;
        case K::MouseButton:
            return a.Button == b.Button && a.Down == b.Down && a.X == b.X && a.Y == b.Y;
        case K::MouseDoubleClick:
            return a.Button == b.Button && a.X == b.X && a.Y == b.Y;
        case K::MouseWheel:
            return a.WheelSteps == b.WheelSteps;
        case K::Activate:
            return a.Active == b.Active;
        case K::DevicesChanged:
            return true;
    }
    // Reached only for a Kind outside the listed values, which then compares unequal.
    return false;
}

// The start stage is checked before the end kind, so a replay failing both reports only its stage,
// for example "it starts at stage 3".
std::string WholeGameProblem(const TReplay& replay) {
    if (replay.Start.Stage != 1)
        return "it starts at stage " + std::to_string(replay.Start.Stage);
    if (replay.End.Kind != TReplayEndKind::GameOver)
        return "it ends before game over";
    return {};
}
