/*
 * Parses the verifier's last output line and turns a run's exit code and that line into a
 * TVerification. ParseReplayLine strips the prefix, then TakeNumber consumes score, stage and
 * steps in that fixed order. Only the verdict text is left, and it must match exactly.
 */
#include "VerifierVerdict.hpp"

#include <string>

namespace {

// Reads "<key>=<digits>" from the front of text and what follows it up to the next space or the end.
bool TakeNumber(std::string_view& text, std::string_view key, int64_t& out) {
    if (text.substr(0, key.size()) != key)
        return false;
    text.remove_prefix(key.size());
    const std::size_t end = text.find(' ');
    const std::string_view digits = text.substr(0, end);
    // Allowing at most 18 digits keeps stoll inside int64 range, because 18 nines is below 2^63,
    // so it never throws out_of_range.
    if (digits.empty() || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    out = std::stoll(std::string(digits));
    // With no space after the number, the whole rest is consumed. A line that stops after steps=
    // leaves nothing and fails the verdict check.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return true;
}

}  // namespace

std::optional<TReplayLine> ParseReplayLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::string_view Prefix = "replay: ";
    if (line.substr(0, Prefix.size()) != Prefix)
        return std::nullopt;
    line.remove_prefix(Prefix.size());
    TReplayLine parsed;
    if (!TakeNumber(line, "score=", parsed.Score) || !TakeNumber(line, "stage=", parsed.Stage) ||
        !TakeNumber(line, "steps=", parsed.Steps))
        return std::nullopt;
    // The comparison is whole-string, so an extra space or any text after the verdict rejects the
    // line.
    if (line == "verdict=same")
        parsed.Same = true;
    else if (line != "verdict=different")
        return std::nullopt;
    return parsed;
}

TVerification JudgeVerifierRun(const TVerifierRun& run, int64_t reportedScore, int64_t reportedStage) {
    if (!run.Exited)
        return TVerification::Failed;
    // Parsed before the switch but only consulted for exit 0. Exit 1 is Rejected even with a
    // "same" line, and exit 3 (damaged file) falls to Failed.
    const std::optional<TReplayLine> line = ParseReplayLine(run.LastLine);
    switch (run.ExitCode) {
        case 0:
            if (!line)
                return TVerification::Failed;
            // For example, a line of score=500 stage=3 verdict=same against a report of 500 on
            // stage 4 gives Rejected.
            return line->Same && line->Score == reportedScore && line->Stage == reportedStage
                       ? TVerification::Verified
                       : TVerification::Rejected;
        case 1:
            return TVerification::Rejected;
        case 4:
            return TVerification::CannotVerify;
        default:
            return TVerification::Failed;
    }
}
