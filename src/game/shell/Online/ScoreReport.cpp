#include "game/shell/Online/ScoreReport.hpp"

#include "game/shell/TextCodec/TextCodec.hpp"

std::string VersionLineToken(std::string_view versionLine) {
    // Five times: cut the text before the first "|" as the field and keep what follows it. Without a
    // "|" the field is empty and the rest stays as it was, so a short line ends in empty fields.
    std::string_view rest = versionLine;
    std::string_view field;
    for (int i = 0; i < 5; ++i) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string_view::npos) {
            field = {};
        } else {
            field = rest.substr(0, bar);
            rest = rest.substr(bar + 1);
        }
    }
    return std::string(field);
}

std::string ScoreReportText(std::string_view name, int score, char key, std::string_view token,
                            std::string_view info) {
    std::string report = "type=0";
    report += "|name=";
    report += name;
    report += "|score=";
    report += std::to_string(score);
    report += "|key=";
    report += key;
    report += "|p=";
    report += token;
    report += "|add=";
    report += info;
    report += "|z=";
    return report;
}

std::string EncodedScoreReport(std::string_view name, int score, char key, std::string_view token,
                               std::string_view info) {
    return EncodeText(PadToMultipleOfFive(ScoreReportText(name, score, key, token, info), '0'));
}
