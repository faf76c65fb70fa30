/*
 * Builds the world high-score page and a small front page, and hands out the stylesheet as one
 * static string. WorldPageHtml writes the shared head, the filter links, one table row per score
 * and the paging links. Every stored text goes through HtmlEscape, which keeps well-formed UTF-8
 * and replaces anything else. Ranks and paging numbers come from page and WorldPageSize, so rows
 * must be that page's scores in rank order.
 */
#include "WorldPage.hpp"

#include <ctime>

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms and above 0xF4 would pass
    // U+10FFFF, so these, like a stray continuation byte, return 0 at once.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid. Each of its remaining bytes then
    // becomes its own replacement character.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation adds six bits. For E2 82 AC, the lead gives 0x2, then 0x82, then
        // 0x20AC, with length 3.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong three- and four-byte forms are caught here, while two-byte ones were already
    // excluded by the lead range. Surrogates and the C1 controls U+0080..U+009F are refused too,
    // so the page carries no invisible control characters.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF || (code >= 0x80 && code < 0xA0))
        return 0;
    return length;
}

std::string DateOf(int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm utc{};
    char text[16] = "";
    // When gmtime_r cannot convert the time, text keeps its empty initialiser and the date cell is
    // left blank. A time of 0 gives "1970-01-01".
    if (gmtime_r(&t, &utc))
        std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

// Head stops inside <title>, so each page appends its own title and then HeadEnd.
constexpr const char* Head = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="dark">
<title>)html";

constexpr const char* HeadEnd = R"html(</title>
<link rel="stylesheet" href="/zarnix.css">
</head>
<body>
)html";

// The row's verification mark and, for a verified score, the link to its replay.
std::string MarkCell(const TStoredScore& row) {
    // The name goes into the class attribute unescaped. It only ever comes from the fixed table,
    // and it matches the stylesheet's .mark.verified, .mark.cannot-verify and similar rules.
    const std::string name = VerificationName(row.Verification);
    std::string cell = "<td class=\"mark\"><span class=\"mark " + name + "\">" +
                       HtmlEscape(VerificationLabel(row.Verification)) + "</span>";
    // Only verified rows get a download link, which carries the row's Id as the score parameter.
    if (row.Verification == TVerification::Verified)
        cell +=
            " <a class=\"replay\" download href=\"/replay?score=" + std::to_string(row.Id) + "\">replay</a>";
    return cell + "</td>";
}

// The two views, the one shown as plain text.
std::string FilterLinks(TScoreFilter shown) {
    // The ampersands are written as &amp; because the address sits inside an HTML attribute.
    const std::string base = "/cgi/version.pl?prg=Zarnix&amp;show&amp;type=0&amp;filter=";
    const auto link = [&](TScoreFilter filter, const char* value, const char* label) {
        // The view being shown is plain strong text marked aria-current rather than a link to
        // itself.
        if (filter == shown)
            return std::string("<strong aria-current=\"page\">") + label + "</strong>";
        return "<a href=\"" + base + value + "\">" + label + "</a>";
    };
    return "<p class=\"filter\">" + link(TScoreFilter::VerifiedOnly, "verified", "Verified scores") +
           " &middot; " + link(TScoreFilter::All, "all", "All scores with their marks") + "</p>\n";
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto code = static_cast<unsigned char>(c);
        // Bytes from 0x80 upward are copied only as a whole valid sequence. An invalid byte
        // becomes one U+FFFD, and scanning resumes at the next byte, so "\xC3(" becomes U+FFFD
        // followed by "(".
        if (code >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                // Tab, newline and every other byte below 0x20, plus DEL, become U+FFFD, so a name
                // cannot break the row's layout.
                if (code < 0x20 || code == 0x7F)
                    out += "\xEF\xBF\xBD";
                else
                    out.push_back(c);
        }
        ++i;
    }
    return out;
}

std::string WorldPageHtml(int page, const std::vector<TStoredScore>& rows, int64_t totalScores,
                          TWorldPageView view) {
    const bool verifiedOnly = view.Filter == TScoreFilter::VerifiedOnly;
    std::string html = Head;
    html += "Zarnix &middot; World high scores";
    html += HeadEnd;
    html += "<header><h1><span class=\"logo\">ZARNIX</span> World high scores</h1></header>\n<main>\n";
    html += FilterLinks(view.Filter);
    if (rows.empty()) {
        html += "<p class=\"empty\">No scores here yet.</p>\n";
    } else {
        html +=
            "<table>\n<thead><tr><th class=\"rank\">#</th><th>Name</th><th class=\"score\">Score</th>"
            "<th class=\"text\">Text</th><th class=\"date\">Date</th><th "
            "class=\"mark\">Replay</th></tr></thead>\n"
            "<tbody>\n";
        // The rank starts after all earlier pages. On page 3 it starts at 200, so the first row
        // shows 201. This relies on page counting from 1.
        int64_t rank = static_cast<int64_t>(page - 1) * WorldPageSize;
        for (const TStoredScore& row : rows) {
            ++rank;
            html += "<tr><td class=\"rank\">" + std::to_string(rank) + "</td><td class=\"name\">" +
                    HtmlEscape(row.Name) + "</td><td class=\"score\">" + std::to_string(row.Score) +
                    "</td><td class=\"text\">" + HtmlEscape(row.Text) + "</td><td class=\"date\">" +
                    DateOf(row.Time) + "</td>" + MarkCell(row) + "</tr>\n";
        }
        html += "</tbody>\n</table>\n";
    }
    html += "<nav>";
    // The filter parameter is carried into the paging links only when the address asked for one,
    // so a plain address keeps producing plain links.
    const std::string base = std::string("/cgi/version.pl?prg=Zarnix&amp;show&amp;type=0") +
                             (!view.FilterAsked ? ""
                              : verifiedOnly    ? "&amp;filter=verified"
                                                : "&amp;filter=all") +
                             "&amp;page=";
    // On page 3, the link reads "Ranks 101–200".
    if (page > 1)
        html += "<a rel=\"prev\" href=\"" + base + std::to_string(page - 1) + "\">&larr; Ranks " +
                std::to_string(static_cast<int64_t>(page - 2) * WorldPageSize + 1) + "&ndash;" +
                std::to_string(static_cast<int64_t>(page - 1) * WorldPageSize) + "</a>";
    // The next link appears only when scores remain past this page. With 250 scores on page 2, 200
    // < 250, so it shows "Ranks 201–300": the label names the full page range, not the count left.
    if (static_cast<int64_t>(page) * WorldPageSize < totalScores)
        html += "<a rel=\"next\" href=\"" + base + std::to_string(page + 1) + "\">Ranks " +
                std::to_string(static_cast<int64_t>(page) * WorldPageSize + 1) + "&ndash;" +
                std::to_string(static_cast<int64_t>(page + 1) * WorldPageSize) + " &rarr;</a>";
    // The footer adds " verified" only in the verified view, and uses the singular for exactly one
    // score.
    html += "</nav>\n</main>\n<footer>" + std::to_string(totalScores) + (verifiedOnly ? " verified" : "") +
            (totalScores == 1 ? " score" : " scores") + " reported</footer>\n</body>\n</html>\n";
    return html;
}

std::string HomePageHtml() {
    std::string html = Head;
    html += "Zarnix";
    html += HeadEnd;
    html +=
        "<header><h1><span class=\"logo\">ZARNIX</span></h1></header>\n<main>\n"
        "<p>A vertically scrolling space shooter. Fly up, shoot what comes down, collect the prizes.</p>\n"
        "<p><a href=\"/cgi/version.pl?prg=Zarnix&amp;show&amp;type=0\">World high scores &rarr;</a></p>\n"
        "</main>\n</body>\n</html>\n";
    return html;
}

const std::string& WorldPageStylesheet() {
    // Night sky, the glow of a seven-segment display for numbers, a narrow layout that a phone shows
    // without sideways scrolling (the text and date columns give way on small screens).
    static const std::string css = R"css(:root {
  --sky: #04060d; --panel: #0b1020; --line: #1c2a4a; --digit: #7dfcff; --dim: #5d7196; --gold: #ffd66b;
  --seg: "DS Crystal", "Bleak Segments BRK", "DSEG7 Classic", ui-monospace, "DejaVu Sans Mono", monospace;
}
* { box-sizing: border-box; }
html { background: radial-gradient(ellipse at top, #101a3a 0%, var(--sky) 60%) fixed; color: #dfe8ff; }
body { margin: 0 auto; max-width: 56rem; padding: 1rem; font: 16px/1.4 system-ui, "DejaVu Sans", sans-serif; }
h1 { font-weight: 400; letter-spacing: .08em; text-transform: uppercase; font-size: 1.1rem; color: var(--dim); }
.logo { display: block; font: 700 2.6rem/1 var(--seg); letter-spacing: .2em; color: var(--digit);
  text-shadow: 0 0 .4rem rgba(125, 252, 255, .8), 0 0 1.2rem rgba(0, 140, 255, .5); }
table { width: 100%; border-collapse: collapse; background: rgba(11, 16, 32, .85); border: 1px solid var(--line); }
th, td { padding: .35rem .6rem; text-align: left; vertical-align: middle; border-bottom: 1px solid var(--line);
  overflow: hidden; text-overflow: ellipsis; white-space: nowrap; }
th { color: var(--dim); font-weight: 400; font-size: .8rem; text-transform: uppercase; letter-spacing: .1em; }
td.rank, td.score { font-family: var(--seg); color: var(--digit); font-size: 1.2rem; line-height: 1; }
td.score { text-align: right; font-size: 1.35rem; text-shadow: 0 0 .3rem rgba(125, 252, 255, .6); }
th.score, th.rank { text-align: right; }
td.rank { text-align: right; color: var(--dim); }
tbody tr:nth-child(-n+3) td.rank, tbody tr:nth-child(-n+3) td.score { color: var(--gold); }
td.name { max-width: 12rem; }
td.text { color: #a9b8d8; max-width: 10rem; }
td.date { color: var(--dim); font: .8rem ui-monospace, "DejaVu Sans Mono", monospace; }
td.mark { font-size: .8rem; }
.mark.verified { color: #7dff9a; }
.mark.rejected, .mark.failed { color: #ff7d8a; }
.mark.unverified, .mark.cannot-verify { color: var(--dim); }
.filter { color: var(--dim); font-size: .9rem; }
nav { display: flex; justify-content: space-between; gap: 1rem; margin: 1rem 0; }
a { color: var(--digit); }
nav a[rel=next] { margin-left: auto; }
.empty, footer { color: var(--dim); }
footer { font-size: .8rem; margin: 1rem 0; }
@media (max-width: 34rem) {
  body { padding: .5rem; font-size: 15px; }
  .logo { font-size: 2rem; }
  th, td { padding: .3rem .35rem; }
  .date, .replay { display: none; }
  td.text { max-width: 5.5rem; }
  td.name { max-width: 7.5rem; }
}
)css";
    // The stylesheet is a function-local static, built once on the first call with thread-safe
    // initialisation. Every caller gets a reference to that same string.
    return css;
}
