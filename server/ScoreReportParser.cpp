/*
 * Turns the encoded "inf=" value into report fields and then judges them. ParseScoreReport checks
 * the alphabet and length, decodes, and checks the fixed head and the "|z=" tail. It then tries
 * each "|score=" in turn until ParseMiddle accepts the strict fields after it, and the name and
 * the text are what lies on either side. ValidateReport checks key, name, score and text against
 * TReportLimits and turns the kept strings into UTF-8, and VerdictName gives each verdict its word
 * for the log.
 */
#include "ScoreReportParser.hpp"

#include <algorithm>

#include "game/shell/TextCodec/TextCodec.hpp"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsTokenCharacter(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Every code below 32 is refused, and so are 127..159 (DEL and the C1 controls).
bool IsPrintable(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code >= 32 && code <= 126) || code >= 160;
}

// Parses "<score>|key=<k>|p=<token>|add=" at the start of rest; on success the position after it.
std::optional<std::size_t> ParseMiddle(std::string_view rest, TScoreReportFields& fields) {
    std::size_t at = 0;
    const std::size_t scoreEnd = rest.find('|');
    if (scoreEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view score = rest.substr(0, scoreEnd);
    // A '-' is let through here so that a signed score still parses; ValidateReport then rejects
    // it as BadScore.
    if (score.empty() || score.size() > 12 ||
        !std::all_of(score.begin(), score.end(), [](char c) { return IsDigit(c) || c == '-'; }))
        return std::nullopt;
    at = scoreEnd;
    // The second test makes sure a character follows "|key="; the key may be any byte, even '|'.
    if (rest.substr(at, 5) != "|key=" || rest.size() < at + 6)
        return std::nullopt;
    const char key = rest[at + 5];
    at += 6;
    if (rest.substr(at, 3) != "|p=")
        return std::nullopt;
    at += 3;
    std::size_t tokenEnd = at;
    // Stops at the first character that is not a letter or digit, or after 64 characters; a longer
    // token then fails the "|add=" test below, while an empty token passes here.
    while (tokenEnd < rest.size() && IsTokenCharacter(rest[tokenEnd]) &&
           tokenEnd - at < TReportLimits::MaxTokenLength)
        ++tokenEnd;
    if (rest.substr(tokenEnd, 5) != "|add=")
        return std::nullopt;
    fields.Score = std::string(score);
    fields.Key = std::string(1, key);
    fields.Token = std::string(rest.substr(at, tokenEnd - at));
    return tokenEnd + 5;
}

std::string WithoutTrailingPercent(std::string text) {
    while (!text.empty() && text.back() == '%')
        text.pop_back();
    return text;
}

}  // namespace

std::optional<TScoreReportFields> ParseScoreReport(std::string_view encoded) {
    if (encoded.empty() || encoded.size() > TReportLimits::MaxEncodedLength ||
        encoded.find_first_not_of(CodecAlphabet) != std::string_view::npos)
        return std::nullopt;
    const std::string report = DecodeText(encoded);
    constexpr std::string_view Head = "type=0|name=";
    if (report.compare(0, Head.size(), Head) != 0)
        return std::nullopt;

    // The end: "|z=" followed by nothing but the "0" padding (at most 4 of them).
    const std::size_t z = report.rfind("|z=");
    // Example: a tail of "|z=000" leaves 3 padding characters and is accepted; "|z=00000" or
    // "|z=0a" is refused.
    if (z == std::string::npos || report.size() - (z + 3) > 4 ||
        report.find_first_not_of('0', z + 3) != std::string::npos)
        return std::nullopt;

    // The name ends at the first "|score=" after which the strict middle fields follow.
    TScoreReportFields fields;
    // When the name itself contains "|score=", the earliest candidate whose middle fields parse
    // wins; candidates at or after z are never tried.
    for (std::size_t scoreAt = report.find("|score=", Head.size());
         scoreAt != std::string::npos && scoreAt < z; scoreAt = report.find("|score=", scoreAt + 1)) {
        const std::string_view rest = std::string_view(report).substr(scoreAt + 7, z - (scoreAt + 7));
        if (const std::optional<std::size_t> textAt = ParseMiddle(rest, fields)) {
            fields.Name = report.substr(Head.size(), scoreAt - Head.size());
            fields.Text = std::string(rest.substr(*textAt));
            return fields;
        }
    }
    return std::nullopt;
}

TReportVerdict ValidateReport(const TScoreReportFields& fields, char key, TValidReport& out) {
    if (fields.Key.size() != 1 || fields.Key[0] != key)
        return TReportVerdict::WrongKey;

    const std::string name = WithoutTrailingPercent(fields.Name);
    if (name.empty() || name.size() > TReportLimits::MaxNameLength ||
        !std::all_of(name.begin(), name.end(), IsPrintable) ||
        name.find_first_not_of(' ') == std::string::npos)
        return TReportVerdict::BadName;

    const std::string& score = fields.Score;
    // At most ten digits keeps std::stoll within int64_t, so it cannot throw; the range is then
    // checked against MaxScore.
    if (score.empty() || score.size() > 10 || !std::all_of(score.begin(), score.end(), IsDigit))
        return TReportVerdict::BadScore;
    const int64_t value = std::stoll(score);
    if (value > TReportLimits::MaxScore)
        return TReportVerdict::BadScore;

    const std::string text = WithoutTrailingPercent(fields.Text);
    if (text.size() > TReportLimits::MaxTextLength || !std::all_of(text.begin(), text.end(), IsPrintable))
        return TReportVerdict::BadText;

    // out is written only on Valid; every other verdict leaves it as it was.
    out = {Latin1ToUtf8(name), value, Latin1ToUtf8(text)};
    return TReportVerdict::Valid;
}

const char* VerdictName(TReportVerdict verdict) {
    switch (verdict) {
        case TReportVerdict::Valid:
            return "valid";
        case TReportVerdict::WrongKey:
            return "wrong-key";
        case TReportVerdict::BadName:
            return "bad-name";
        case TReportVerdict::BadScore:
            return "bad-score";
        case TReportVerdict::BadText:
            return "bad-text";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8.push_back(c);
        } else {
            // Codes 128..255 become two bytes: for 0xE9, 0xC0|3 gives 0xC3 and 0x80|0x29 gives
            // 0xA9.
            utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return utf8;
}
