// The score server's reading of a report: the "inf=" symbols decoded with the game's codec, split into
// fields, validated, and the name and text escaped for the world page. The first byte picks what the
// rest is: 0 = the symbols as they arrive, 1 = a decoded report text (encoded here first, so the
// fuzzer reaches the field parser without having to learn the codec).
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzTarget.hpp"
#include "ScoreReportParser.hpp"
#include "WorldPage.hpp"
#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"

namespace {

void CheckEscaped(const std::string& text) {
    const std::string html = HtmlEscape(text);
    if (html.find_first_of("<>\"'") != std::string::npos)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string encoded =
        data[0] % 2 == 0 ? std::string(rest) : EncodeText(PadToMultipleOfFive(std::string(rest), '0'));
    const std::optional<TScoreReportFields> fields = ParseScoreReport(encoded);
    if (!fields)
        return 0;
    if (fields->Key.size() != 1 || fields->Score.empty())
        std::abort();
    TValidReport valid;
    if (ValidateReport(*fields, 'K', valid) == TReportVerdict::Valid) {
        if (valid.Score < 0 || valid.Score > TReportLimits::MaxScore)
            std::abort();
        CheckEscaped(valid.Name);
        CheckEscaped(valid.Text);
    }
    CheckEscaped(fields->Name);
    CheckEscaped(fields->Text);
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    auto seed = [](uint8_t mode, const std::string& text) {
        std::vector<uint8_t> bytes{mode};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    };
    return {
        seed(0, EncodedScoreReport("Bob", 1200, 'K', "0123456789abcdef", "hi%%%")),
        seed(0, EncodedScoreReport("a|b<script>", 0, 'Z', "", "|add=|z=")),
        seed(1, "type=0|name=J\xF6rg|score=99|key=K|p=tok|add=gr\xFC\xDF|z="),
        seed(1, "type=0|name=Bob|score=12a|key=K|p=t|add=|z="),
    };
}
