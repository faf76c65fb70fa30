#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/replay/file/TReplay.hpp"

// The replay file ("*.zreplay"): the magic "ZRPL", the format version, the rules version, the start,
// the messages (step deltas as varints, then each message's kind and its own fields, all small
// numbers as varints) and the end. A game of a few thousand steps takes a few KB.

// The file's bytes for a replay. The replay must keep TReplay's rules (steps in order, within the
// bounds); WriteReplay asserts them.
std::string EncodeReplay(const TReplay& replay);

struct TReplayReadResult {
    enum class TError { None, Damaged, OtherRules };
    TError Error = TError::None;
    // Set when Error is None.
    std::optional<TReplay> Replay;
    // Damaged: what is wrong ("ends early"). OtherRules: the file's rules version, with anything but
    // printable ASCII shown as '?'.
    std::string Detail;
    // The whole text: "damaged replay: <Detail>" or "replay of other rules: <Detail>"; empty when
    // read.
    std::string Message() const;
};

// Reads a replay from untrusted bytes: every count and value is checked against the bounds of
// TReplay.hpp before it is used, so no input crashes the reader or makes it allocate more than a few
// times the input's size. A replay recorded under other rules than kRulesVersion is refused as
// OtherRules.
TReplayReadResult DecodeReplay(std::string_view bytes);
// Reads a file of at most kMaxReplayBytes and decodes it; a file that cannot be read is Damaged too.
TReplayReadResult ReadReplayFile(const std::filesystem::path& file);
