/*
 * Turns a request's parsed parameters into a TServiceReply and leaves the HTTP side to the caller.
 * Handle checks the program name and that exactly one of version, hs and show is present, then
 * dispatches to Version, Report or Show. The HTTP layer calls UploadReplay, DownloadReplay and the
 * two static pages directly. A token links the steps: Version issues it to the store, Report
 * spends it while storing the score, and UploadReplay finds that score by the same token to attach
 * its replay, optionally queueing it for verification. Version, Report and UploadReplay each check
 * their own per-address rate limiter first, and store errors become 503 with the message in the
 * log note.
 */
#include "TScoreService.hpp"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "ScoreReportParser.hpp"
#include "TReplayVerifier.hpp"
#include "WorldPage.hpp"

namespace {

// The content type is left at TServiceReply's default, text/plain.
TServiceReply Plain(int status, std::string body, std::string note) {
    TServiceReply reply;
    reply.Status = status;
    reply.Body = std::move(body);
    reply.Note = std::move(note);
    return reply;
}

// The client gets an empty 400 body, and only the log line's note tells which rule failed.
TServiceReply BadRequest(std::string note) {
    return Plain(400, "", "bad-request:" + note);
}

// A multimap keeps repeated keys, so "prg=a&prg=b" counts 2. Callers require exactly one so they
// never have to choose between duplicates.
std::size_t CountOf(const TQueryParams& params, const char* key) {
    return params.count(key);
}

// The pointer refers into params and stays valid only while params does. Callers pair it with
// CountOf, so the key is known to occur once when it matters.
const std::string* ValueOf(const TQueryParams& params, const char* key) {
    const auto it = params.find(key);
    return it == params.end() ? nullptr : &it->second;
}

// A decimal number of 1..digits digits; nullopt for anything else (signs, spaces, an empty text).
std::optional<int64_t> SmallNumber(const TQueryParams& params, const char* key, std::size_t digits) {
    // text is null when the key is absent, but CountOf fails first and short-circuits, so the
    // dereference only happens when the count is 1. Leading zeros pass: "000042" with 6 digits
    // gives 42.
    const std::string* text = ValueOf(params, key);
    if (CountOf(params, key) != 1 || text->empty() || text->size() > digits ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // stoll cannot overflow for up to 18 digits: 999999999999999999 is below INT64_MAX.
    return std::stoll(*text);
}

}  // namespace

// Each limiter gets its per-minute allowance from the options, where 0 means no limit.
TScoreService::TScoreService(IScoreStore& store, TServiceOptions options, TClock clock, TTokenSource tokens)
    : m_store(store),
      m_options(options),
      m_clock(std::move(clock)),
      m_tokens(std::move(tokens)),
      m_reportLimit(options.ReportsPerMinute),
      m_versionLimit(options.VersionsPerMinute),
      m_replayLimit(options.ReplaysPerMinute) {}

int64_t TScoreService::SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// getrandom may fill fewer bytes than asked or be interrupted, so the loop continues until all 16
// are filled. EINTR retries and any other error throws. Each byte becomes two lowercase hex
// digits, high nibble first: 0xA7 gives "a7", so the token is 32 characters.
std::string TScoreService::RandomToken() {
    unsigned char bytes[16];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        const ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("getrandom failed");
        }
        filled += static_cast<std::size_t>(n);
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token.push_back(Hex[b >> 4]);
        token.push_back(Hex[b & 15]);
    }
    return token;
}

TServiceReply TScoreService::Handle(const std::string& address, const TQueryParams& params) {
    // The dereference of program runs only after the count is found to be 1.
    const std::string* program = ValueOf(params, "prg");
    if (CountOf(params, "prg") != 1 || *program != "Zarnix")
        return BadRequest("program");
    // "version&hs" and "version&version" both give a count of 2 and are refused, as is a request
    // with none of the three.
    const std::size_t kinds = CountOf(params, "version") + CountOf(params, "hs") + CountOf(params, "show");
    if (kinds != 1)
        return BadRequest("kind");
    try {
        // With exactly one kind present, falling through past the first two checks means show.
        if (params.count("version"))
            return Version(address);
        if (params.count("hs"))
            return Report(address, params);
        return Show(params);
    } catch (const TStoreError& error) {
        return Plain(503, "", std::string("store-error:") + error.what());
    }
}

TServiceReply TScoreService::Version(const std::string& address) {
    // The rate limit comes before the sweep and the token insert, so a flood of refused requests
    // causes no store writes.
    const int64_t now = m_clock();
    if (!m_versionLimit.Allow(address, now))
        return Plain(429, "", "rate-limited");
    // Spent and stale tokens go once a minute, not on every request.
    int64_t last = m_lastTokenSweep.load();
    // m_lastTokenSweep starts at 0, so the first Version sweeps at once. When several threads see
    // a stale value, only the one whose compare_exchange succeeds sweeps.
    if (now - last >= 60 && m_lastTokenSweep.compare_exchange_strong(last, now))
        m_store.ForgetExpiredTokens(now);

    const std::string token = m_tokens();
    m_store.IssueToken(token, now + m_options.TokenLifetime);
    // With TokenLifetime 600 the body is "OK|1.0|Zarnix|600|<token>|".
    return Plain(200, "OK|1.0|Zarnix|" + std::to_string(m_options.TokenLifetime) + "|" + token + "|",
                 "token");
}

TServiceReply TScoreService::Report(const std::string& address, const TQueryParams& params) {
    const int64_t now = m_clock();
    if (!m_reportLimit.Allow(address, now))
        return Plain(429, "", "rate-limited");
    // The rate limit is checked before parsing, so an address over its limit costs no parsing
    // work.
    const std::string* encoded = ValueOf(params, "inf");
    if (CountOf(params, "inf") != 1)
        return BadRequest("no-report");
    const std::optional<TScoreReportFields> fields = ParseScoreReport(*encoded);
    // A report that cannot be parsed has no token to spend, so it is refused without touching the
    // store.
    if (!fields)
        return BadRequest("report-shape");
    TValidReport valid;
    const TReportVerdict verdict = ValidateReport(*fields, m_options.Key, valid);
    if (verdict != TReportVerdict::Valid) {
        // A refused report uses its token up all the same: were refusals free, one token could try
        // every key (or every rule) in turn until a report counts.
        (void)m_store.SpendToken(fields->Token, now);
        return Plain(403, "REFUSED", std::string("refused:") + VerdictName(verdict));
    }
    // The token is spent and the score stored in one store call. This fails when the token is
    // unknown, already used or expired. The score's time is the server's clock, not a value from
    // the report.
    if (!m_store.StoreWithToken(fields->Token, now, {valid.Name, valid.Score, valid.Text, now}))
        return Plain(403, "REFUSED", "refused:token");
    return Plain(200, "OK", "stored");
}

TServiceReply TScoreService::UploadReplay(const std::string& address, const TQueryParams& params,
                                          const std::string& body) {
    // The whole body is inside the try, so any store fault in this upload becomes 503.
    try {
        const int64_t now = m_clock();
        if (!m_replayLimit.Allow(address, now))
            return Plain(429, "", "rate-limited");
        const std::string* token = ValueOf(params, "token");
        // The token must be 1 to MaxTokenLength ASCII letters or digits; the count check
        // short-circuits before token is dereferenced.
        if (CountOf(params, "token") != 1 || token->empty() ||
            token->size() > TReportLimits::MaxTokenLength ||
            token->find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
                std::string::npos)
            return BadRequest("token");
        const std::optional<int64_t> stage = SmallNumber(params, "stage", 6);
        if (!stage)
            return BadRequest("stage");
        // The size is checked here as well as in the HTTP layer, so a direct caller is also held
        // to MaxReplayBytes.
        if (body.size() > m_options.MaxReplayBytes)
            return Plain(413, "", "replay-too-large");
        if (body.empty())
            return BadRequest("empty-replay");
        // This yields a score id only for a score with this report token that is still unverified
        // and has no replay yet. A second upload for the same token is therefore refused.
        const std::optional<int64_t> scoreId = m_store.AttachReplay(*token, *stage, body);
        if (!scoreId)
            return Plain(403, "REFUSED", "refused:replay-token");
        // When the queue refuses, the replay is removed again so that a later resend can attach
        // it; AttachReplay accepts only a score without a replay.
        if (m_replays && !m_replays->Offer(*scoreId)) {
            m_store.DropReplay(*scoreId);
            return Plain(503, "", "replay-queue-full");
        }
        return Plain(200, "OK", m_replays ? "replay-queued" : "replay-stored");
    } catch (const TStoreError& error) {
        return Plain(503, "", std::string("store-error:") + error.what());
    }
}

TServiceReply TScoreService::DownloadReplay(const TQueryParams& params) {
    const std::optional<int64_t> scoreId = SmallNumber(params, "score", 18);
    // score must be the only parameter and have at most 18 digits, so it fits in int64_t.
    if (!scoreId || params.size() != 1)
        return BadRequest("score");
    try {
        const std::optional<TStoredReplay> replay = m_store.Replay(*scoreId);
        // Unverified and failed replays get the same 404 as missing ones, so only verified replays
        // are ever served.
        if (!replay || replay->Verification != TVerification::Verified)
            return Plain(404, "", "no-replay");
        TServiceReply reply = Plain(200, replay->Bytes, "replay");
        reply.ContentType = "application/octet-stream";
        // Score 42 is offered as "zarnix-42.zreplay".
        reply.AttachmentName = "zarnix-" + std::to_string(*scoreId) + ".zreplay";
        return reply;
    } catch (const TStoreError& error) {
        return Plain(503, "", std::string("store-error:") + error.what());
    }
}

TServiceReply TScoreService::Show(const TQueryParams& params) {
    // type is optional, but if present it must appear once and be "0".
    if (CountOf(params, "type") > 1 || (params.count("type") && *ValueOf(params, "type") != "0"))
        return BadRequest("type");
    TWorldPageView view;
    // A server that verifies nothing would show an empty table by default.
    view.Filter = m_replays ? TScoreFilter::VerifiedOnly : TScoreFilter::All;
    if (const std::string* filter = ValueOf(params, "filter")) {
        if (CountOf(params, "filter") != 1 || (*filter != "all" && *filter != "verified"))
            return BadRequest("filter");
        view.Filter = *filter == "all" ? TScoreFilter::All : TScoreFilter::VerifiedOnly;
        // FilterAsked records that the filter came from the request rather than the default.
        view.FilterAsked = true;
    }
    int page = 1;
    if (const std::string* text = ValueOf(params, "page")) {
        if (CountOf(params, "page") != 1 || text->empty() || text->size() > 6 ||
            text->find_first_not_of("0123456789") != std::string::npos)
            return BadRequest("page");
        page = std::stoi(*text);
        // "0" and "000000" pass the digit check but are refused here, since pages start at 1.
        if (page < 1)
            return BadRequest("page");
    }
    const std::vector<TStoredScore> rows =
        m_store.TopScores(static_cast<int64_t>(page - 1) * WorldPageSize, WorldPageSize, view.Filter);
    TServiceReply reply =
        Plain(200, WorldPageHtml(page, rows, m_store.ScoreCount(view.Filter), view), "page");
    reply.ContentType = "text/html; charset=utf-8";
    return reply;
}

// Needs no store and no rate limit; only the content type differs from a plain reply.
TServiceReply TScoreService::Stylesheet() {
    TServiceReply reply = Plain(200, WorldPageStylesheet(), "stylesheet");
    reply.ContentType = "text/css; charset=utf-8";
    return reply;
}

TServiceReply TScoreService::HomePage() {
    TServiceReply reply = Plain(200, HomePageHtml(), "home");
    reply.ContentType = "text/html; charset=utf-8";
    return reply;
}
