/*
 * Runs end-to-end tests of replay upload and verification. Start builds a SQLite store, a score
 * service, a replay verifier when asked for one, and the HTTP server on a loopback port, run on
 * its own thread. The tests then drive it with the game's own submission code over curl. Play
 * writes a one-line replay and hands it to Report, which finds the stored score's id by name.
 * Verdict polls the store until that replay is marked. TearDown stops the server and joins its
 * thread, then destroys the parts before deleting the per-test directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "TReplayVerifier.hpp"
#include "TScoreHttpServer.hpp"
#include "TSqliteScoreStore.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/shell/Online/ScoreSubmission.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/net/TCurlHttpClient.hpp"
#include "server/TLoopbackConnection.hpp"

using namespace std::chrono_literals;

namespace {

using TSteady = std::chrono::steady_clock;

// The real server on a free loopback port with a SQLite file, verifying with the fake verifier
// (fake-verifier.sh: each replay's first line tells it what to answer), and the game's own score
// report and replay upload over curl.
class ReplayVerification : public ::testing::Test {
protected:
    // The server is stopped and its thread joined first, so Run has returned before anything it
    // uses is destroyed. A still-joinable std::thread would end the program when the fixture is
    // destroyed.
    void TearDown() override {
        if (server) {
            server->Stop();
            thread.join();
        }
        // The resets go in reverse order of dependence: the server uses the service, and the
        // service and verifier both use the store.
        server.reset();
        verifier.reset();
        service.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // withVerifier false: a server that stores replays without verifying them.
    void Start(bool withVerifier = true, int capacity = 16, std::chrono::milliseconds wallTime = 10s,
               const std::string& program = FAKE_VERIFIER, const std::filesystem::path& gameDir = {}) {
        // Each test gets its own directory named by process id and test name, so parallel runs and
        // earlier leftovers do not share a database.
        std::filesystem::create_directories(dir);
        store = std::make_unique<TSqliteScoreStore>((dir / "scores.db").string());
        TServiceOptions options;
        options.Key = 'K';
        options.ReportsPerMinute = 0;
        options.VersionsPerMinute = 0;
        options.ReplaysPerMinute = 0;
        // The service and the verifier both take the store by reference, so the store must be
        // built first and must outlive them.
        service = std::make_unique<TScoreService>(*store, options);
        if (withVerifier) {
            TVerifierOptions verifierOptions;
            verifierOptions.Program = program;
            verifierOptions.GameDir = gameDir;
            // addressSpaceBytes is set only by the sanitizer build of the last test; otherwise the
            // verifier keeps its default limit.
            if (addressSpaceBytes)
                verifierOptions.Limits.AddressSpaceBytes = *addressSpaceBytes;
            verifierOptions.Capacity = capacity;
            verifierOptions.Limits.WallTime = wallTime;
            verifierOptions.TempDir = dir;
            // The verifier writes its messages into log, which some tests search, such as for
            // "killed at the time limit".
            verifier = std::make_unique<TReplayVerifier>(*store, verifierOptions, &log);
            // With no verifier attached, the service stores uploaded replays and leaves them
            // Unverified, which StoredReplaysAreVerifiedAfterARestart depends on.
            service->VerifyReplaysWith(verifier.get());
        }
        // Bind must succeed before Run starts on the thread, and Port is read only after Bind has
        // chosen the free port.
        server = std::make_unique<TScoreHttpServer>(*service, THttpOptions{}, nullptr);
        ASSERT_TRUE(server->Bind());
        thread = std::thread([this] { server->Run(); });
        // The game's settings point at this server's loopback port and use the service's key 'K'.
        settings.ScoreServer = "http://127.0.0.1:" + std::to_string(server->Port());
        settings.Key = 'K';
    }

    // Reports name's score as the game does, with a replay that holds instruction; the score's id.
    int64_t Play(const std::string& name, int score, int stage, const std::string& instruction) {
        const std::filesystem::path replay = dir / "last-game.zreplay";
        // The file holds the instruction and a newline. For the fake verifier this first line
        // picks its answer, and the download test expects exactly these bytes back.
        std::ofstream(replay) << instruction << "\n";
        return Report(name, score, stage, replay);
    }

    // Reports name's score as the game does, with that replay file; the score's id.
    int64_t Report(const std::string& name, int score, int stage, const std::filesystem::path& replay) {
        // This is the same submission the game makes: the score report, then the replay upload,
        // with the fixture's headless application and stepped clock.
        SubmitScoreTo(&http, &app, settings, {name, score, "", stage, replay});
        // Report finds the score by name among the top 100 rows, so each name used in one test
        // must be distinct.
        for (const TStoredScore& row : store->TopScores(0, 100)) {
            if (row.Name == name)
                return row.Id;
        }
        // Returning 0 lets the test go on; Verdict(0) then finds no replay and reports Unverified
        // once its timeout has passed.
        ADD_FAILURE() << name << " was not stored";
        return 0;
    }

    // The score's verification once it is no longer unverified, or when timeout has passed.
    TVerification Verdict(int64_t id, std::chrono::milliseconds timeout = 10s) {
        // Verdict measures its deadline with the real steady clock, not the fixture's stepped
        // clock, because verification runs in another process.
        const TSteady::time_point end = TSteady::now() + timeout;
        for (;;) {
            const std::optional<TStoredReplay> replay = store->Replay(id);
            // A missing replay counts as Unverified, so the loop keeps waiting for it until the
            // deadline.
            const TVerification now = replay ? replay->Verification : TVerification::Unverified;
            if (now != TVerification::Unverified || TSteady::now() >= end)
                return now;
            // Verdict polls every 20 ms. With the default 10 s timeout that is at most about 500
            // reads of the store.
            std::this_thread::sleep_for(20ms);
        }
    }

    THttpReply Get(const std::string& target) { return http.Get(settings.ScoreServer + target); }

    // The test name is read when the fixture is constructed, which gtest does once per test.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("zarnix-verification-" + std::to_string(getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream log;
    // The verifier's address-space limit when not the default.
    std::optional<uint64_t> addressSpaceBytes;
    std::unique_ptr<TSqliteScoreStore> store;
    std::unique_ptr<TScoreService> service;
    std::unique_ptr<TReplayVerifier> verifier;
    std::unique_ptr<TScoreHttpServer> server;
    std::thread thread;
    TOnlineSettings settings;
    TCurlHttpClient http;
    // The headless application runs on this stepped clock, which the fixture never advances.
    TSteppedClock clock;
    THeadlessApplication app{clock};
};

}  // namespace

// Every report claims 1200 points at stage 3. Only "same 1200 3" agrees on both, so a different
// score, a different stage, or a different game is Rejected. A damaged replay gives Failed and a
// replay made under other rules gives CannotVerify.
TEST_F(ReplayVerification, TheVerifiersAnswerAndTheReportDecideTheMark) {
    Start();
    struct Case {
        const char* name;
        const char* instruction;
        TVerification expected;
    } cases[] = {
        {"Honest", "same 1200 3", TVerification::Verified},
        {"Inflated", "same 1100 3", TVerification::Rejected},
        {"Stager", "same 1200 2", TVerification::Rejected},
        {"Differ", "different 1200 3", TVerification::Rejected},
        {"Broken", "damaged", TVerification::Failed},
        {"Foreign", "other-rules", TVerification::CannotVerify},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Verdict(Play(c.name, 1200, 3, c.instruction)), c.expected) << c.name;
}

TEST_F(ReplayVerification, AHangingVerifierIsKilledWhileTheServerKeepsServing) {
    // The wall-time limit is 1500 ms, so the "hang" replay is killed after about that long.
    Start(true, 16, 1500ms);
    const TSteady::time_point start = TSteady::now();
    const int64_t id = Play("Hang", 500, 1, "hang");
    // The hour-long replay occupies the verifier, not the server.
    const TSteady::time_point asked = TSteady::now();
    // The page is requested while the verifier is still busy. The reply must come within a second,
    // which shows verification does not block request handling.
    EXPECT_EQ(Get("/cgi/version.pl?prg=Zarnix&show&type=0&filter=all").Status, 200);
    EXPECT_LT(TSteady::now() - asked, 1s);
    EXPECT_EQ(Verdict(id), TVerification::Failed);
    // The Failed mark must not come before the time limit has passed.
    EXPECT_GE(TSteady::now() - start, 1500ms);
    EXPECT_NE(log.str().find("killed at the time limit"), std::string::npos) << log.str();
    // And the next replay is verified as usual.
    EXPECT_EQ(Verdict(Play("After", 10, 1, "same 10 1")), TVerification::Verified);
}

TEST_F(ReplayVerification, AFullQueueAnswers503AndLeavesTheScoreUnverified) {
    // A capacity of 1 lets the hanging replay fill the queue, so the second upload is refused with
    // 503.
    Start(true, 1, 1000ms);
    const int64_t busy = Play("Busy", 500, 1, "hang");
    const int64_t waiting = Play("Waiting", 600, 1, "same 600 1");
    EXPECT_FALSE(store->Replay(waiting)) << "the replay of a refused upload is not kept";
    EXPECT_EQ(Verdict(busy), TVerification::Failed);
    // The short 200 ms wait is enough here: no replay was kept for this score, so it stays
    // Unverified however long the test waits.
    EXPECT_EQ(Verdict(waiting, 200ms), TVerification::Unverified);
    // Both scores are still stored; only the replay of the refused upload is missing.
    EXPECT_EQ(store->TopScores(0, 10, TScoreFilter::All).size(), 2u);
}

TEST_F(ReplayVerification, UploadsAreRefusedByTheirHeadBeforeTheirBody) {
    // This test needs no verifier, because every request here is refused on its head before any
    // verification.
    Start(false);
    const int64_t id = Play("Bob", 100, 1, "same 100 1");
    ASSERT_TRUE(store->Replay(id));
    // The declared length is one byte over the service's replay cap, so the head alone is enough
    // to refuse the request.
    const std::string tooLarge = std::to_string(service->Options().MaxReplayBytes + 1);
    struct Case {
        const char* what;
        std::string head;
        int status;
    } cases[] = {
        {"over the cap", "POST /replay?token=x&stage=1 HTTP/1.1\r\nContent-Length: " + tooLarge + "\r\n\r\n",
         413},
        {"no length", "POST /replay?token=x&stage=1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"a body elsewhere", "POST /cgi/version.pl HTTP/1.1\r\nContent-Length: 5000\r\n\r\n", 413},
        {"unknown token", "POST /replay?token=nosuch&stage=1 HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 403},
    };
    for (const Case& c : cases) {
        // Each case opens a fresh connection, so the connection closed by one refusal does not
        // affect the next case.
        TLoopbackConnection connection("127.0.0.1", server->Port());
        ASSERT_TRUE(connection.Send(c.head)) << c.what;
        const TSteady::time_point sent = TSteady::now();
        EXPECT_EQ(StatusOf(connection.ReadUntilClosed(3s)), c.status) << c.what;
        // Closed at once: an unread body must not be taken for the next request.
        if (c.status != 403) {
            EXPECT_LT(TSteady::now() - sent, 1s) << c.what;
        }
    }
}

TEST_F(ReplayVerification, AReplayAtTheCapTravelsWhole) {
    Start(false);
    const std::string token = "cap";
    // The token is issued straight in the store and used for a score stored under it, so the
    // upload below carries a token that belongs to a report.
    store->IssueToken(token, 4'000'000'000);
    ASSERT_TRUE(store->StoreWithToken(token, 1, {"Cap", 1, "", 1}));
    // The body is exactly MaxReplayBytes long, the largest size the service accepts.
    std::string bytes(service->Options().MaxReplayBytes, '\0');
    // Each byte is i*7 truncated to a char. Because 7 and 256 share no factor, every 256 bytes
    // cover all byte values, including NUL, so a dropped, shifted or altered byte would show in
    // the comparison.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    const THttpReply reply =
        http.Post(settings.ScoreServer + "/replay?token=cap&stage=2", bytes, "application/octet-stream");
    EXPECT_TRUE(reply.Ok) << reply.Error;
    // The score stored above is the only one, so it is the first top score.
    const int64_t id = store->TopScores(0, 1)[0].Id;
    ASSERT_TRUE(store->Replay(id));
    EXPECT_TRUE(store->Replay(id)->Bytes == bytes);
}

TEST_F(ReplayVerification, VerifiedReplayIsOfferedOnThePageAndDownloads) {
    Start();
    const int64_t honest = Play("Honest", 900, 2, "same 900 2");
    // Cheat claims 9000 points, but its replay answers 900, so the fake verifier rejects it.
    const int64_t cheat = Play("Cheat", 9000, 2, "same 900 2");
    ASSERT_EQ(Verdict(honest), TVerification::Verified);
    ASSERT_EQ(Verdict(cheat), TVerification::Rejected);

    // Without a filter, this verifying server's page shows only verified scores and their replay
    // links; filter=all also shows rejected scores with their mark.
    const std::string page = Get("/cgi/version.pl?prg=Zarnix&show&type=0").Body;
    EXPECT_NE(page.find(">Honest<"), std::string::npos);
    EXPECT_EQ(page.find(">Cheat<"), std::string::npos);
    const std::string link = "/replay?score=" + std::to_string(honest);
    EXPECT_NE(page.find("href=\"" + link + "\""), std::string::npos);
    const std::string all = Get("/cgi/version.pl?prg=Zarnix&show&type=0&filter=all").Body;
    EXPECT_NE(all.find(">Cheat<"), std::string::npos);
    EXPECT_NE(all.find("<span class=\"mark rejected\">rejected</span>"), std::string::npos);

    // LoopbackGet returns the raw response, so the test can check the headers and the exact body
    // together.
    const std::string answer = LoopbackGet("127.0.0.1", server->Port(), link, "", 3s);
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_NE(answer.find("Content-Type: application/octet-stream"), std::string::npos);
    EXPECT_NE(answer.find("Content-Disposition: attachment; filename=\"zarnix-" + std::to_string(honest) +
                          ".zreplay\""),
              std::string::npos);
    // The body after the blank line must be exactly the replay file Play wrote, including its
    // trailing newline.
    EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), "same 900 2\n");
    // A rejected score's replay is not offered, even though it is stored.
    EXPECT_EQ(Get("/replay?score=" + std::to_string(cheat)).Status, 404);
}

TEST_F(ReplayVerification, StoredReplaysAreVerifiedAfterARestart) {
    // The server runs without a verifier, so the replay is stored Unverified. A separate verifier
    // built afterwards on the same store must find it and mark it.
    Start(false);
    const int64_t id = Play("Early", 300, 1, "same 300 1");
    TVerifierOptions options;
    options.Program = FAKE_VERIFIER;
    options.TempDir = dir;
    // This verifier gets no log stream and default limits other than its program and temporary
    // directory.
    TReplayVerifier later(*store, options, nullptr);
    later.ResumeStored();
    EXPECT_EQ(Verdict(id), TVerification::Verified);
}

// The real verifier, the game's headless driver, on games the headless driver recorded.
TEST_F(ReplayVerification, TheGamesOwnRulesVerifyAnHonestGameAndNothingElse) {
    const std::filesystem::path games = dir / "games";
    std::filesystem::create_directories(games);
    // headless <arguments>: runs the driver in the game's data folder with its settings in games/.
    const auto headless = [&](const std::string& arguments) {
        // The driver's output is discarded. The test relies only on its exit status and the replay
        // files it writes into games/.
        const std::string command = std::string(ZARNIX_HEADLESS) + " --game-dir " + ZARNIX_RUNTIME_DIR +
                                    " --config " + (games / "Config.cfg").string() + " --render none " +
                                    arguments + " >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    // A ship left alone loses its last life in stage 2: a whole game, written at game over.
    ASSERT_EQ(headless("--play 1 --seed 1 --frames 12000"), 0);
    const TReplayReadResult whole = ReadReplayFile(games / "last-game.zreplay");
    ASSERT_TRUE(whole.Replay) << whole.Message();
    ASSERT_EQ(whole.Replay->End.Kind, TReplayEndKind::GameOver);
    const int score = whole.Replay->End.Score;
    const int stage = whole.Replay->End.Stage;
    // A game begun at a later stage, cut short.
    const std::filesystem::path later = games / "later.zreplay";
    // This replay starts at stage 3 and stops after 2000 frames without reaching game over.
    ASSERT_EQ(headless("--play 3 --seed 1 --frames 2000 --record " + later.string()), 0);

#if defined(__SANITIZE_ADDRESS__)
    // The sanitized driver reserves terabytes of address space for its shadow memory.
    addressSpaceBytes = 0;
#endif
    // The real driver replays the whole game, so the wall-time limit is 60 s, and every Verdict
    // below waits up to that long too.
    Start(true, 16, 60s, ZARNIX_HEADLESS, ZARNIX_RUNTIME_DIR);
    EXPECT_EQ(Verdict(Report("Honest", score, stage, games / "last-game.zreplay"), 60s),
              TVerification::Verified)
        << log.str();
    // Boaster uses the same honest replay with 100 points added, so only the claimed score differs
    // from what the replay reaches.
    EXPECT_EQ(Verdict(Report("Boaster", score + 100, stage, games / "last-game.zreplay"), 60s),
              TVerification::Rejected)
        << log.str();
    // Skipper sends a replay that begins at stage 3 with a report of 0 points at stage 3. The test
    // expects it to be rejected.
    EXPECT_EQ(Verdict(Report("Skipper", 0, 3, later), 60s), TVerification::Rejected) << log.str();
}
