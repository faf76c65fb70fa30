/*
 * Runs the score HTTP server on a loopback port in its own thread, once for each store backend
 * ZARNIX_BOTH_BACKENDS instantiates, and drives it through the game's own submission code over a
 * curl client. SetUp binds the server before starting the thread. It then gives the game's
 * settings the server's port and the same key the service uses. TearDown stops the server and
 * joins the thread before the fixture's store is torn down. The tests check rank order and HTML
 * escaping on the score page, the refusal of a repeated report, that bad keys and fields store
 * nothing, the HTTP status limits, and one log line per request.
 */
#include <sstream>
#include <thread>

#include "TScoreHttpServer.hpp"
#include "TSqliteScoreStore.hpp"
#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/Online/ScoreSubmission.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/net/TCurlHttpClient.hpp"
#include "server/StoreBackends.hpp"

namespace {

// The real server on a free loopback port, and the game's real score report over curl.
class EndToEnd : public BackendFixture {
public:
    void SetUp() override {
        BackendFixture::SetUp();
        // If the base fixture skipped or failed, no server is started, and the null check in
        // TearDown covers that case.
        if (IsSkipped() || HasFatalFailure())
            return;
        TServiceOptions options;
        options.Key = 'K';
        service = std::make_unique<TScoreService>(Store(), options);
        server = std::make_unique<TScoreHttpServer>(service_(), THttpOptions{}, &log);
        // Bind comes before the thread starts, so Port() already holds the bound port when the
        // settings are filled below.
        ASSERT_TRUE(server->Bind());
        thread = std::thread([this] { server->Run(); });
        settings.ScoreServer = "http://127.0.0.1:" + std::to_string(server->Port());
        settings.Key = 'K';
    }
    void TearDown() override {
        if (server) {
            // Stop comes before join, so the thread running Run can return and the join completes.
            server->Stop();
            thread.join();
            server.reset();
        }
        BackendFixture::TearDown();
    }

    TScoreService& service_() { return *service; }
    void Submit(const TScoreEntry& entry) { SubmitScoreTo(&http, &app, settings, entry); }
    THttpReply Get(const std::string& pathAndQuery) { return http.Get(settings.ScoreServer + pathAndQuery); }
    std::string WorldPage() { return Get("/cgi/version.pl?prg=Zarnix&show&type=0").Body; }

    std::ostringstream log;
    std::unique_ptr<TScoreService> service;
    std::unique_ptr<TScoreHttpServer> server;
    std::thread thread;
    TOnlineSettings settings;
    TCurlHttpClient http;
    TSteppedClock clock;
    // app runs on the stepped clock, and its MessageBoxes record anything the game would have
    // shown the player.
    THeadlessApplication app{clock};
};

}  // namespace

TEST_P(EndToEnd, GameReportIsStoredAndShownInRankOrder) {
    // The names and texts contain characters that need HTML escaping; the page must show them as
    // entities and rank Bob's 1200 first, then Cy's 950, then Ann's 700.
    Submit({"Ann", 700, "first%%"});
    Submit({"Bob<script>", 1200, ""});
    Submit({"Cy", 950, "x&y"});
    EXPECT_TRUE(app.MessageBoxes().empty());
    EXPECT_EQ(Store().ScoreCount(), 3);

    const std::string page = WorldPage();
    const std::size_t bob = page.find("Bob&lt;script&gt;");
    const std::size_t cy = page.find(">Cy<");
    const std::size_t ann = page.find(">Ann<");
    ASSERT_NE(bob, std::string::npos);
    EXPECT_LT(bob, cy);
    EXPECT_LT(cy, ann);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("x&amp;y"), std::string::npos);
    EXPECT_NE(page.find(">first<"), std::string::npos);
}

TEST_P(EndToEnd, ReplayedReportIsStoredOnce) {
    // The token comes from a version line, as the game obtains it before reporting, and the
    // identical encoded report is then sent twice.
    const std::string token = VersionLineToken(Get("/cgi/version.pl?version&prg=Zarnix").Body);
    const std::string report =
        "/cgi/version.pl?hs&prg=Zarnix&inf=" + EncodedScoreReport("Eve", 300, 'K', token, "");
    EXPECT_TRUE(Get(report).Ok);
    // The second send of the same URL gets 403, and the store still holds one score.
    EXPECT_EQ(Get(report).Status, 403);
    EXPECT_EQ(Store().ScoreCount(), 1);
}

TEST_P(EndToEnd, WrongKeyAndBadFieldsAreRefused) {
    TOnlineSettings wrongKey = settings;
    wrongKey.Key = 'Q';
    SubmitScoreTo(&http, &app, wrongKey, {"Mallory", 99999, ""});
    // A 13-character name and an over-long text are both refused, just like the wrong key above.
    Submit({"Thirteenchars", 10, ""});
    Submit({"Ann", 10, "a text far too long"});
    EXPECT_EQ(Store().ScoreCount(), 0);
    // The game shows nothing for a refused report: only a failed version line gets a message.
    EXPECT_TRUE(app.MessageBoxes().empty());
}

TEST_P(EndToEnd, HttpLimitsAndOneLogLinePerRequest) {
    // A 2000-character pad makes the request target too long, giving 414.
    EXPECT_EQ(Get("/cgi/version.pl?version&prg=Zarnix&pad=" + std::string(2000, 'x')).Status, 414);
    EXPECT_EQ(Get("/nothing-here").Status, 404);
    EXPECT_EQ(Get("/cgi/version.pl?prg=Zarnix&show&type=0&page=abc").Status, 400);
    const THttpReply css = Get("/zarnix.css");
    EXPECT_TRUE(css.Ok);
    EXPECT_NE(css.Body.find("background"), std::string::npos);
    EXPECT_TRUE(Get("/").Ok);
    // A forged log line in the query stays inside its own line.
    EXPECT_EQ(Get("/cgi/version.pl?prg=Zarnix%0A2099-01-01%20forged&show").Status, 400);

    // The server is stopped and its thread joined before the log is read, so every line has been
    // written.
    server->Stop();
    thread.join();
    std::istringstream lines(log.str());
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        EXPECT_NE(line.find(" 127.0.0.1 \"GET /"), std::string::npos) << line;
        // Any occurrence of the forged text must be the still-percent-encoded target, so it never
        // begins a line of its own.
        EXPECT_EQ(line.find("2099"), line.find("2099-01-01%20forged")) << line;
    }
    // One line for each of the six requests above.
    EXPECT_EQ(count, 6);
    // Resetting here leaves server null, so TearDown does not stop it a second time.
    server.reset();
}

ZARNIX_BOTH_BACKENDS(EndToEnd);

TEST(ScoreHttpServer, SecondServerOnTheSamePortFailsToBind) {
    // Default options let the first server bind a free port; the second asks for that same port
    // and must fail while the first holds it.
    TSqliteScoreStore store(":memory:");
    TScoreService service(store, {});
    TScoreHttpServer first(service, THttpOptions{}, nullptr);
    ASSERT_TRUE(first.Bind());
    THttpOptions same;
    same.Port = first.Port();
    TScoreHttpServer second(service, same, nullptr);
    EXPECT_FALSE(second.Bind());
}
