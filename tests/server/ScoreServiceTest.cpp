/*
 * Tests TScoreService through its request entry points: Handle for version lines, score reports
 * and score pages, UploadReplay and DownloadReplay. Each test runs once for each store backend.
 * The fixture gives the service a clock that reads its now field and a token source that yields
 * "tok1", "tok2" and so on. Tests move now forward to step past the per-minute rate limits. A
 * score report needs a token from an earlier version request, and a replay upload needs the token
 * of a stored report. TFakeReplayQueue stands in for the verifier, so a test can accept or refuse
 * the queueing of uploads.
 */
#include <functional>
#include <string>

#include "ScoreReportParser.hpp"
#include "TReplayVerifier.hpp"
#include "TScoreService.hpp"
#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"
#include "server/StoreBackends.hpp"

namespace {

// The service on a store with a hand-set clock and numbered tokens.
class ScoreService : public BackendFixture {
public:
    void SetUp() override {
        BackendFixture::SetUp();
        // A skipped or failed backend setup leaves service null, and every test body then must not
        // run.
        if (IsSkipped() || HasFatalFailure())
            return;
        TServiceOptions options;
        options.Key = 'K';
        options.ReportsPerMinute = 5;
        options.VersionsPerMinute = 8;
        // Both lambdas capture this, so a test changes the service's time by assigning now and can
        // predict the next token from issued.
        service = std::make_unique<TScoreService>(
            Store(), options, [this] { return now; }, [this] { return "tok" + std::to_string(++issued); });
    }

    // Asks for a version line as the game does and returns its token.
    std::string Token(const std::string& address = "10.0.0.1") {
        const TServiceReply reply = service->Handle(address, {{"version", ""}, {"prg", "Zarnix"}});
        EXPECT_EQ(reply.Status, 200);
        // VersionLineToken takes the token out of the version line's body, as the game reads it.
        return VersionLineToken(reply.Body);
    }
    TServiceReply Report(const std::string& inf, const std::string& address = "10.0.0.1") {
        return service->Handle(address, {{"hs", ""}, {"prg", "Zarnix"}, {"inf", inf}});
    }
    // Send builds a report the way the game does, so each test can change one field, such as the
    // key, score or text, from a valid report.
    TServiceReply Send(const std::string& name, const std::string& token, char key = 'K', int score = 1200,
                       const std::string& text = "") {
        return Report(EncodedScoreReport(name, score, key, token, text));
    }
    std::string Page(const std::string& page = "") {
        TQueryParams params{{"prg", "Zarnix"}, {"show", ""}, {"type", "0"}};
        if (!page.empty())
            params.insert({"page", page});
        return service->Handle("10.0.0.1", params).Body;
    }

    // The clock starts at a fixed epoch second, so token lifetimes and rate-limit minutes can be
    // reached by adding seconds.
    int64_t now = 1'700'000'000;
    int issued = 0;
    std::unique_ptr<TScoreService> service;
};

}  // namespace

TEST_P(ScoreService, VersionLineCarriesATokenInFieldFive) {
    const TServiceReply reply = service->Handle("a", {{"version", ""}, {"prg", "Zarnix"}});
    // rfind with start 0 finds only a match at position 0, so this checks that the body begins
    // with "OK|".
    EXPECT_EQ(reply.Body.rfind("OK|", 0), 0u);
    // The first token the fixture hands out is "tok1".
    EXPECT_EQ(VersionLineToken(reply.Body), "tok1");
}

TEST_P(ScoreService, ValidReportIsStoredOnceAndShown) {
    const std::string token = Token();
    const std::string inf = EncodedScoreReport("Bob", 1200, 'K', token, "hi%%%");
    EXPECT_EQ(Report(inf).Status, 200);
    EXPECT_EQ(Report(inf).Status, 403);  // the same report again: its token is spent
    EXPECT_EQ(Store().ScoreCount(), 1);
    const std::vector<TStoredScore> rows = Store().TopScores(0, 10);
    EXPECT_EQ(rows[0].Name, "Bob");
    EXPECT_EQ(rows[0].Score, 1200);
    EXPECT_EQ(rows[0].Text, "hi");
    EXPECT_NE(Page().find("<td class=\"name\">Bob</td>"), std::string::npos);
}

TEST_P(ScoreService, RefusedReportsStoreNothing) {
    struct Case {
        const char* what;
        std::string name;
        std::function<std::string(ScoreService&)> token;
        char key;
        int status;
    } cases[] = {
        {"wrong key", "Ann", [](ScoreService& s) { return s.Token(); }, 'X', 403},
        {"unknown token", "Ann", [](ScoreService&) { return std::string("tok999"); }, 'K', 403},
        {"empty token", "Ann", [](ScoreService&) { return std::string(); }, 'K', 403},
        {"name of 13", "Abcdefghijklm", [](ScoreService& s) { return s.Token(); }, 'K', 403},
        {"empty name", "", [](ScoreService& s) { return s.Token(); }, 'K', 403},
        {"name of spaces", "   ", [](ScoreService& s) { return s.Token(); }, 'K', 403},
        {"control character", "A\tB", [](ScoreService& s) { return s.Token(); }, 'K', 403},
    };
    for (const Case& c : cases) {
        // Each case fetches its token lazily, so every case except the unknown and empty ones uses
        // a fresh, valid token and fails only on its own fault.
        EXPECT_EQ(Send(c.name, c.token(*this), c.key).Status, c.status) << c.what;
        now += 60;  // keep clear of the rate limit
    }
    EXPECT_EQ(Store().ScoreCount(), 0);
}

TEST_P(ScoreService, UsedAndExpiredTokensAreRefused) {
    const std::string used = Token();
    ASSERT_EQ(Send("Ann", used).Status, 200);
    // The used token is refused even for a report with a different score.
    EXPECT_EQ(Send("Ann", used, 'K', 5000).Status, 403);

    const std::string late = Token();
    now += 600;  // the token lives 600 s by default
    EXPECT_EQ(Send("Ann", late).Status, 403);
    EXPECT_EQ(Store().ScoreCount(), 1);
}

// Each try of a report uses its token up, refused or not: otherwise one token would try every key (or
// every rule) in turn until a report counts.
TEST_P(ScoreService, RefusedReportUsesItsTokenUp) {
    struct Case {
        const char* what;
        std::string name;
        char key;
        int score;
        std::string text;
    } cases[] = {
        {"wrong key", "Ann", 'X', 1200, ""},
        {"bad name", "Abcdefghijklm", 'K', 1200, ""},
        {"bad score", "Ann", 'K', 2'000'000'001, ""},
        {"bad text", "Ann", 'K', 1200, "a text far too long"},
    };
    for (const Case& c : cases) {
        // The token is fresh for each case; the failing report spends it, and the valid report
        // sent with it next is refused.
        const std::string token = Token();
        EXPECT_EQ(Send(c.name, token, c.key, c.score, c.text).Status, 403) << c.what;
        EXPECT_EQ(Send("Ann", token).Status, 403) << c.what << ": the right report after it";
        now += 60;  // keep clear of the rate limit
    }
    EXPECT_EQ(Store().ScoreCount(), 0);
}

TEST_P(ScoreService, MalformedRequestsGet400WithoutDetail) {
    const std::string token = Token();
    const std::string good = EncodedScoreReport("Bob", 12, 'K', token, "");
    const TQueryParams malformed[] = {
        {{"hs", ""}, {"prg", "Zarnix"}},
        {{"hs", ""}, {"prg", "Other"}, {"inf", good}},
        {{"hs", ""}, {"inf", good}},
        {{"hs", ""}, {"prg", "Zarnix"}, {"prg", "Zarnix"}, {"inf", good}},
        {{"hs", ""}, {"version", ""}, {"prg", "Zarnix"}},
        {{"prg", "Zarnix"}},
        {{"hs", ""}, {"prg", "Zarnix"}, {"inf", good + "a"}},
        {{"hs", ""}, {"prg", "Zarnix"}, {"inf", std::string(600, 'Q')}},
        {{"show", ""}, {"prg", "Zarnix"}, {"page", "0"}},
        {{"show", ""}, {"prg", "Zarnix"}, {"page", "x1"}},
        {{"show", ""}, {"prg", "Zarnix"}, {"page", "99999999"}},
        {{"show", ""}, {"prg", "Zarnix"}, {"type", "1"}},
    };
    // Each request comes from its own address, so the twelve requests stay clear of the
    // per-address limits of five reports and eight version lines a minute.
    int client = 0;
    for (const TQueryParams& params : malformed) {
        // The cases include a missing or foreign prg value, a repeated prg key, hs and version
        // asked together, and a page that is zero, not a number or out of range. Each one must get
        // a bare 400 with an empty body; the service's Note is shown only if the test fails.
        const TServiceReply reply = service->Handle("10.0.1." + std::to_string(++client), params);
        EXPECT_EQ(reply.Status, 400) << reply.Note;
        EXPECT_EQ(reply.Body, "");
    }
    // "12a" as the score: the report's shape is wrong.
    const std::string withLetters =
        EncodeText(PadToMultipleOfFive("type=0|name=Bob|score=12a|key=K|p=" + token + "|add=|z=", '0'));
    EXPECT_EQ(Report(withLetters).Status, 400);
    EXPECT_EQ(Store().ScoreCount(), 0);
    // The token was not spent by any of that.
    EXPECT_EQ(Report(good).Status, 200);
}

TEST_P(ScoreService, NamesAndTextsAreShownEscaped) {
    // The name and text hold the five characters HTML treats as special, and the page must show
    // each of them escaped.
    ASSERT_EQ(Send("<script>", Token(), 'K', 900, "a&b\"c'<").Status, 200);
    const std::string page = Page();
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(page.find("a&amp;b&quot;c&#39;&lt;"), std::string::npos);
}

TEST_P(ScoreService, Latin1NamesArriveAsUtf8) {
    // The name's 0xF6 is Latin-1 ö, which the store holds as UTF-8.
    ASSERT_EQ(Send("J\xF6rg", Token()).Status, 200);
    EXPECT_EQ(Store().TopScores(0, 1)[0].Name, "J\xC3\xB6rg");
}

TEST_P(ScoreService, PagesHoldAHundredRanks) {
    // Scores are stored straight in the store, with scores 0 to 204 under their own tokens, so
    // ranking goes by score: P204 is rank 1 and P4 is rank 201.
    for (int i = 0; i < 205; ++i) {
        const std::string token = "page" + std::to_string(i);
        Store().IssueToken(token, now + 10);
        ASSERT_TRUE(Store().StoreWithToken(token, now, {"P" + std::to_string(i), i, "", now}));
    }
    const std::string first = Page();
    EXPECT_NE(first.find("<td class=\"rank\">1</td><td class=\"name\">P204</td>"), std::string::npos);
    EXPECT_NE(first.find("<td class=\"rank\">100</td>"), std::string::npos);
    EXPECT_EQ(first.find("<td class=\"rank\">101</td>"), std::string::npos);
    // 205 scores make three pages of up to 100 ranks. Page 1 links to page 2, page 3 links back to
    // page 2, and page 3 has no next page.
    EXPECT_NE(first.find("page=2"), std::string::npos);
    const std::string third = Page("3");
    EXPECT_NE(third.find("<td class=\"rank\">201</td><td class=\"name\">P4</td>"), std::string::npos);
    EXPECT_EQ(third.find("page=4"), std::string::npos);
    EXPECT_NE(third.find("page=2"), std::string::npos);
    // Page 50 lies past the last score and shows the empty-list message.
    EXPECT_NE(Page("50").find("No scores here yet."), std::string::npos);
}

TEST_P(ScoreService, RateLimitsPerAddressAndMinute) {
    // 8 version lines a minute per address here.
    for (int i = 0; i < 8; ++i)
        Token("10.9.9.9");
    // The ninth version request from the same address within the minute is refused, while another
    // address is still served.
    EXPECT_EQ(service->Handle("10.9.9.9", {{"version", ""}, {"prg", "Zarnix"}}).Status, 429);
    EXPECT_EQ(service->Handle("10.9.9.8", {{"version", ""}, {"prg", "Zarnix"}}).Status, 200);
    // Moving a minute ahead clears the limit on version lines for 10.9.9.9.
    now += 60;
    const std::string token = Token("10.9.9.9");
    // 5 reports a minute: the sixth is turned away even with a good token.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Report("QQQQ", "10.9.9.9").Status, 400);
    EXPECT_EQ(Report(EncodedScoreReport("Bob", 1, 'K', token, ""), "10.9.9.9").Status, 429);
    EXPECT_EQ(Store().ScoreCount(), 0);
}

namespace {

// A verification queue that takes what it is told to and remembers it.
struct TFakeReplayQueue final : IReplayQueue {
    // While Open is false, Offer refuses the score, just as a full verifier queue does.
    bool Offer(int64_t scoreId) override {
        if (!Open)
            return false;
        Taken.push_back(scoreId);
        return true;
    }
    bool Open = true;
    std::vector<int64_t> Taken;
};

TQueryParams UploadParams(const std::string& token, const std::string& stage = "3") {
    // The upload takes the token and the stage in the query; the replay bytes go separately as the
    // body.
    return {{"token", token}, {"stage", stage}};
}

}  // namespace

TEST_P(ScoreService, ReplayBelongsToTheReportWhoseTokenItCarries) {
    // Only the report sent with this token can take a replay; the spare token is issued but never
    // used for a report.
    const std::string token = Token();
    ASSERT_EQ(Send("Bob", token).Status, 200);
    const std::string spare = Token();
    struct Case {
        const char* what;
        TQueryParams params;
        std::string body;
        int status;
    } cases[] = {
        {"unknown token", UploadParams("tok999"), "bytes", 403},
        {"token issued but no report", UploadParams(spare), "bytes", 403},
        {"token with odd characters", UploadParams(token + "'"), "bytes", 400},
        {"no token", {{"stage", "3"}}, "bytes", 400},
        {"two tokens", {{"token", token}, {"token", token}, {"stage", "3"}}, "bytes", 400},
        {"no stage", {{"token", token}}, "bytes", 400},
        {"negative stage", UploadParams(token, "-1"), "bytes", 400},
        {"empty replay", UploadParams(token), "", 400},
        {"too large", UploadParams(token), std::string(service->Options().MaxReplayBytes + 1, 'r'), 413},
        {"the report's replay", UploadParams(token), "bytes", 200},
        {"the report's replay again", UploadParams(token), "other", 403},
    };
    for (const Case& c : cases) {
        // Each upload moves a minute ahead, so the limit of five uploads a minute never refuses a
        // case.
        now += 60;  // past the rate limit
        // Only the tenth case is accepted, so the replay must hold its bytes, "bytes", at stage 3,
        // and the later "other" must not replace it.
        EXPECT_EQ(service->UploadReplay("10.0.0.1", c.params, c.body).Status, c.status) << c.what;
    }
    const int64_t id = Store().TopScores(0, 1)[0].Id;
    ASSERT_TRUE(Store().Replay(id));
    EXPECT_EQ(Store().Replay(id)->Bytes, "bytes");
    EXPECT_EQ(Store().Replay(id)->Stage, 3);
}

TEST_P(ScoreService, FullQueueAnswers503AndTheGameMaySendAgain) {
    TFakeReplayQueue queue;
    service->VerifyReplaysWith(&queue);
    const std::string token = Token();
    ASSERT_EQ(Send("Bob", token).Status, 200);
    const int64_t id = Store().TopScores(0, 1)[0].Id;

    queue.Open = false;
    // A refused offer gives 503 and stores no replay, so the token stays usable and the same
    // upload succeeds once the queue takes it.
    EXPECT_EQ(service->UploadReplay("a", UploadParams(token), "bytes").Status, 503);
    EXPECT_FALSE(Store().Replay(id));
    EXPECT_EQ(Store().TopScores(0, 1)[0].Verification, TVerification::Unverified);

    queue.Open = true;
    EXPECT_EQ(service->UploadReplay("a", UploadParams(token), "bytes").Status, 200);
    // The queue received the score's id exactly once, from the accepted upload.
    EXPECT_EQ(queue.Taken, (std::vector<int64_t>{id}));
}

TEST_P(ScoreService, ReplayUploadsAreRateLimitedPerAddress) {
    // Uploads with an unknown token still count toward the limit: five get 403, the sixth gets
    // 429, and another address is still answered.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(service->UploadReplay("10.7.7.7", UploadParams("nosuch"), "x").Status, 403);
    EXPECT_EQ(service->UploadReplay("10.7.7.7", UploadParams("nosuch"), "x").Status, 429);
    EXPECT_EQ(service->UploadReplay("10.7.7.8", UploadParams("nosuch"), "x").Status, 403);
}

TEST_P(ScoreService, OnlyAVerifiedScoresReplayIsOfferedForDownload) {
    const std::string token = Token();
    ASSERT_EQ(Send("Bob", token).Status, 200);
    const int64_t id = Store().TopScores(0, 1)[0].Id;
    // The body is built with an explicit length of 3, so its NUL byte is kept and must come back
    // intact.
    ASSERT_EQ(service->UploadReplay("a", UploadParams(token), std::string("Z\0R", 3)).Status, 200);
    const TQueryParams download{{"score", std::to_string(id)}};
    // An unverified score's replay is not served.
    EXPECT_EQ(service->DownloadReplay(download).Status, 404);
    Store().SetVerification(id, TVerification::Verified);
    const TServiceReply reply = service->DownloadReplay(download);
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, std::string("Z\0R", 3));
    EXPECT_EQ(reply.ContentType, "application/octet-stream");
    EXPECT_EQ(reply.AttachmentName, "zarnix-" + std::to_string(id) + ".zreplay");
    EXPECT_EQ(service->DownloadReplay({{"score", std::to_string(id + 1)}}).Status, 404);
    // A score id with no score gives 404, while a value that is not a number gives 400.
    EXPECT_EQ(service->DownloadReplay({{"score", "1x"}}).Status, 400);
}

TEST_P(ScoreService, PageShowsVerifiedScoresWhenTheServerVerifiesAndAllOnRequest) {
    // Each score is sent with its own token and then given its mark straight in the store by name.
    for (const auto& [name, verification] : {std::pair{"Vera", TVerification::Verified},
                                             {"Rex", TVerification::Rejected},
                                             {"Cal", TVerification::CannotVerify},
                                             {"Una", TVerification::Unverified}}) {
        ASSERT_EQ(Send(name, Token()).Status, 200);
        for (const TStoredScore& row : Store().TopScores(0, 10)) {
            if (row.Name == name)
                Store().SetVerification(row.Id, verification);
        }
    }
    const auto page = [this](const char* filter) {
        TQueryParams params{{"prg", "Zarnix"}, {"show", ""}, {"type", "0"}};
        if (filter)
            params.insert({"filter", filter});
        return service->Handle("10.0.0.1", params);
    };
    // A server that verifies nothing shows every score by default.
    EXPECT_NE(page(nullptr).Body.find(">Una<"), std::string::npos);

    TFakeReplayQueue queue;
    service->VerifyReplaysWith(&queue);
    // Once a queue is attached the server counts as verifying. Both no filter and filter=verified
    // then show only the verified score.
    for (const char* filter : {static_cast<const char*>(nullptr), "verified"}) {
        const std::string verified = page(filter).Body;
        EXPECT_NE(verified.find(">Vera</td>"), std::string::npos);
        EXPECT_NE(verified.find("<span class=\"mark verified\">verified</span>"), std::string::npos);
        for (const char* hidden : {">Rex<", ">Cal<", ">Una<"})
            EXPECT_EQ(verified.find(hidden), std::string::npos) << hidden;
    }
    const std::string all = page("all").Body;
    for (const char* mark :
         {">verified</span>", ">rejected</span>", ">cannot verify here</span>", ">unverified</span>"})
        EXPECT_NE(all.find(mark), std::string::npos) << mark;
    // Only the verified score offers its replay.
    std::size_t links = 0;
    // The search restarts one character after each match, so each link is counted once.
    for (std::size_t at = all.find("href=\"/replay?score="); at != std::string::npos;
         at = all.find("href=\"/replay?score=", at + 1))
        ++links;
    EXPECT_EQ(links, 1u);
    // An unknown filter value is refused as malformed.
    EXPECT_EQ(page("everything").Status, 400);
}

ZARNIX_BOTH_BACKENDS(ScoreService);

// Tokens are 32 lowercase hex characters, and two tokens in a row must differ.
TEST(ScoreServiceTokens, RandomTokensAreLongAndDistinct) {
    const std::string a = TScoreService::RandomToken();
    const std::string b = TScoreService::RandomToken();
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}
