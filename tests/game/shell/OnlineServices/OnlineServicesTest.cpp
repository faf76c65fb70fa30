/*
 * Runs the online buttons end to end: the headless game, with the desktop HTTP client, submits to
 * the real score service on a loopback port, and results are checked in the service's in-memory
 * SQLite store. URL opening is recorded rather than performed. SetUp starts the server on its own
 * thread, points ZARNIX_SCORE_SERVER at it, starts the game and then puts the client and opener on
 * the form's host; TearDown clears the variable, stops the server and joins its thread.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "THeadlessRun.hpp"
#include "TScoreHttpServer.hpp"
#include "TSqliteScoreStore.hpp"
#include "engine/Core/Platform/UrlOpener.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/Online/OnlineBuildSettings.hpp"
#include "game/shell/OnlineServices.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/net/TCurlHttpClient.hpp"

namespace {

struct TRecordingOpener final : IUrlOpener {
    bool Open(const std::string& url) override {
        Opened.push_back(url);
        // Reports success so the game treats each URL as opened.
        return true;
    }
    std::vector<std::string> Opened;
};

// The real game, started headless in a private game folder, with the desktop's HTTP client, and the
// real score server (SQLite in memory, the build's key) on a free loopback port that
// ZARNIX_SCORE_SERVER points the game at.
class OnlineServices : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceOptions options;
        options.Key = OnlineBuild::ScoreKey;
        service = std::make_unique<TScoreService>(store, options);
        server = std::make_unique<TScoreHttpServer>(*service, THttpOptions{}, nullptr);
        ASSERT_TRUE(server->Bind());
        // Run blocks until Stop, so it gets a thread, which TearDown joins after Stop.
        thread = std::thread([this] { server->Run(); });
        serverUrl = "http://127.0.0.1:" + std::to_string(server->Port());
        setenv("ZARNIX_SCORE_SERVER", serverUrl.c_str(), 1);

        run.Start();
        run.Form().Host().Http = &http;
        run.Form().Host().Urls = &opener;
    }
    void TearDown() override {
        unsetenv("ZARNIX_SCORE_SERVER");
        server->Stop();
        thread.join();
    }

    // Declared first, so the game folder exists before the store, server and game are made, and is
    // removed after they are gone.
    TestGameFolder folder;
    TSqliteScoreStore store{":memory:"};
    std::unique_ptr<TScoreService> service;
    std::unique_ptr<TScoreHttpServer> server;
    std::thread thread;
    std::string serverUrl;
    TCurlHttpClient http;
    TRecordingOpener opener;
    THeadlessRun run{THeadlessOptions{}};
};

}  // namespace

TEST_F(OnlineServices, SubmitScoreSendsTheGamesScoreToTheServer) {
    Game.PlayerName = "Zed";
    Game.Score = 4242;
    Game.PlayerInfo = "hello%%%%";
    SubmitScore();
    ASSERT_EQ(store.ScoreCount(), 1);
    const TStoredScore row = store.TopScores(0, 1)[0];
    EXPECT_EQ(row.Name, "Zed");
    EXPECT_EQ(row.Score, 4242);
    // The trailing '%' padding of the player info does not reach the stored text.
    EXPECT_EQ(row.Text, "hello");
    EXPECT_TRUE(run.App().MessageBoxes().empty());
}

TEST_F(OnlineServices, SubmitScoreSendsTheLastGamesReplayAfterTheReport) {
    // As the game leaves it at game over, beside the settings file.
    const std::string bytes("ZRPL\0\x01replay", 12);
    std::ofstream("last-game.zreplay", std::ios::binary) << bytes;
    Game.PlayerName = "Zed";
    Game.Score = 4242;
    Game.Stage = 4;
    SubmitScore();
    ASSERT_EQ(store.ScoreCount(), 1);
    // The replay is looked up by the id of the one stored score.
    const std::optional<TStoredReplay> replay = store.Replay(store.TopScores(0, 1)[0].Id);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->Bytes, bytes);
    EXPECT_EQ(replay->Stage, 4);
    EXPECT_EQ(replay->Score, 4242);
    EXPECT_TRUE(run.App().MessageBoxes().empty());
}

TEST_F(OnlineServices, SubmitScoreWithoutAServerSaysSo) {
    // Set after start-up, yet it takes effect, so the address is read when SubmitScore runs; port
    // 1 has no listener.
    setenv("ZARNIX_SCORE_SERVER", "http://127.0.0.1:1", 1);
    Game.PlayerName = "Zed";
    Game.Score = 1;
    SubmitScore();
    EXPECT_EQ(store.ScoreCount(), 0);
    ASSERT_EQ(run.App().MessageBoxes().size(), 1u);
    EXPECT_EQ(run.App().MessageBoxes()[0].Text, "Can't connect to server!");
}

TEST_F(OnlineServices, ButtonsOpenTheWorldPageAndTheWebSite) {
    OpenWorldScores();
    OpenWebSite();
    ASSERT_EQ(opener.Opened.size(), 2u);
    EXPECT_EQ(opener.Opened[0], serverUrl + "/cgi/version.pl?prg=Zarnix&show&type=0");
    EXPECT_EQ(opener.Opened[1], OnlineBuild::WebSiteUrl);
    // The page the button opens is the server's world page.
    const THttpReply page = http.Get(opener.Opened[0]);
    EXPECT_TRUE(page.Ok);
    EXPECT_NE(page.Body.find("World high scores"), std::string::npos);
}
