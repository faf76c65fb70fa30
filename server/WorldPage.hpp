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

// Which scores the page shows, and whether the address asked for that (then its links keep asking).
struct TWorldPageView {
    TScoreFilter Filter = TScoreFilter::All;
    bool FilterAsked = false;
};

// page counts from 1; rows are that page's scores in rank order, totalScores the size of the table
// the view shows (for the paging links). Each row carries its verification mark; a verified one links
// to its replay. Links switch between the verified scores and all of them.
std::string WorldPageHtml(int page, const std::vector<TStoredScore>& rows, int64_t totalScores,
                          TWorldPageView view = {});
// A tiny front page for the game's web-site button, linking to the table.
std::string HomePageHtml();
const std::string& WorldPageStylesheet();
