// The game's reading of the score server's version line, and the report it builds from the token it
// finds there: any reply a server (or something posing as one) sends must neither crash the game nor
// produce a report the codec cannot carry back exactly.
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzTarget.hpp"
#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const std::string token = VersionLineToken(reply);
    // The token is always a piece of the reply.
    if (token.size() > reply.size() || (!token.empty() && reply.find(token) == std::string_view::npos))
        std::abort();
    const std::string report = ScoreReportText("Bob", 1200, 'K', token, "x%%%%");
    const std::string encoded = EncodedScoreReport("Bob", 1200, 'K', token, "x%%%%");
    if (encoded.find_first_not_of(CodecAlphabet) != std::string::npos ||
        DecodeText(encoded) != PadToMultipleOfFive(report, '0'))
        std::abort();
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const char* const lines[] = {
        "OK|1.0|Zarnix|600|0123456789abcdef0123456789abcdef|", "OK|a|b|c|d|e", "OK|a", "OK", "ERROR", ""};
    std::vector<std::vector<uint8_t>> seeds;
    for (const char* line : lines)
        seeds.emplace_back(line, line + std::char_traits<char>::length(line));
    return seeds;
}
