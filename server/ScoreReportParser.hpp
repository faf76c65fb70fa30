#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading a score report: the "inf=" value of the game's report request, decoded with the game's own
// text codec and split into its fields. The game writes
//   type=0|name=<name>|score=<decimal>|key=<one character>|p=<token>|add=<text>|z=<"0" padding>
// without escaping "|" in the name or the text, so the parser anchors on the fixed parts: the fields
// between name and add are strict (digits, one character, a token of letters and digits), which
// leaves the name and the text whatever lies around them.

struct TScoreReportFields {
    std::string Name;  // as sent: bytes, Latin-1 as the game types them
    std::string Score;
    std::string Key;
    std::string Token;
    std::string Text;
};

// Limits of what the server stores.
struct TReportLimits {
    static constexpr std::size_t MaxEncodedLength = 512;
    static constexpr std::size_t MaxNameLength = 12;
    static constexpr std::size_t MaxTextLength = 12;
    static constexpr std::size_t MaxTokenLength = 64;
    static constexpr int64_t MaxScore = 2'000'000'000;
};

// nullopt unless encoded is at most MaxEncodedLength symbols of the codec's alphabet whose decoded text
// has the report's shape. Accepts any bytes.
std::optional<TScoreReportFields> ParseScoreReport(std::string_view encoded);

// Why a parsed report is not stored (for the log; the reply never says).
enum class TReportVerdict { Valid, WrongKey, BadName, BadScore, BadText };

// A report that passes becomes a stored name and text (trailing "%" padding from the game's settings
// file removed, Latin-1 turned into UTF-8) and a score.
struct TValidReport {
    std::string Name;
    int64_t Score = 0;
    std::string Text;
};

// Checks the fields: the key equals key; the name is 1..12 printable characters and not only spaces;
// the score is a decimal integer 0..MaxScore with no sign or other characters; the text is 0..12
// printable characters. Printable: codes 32..126 and 160..255. The token is checked by the store.
TReportVerdict ValidateReport(const TScoreReportFields& fields, char key, TValidReport& out);
const char* VerdictName(TReportVerdict verdict);

// Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view text);
