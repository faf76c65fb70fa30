/*
 * Tests the world page's HTML builders directly, with no server. HtmlEscape is checked on markup,
 * quotes and malformed or control bytes. WorldPageHtml is checked on the page head, row cells,
 * footer wording, verification marks, replay links and paging links that keep the filter. Each
 * test looks for exact substrings in the returned HTML, so any change to markup or attribute order
 * fails them.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldPage.hpp"

using namespace std::string_literals;

// The five markup characters become entities and well-formed UTF-8 passes unchanged. Each byte of
// a truncated, overlong or surrogate sequence becomes one three-byte replacement sequence, and so
// does each NUL, CR, LF and DEL byte. The last non-empty case has one replacement for NUL and
// three for CR, LF and DEL.
TEST(HtmlEscape, MarkupAndBrokenBytesAreDefused) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"a&b \"c\" 'd'", "a&amp;b &quot;c&quot; &#39;d&#39;"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
        {"bad\xC3", "bad\xEF\xBF\xBD"},
        {"\xC0\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "<"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"a\0b\r\n\x7F"s,
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlEscape(c.in), c.out) << c.in;
}

TEST(WorldPage, IsAStandalonePageWithTheRows) {
    // The fourth field is seconds since the epoch, shown as a year-month-day date. With two scores
    // in total everything fits on one page, so neither a next nor a prev link appears.
    const std::string html = WorldPageHtml(1, {{"Ann", 5000, "hello", 1'700'000'000}, {"Bob", 10, "", 0}}, 2);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta name=\"viewport\""), std::string::npos);
    EXPECT_NE(html.find("href=\"/zarnix.css\""), std::string::npos);
    EXPECT_NE(html.find("<td class=\"rank\">1</td><td class=\"name\">Ann</td><td class=\"score\">5000</td>"
                        "<td class=\"text\">hello</td><td class=\"date\">2023-11-14</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td class=\"rank\">2</td><td class=\"name\">Bob</td>"), std::string::npos);
    EXPECT_EQ(html.find("rel=\"next\""), std::string::npos);
    EXPECT_EQ(html.find("rel=\"prev\""), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

// Only a total of exactly 1 takes the singular; 0 and 21 both take the plural.
TEST(WorldPage, FooterCountsScoresInSingularOrPlural) {
    struct Case {
        int64_t total;
        const char* footer;
    } cases[] = {
        {0, "<footer>0 scores reported</footer>"},
        {1, "<footer>1 score reported</footer>"},
        {2, "<footer>2 scores reported</footer>"},
        {21, "<footer>21 scores reported</footer>"},
    };
    for (const Case& c : cases)
        EXPECT_NE(WorldPageHtml(1, {}, c.total).find(c.footer), std::string::npos) << c.total;
}

TEST(WorldPage, RowsCarryTheirMarkAndOnlyVerifiedOnesTheirReplay) {
    // The fields after the time are the id used in the replay link and the verification state;
    // only the Verified row gets a link.
    TStoredScore verified{"Ann", 50, "", 0, 17, TVerification::Verified};
    TStoredScore foreign{"Bob", 40, "", 0, 18, TVerification::CannotVerify};
    const std::string html = WorldPageHtml(1, {verified, foreign}, 2);
    EXPECT_NE(
        html.find("<td class=\"mark\"><span class=\"mark verified\">verified</span> <a class=\"replay\" "
                  "download href=\"/replay?score=17\">replay</a></td>"),
        std::string::npos);
    EXPECT_NE(
        html.find("<td class=\"mark\"><span class=\"mark cannot-verify\">cannot verify here</span></td>"),
        std::string::npos);
    EXPECT_EQ(html.find("/replay?score=18"), std::string::npos);
}

// A total of 250 needs a second page, so every case has a next link. The filter parameter appears
// only when the view's second field is true, while the footer says verified whenever the filter is
// VerifiedOnly. Ampersands are escaped because the link sits inside an HTML attribute.
TEST(WorldPage, PagingLinksKeepAFilterThatWasAskedFor) {
    struct Case {
        TWorldPageView view;
        const char* next;
        const char* footer;
    } cases[] = {
        {{TScoreFilter::All, false}, "type=0&amp;page=2\"", "250 scores reported"},
        {{TScoreFilter::All, true}, "type=0&amp;filter=all&amp;page=2\"", "250 scores reported"},
        {{TScoreFilter::VerifiedOnly, false}, "type=0&amp;page=2\"", "250 verified scores reported"},
        {{TScoreFilter::VerifiedOnly, true},
         "type=0&amp;filter=verified&amp;page=2\"",
         "250 verified scores reported"},
    };
    for (const Case& c : cases) {
        const std::string html = WorldPageHtml(1, {}, 250, c.view);
        EXPECT_NE(html.find(c.next), std::string::npos) << c.next;
        EXPECT_NE(html.find(c.footer), std::string::npos) << c.footer;
    }
}
