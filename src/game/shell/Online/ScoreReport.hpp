#pragma once

#include <string>
#include <string_view>

// The two texts of a score report: the server's version line the game reads, and the report it sends.

// Field 5 of a version line ("OK|f2|f3|f4|token|f6"), the leading "OK" counting as field 1 and "|"
// separating fields: the token the report must echo. Empty when the line has fewer than five fields.
// Accepts any bytes.
std::string VersionLineToken(std::string_view versionLine);

// The report before its "0" padding: "type=0|name=<name>|score=<score>|key=<key>|p=<token>|add=<info>|z=".
// Names and texts go in as they are; a "|" in them is not escaped (the server reads fields by name).
std::string ScoreReportText(std::string_view name, int score, char key, std::string_view token,
                            std::string_view info);
// ScoreReportText padded with "0" to a multiple of 5 and put through the text codec: the value of the
// report query's "inf=" parameter (capital letters and digits only).
std::string EncodedScoreReport(std::string_view name, int score, char key, std::string_view token,
                               std::string_view info);
