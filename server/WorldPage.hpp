#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "IScoreStore.hpp"

// The world high-score page and its stylesheet. Every stored text goes through HtmlEscape; the page
// loads nothing but its own stylesheet (the server sends a Content-Security-Policy that allows only
// that), so a name can neither run script nor pull in anything from elsewhere.

inline constexpr int WorldPageSize = 100;

// & < > " ' as entities; bytes that are not valid UTF-8 and control characters become U+FFFD.
std::string HtmlEscape(std::string_view text);

// page counts from 1; rows are that page's scores in rank order, totalScores the table's size (for
// the paging links).
std::string WorldPageHtml(int page, const std::vector<TStoredScore>& rows, int64_t totalScores);
// A tiny front page for the game's web-site button, linking to the table.
std::string HomePageHtml();
const std::string& WorldPageStylesheet();
