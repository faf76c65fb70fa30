#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "TScoreHttpServer.hpp"
#include "TSqliteScoreStore.hpp"
#include "server/TLoopbackConnection.hpp"

using namespace std::chrono_literals;

namespace {

constexpr const char* PageTarget = "/cgi/version.pl?prg=Zarnix&show&type=0";
constexpr const char* VersionTarget = "/cgi/version.pl?version&prg=Zarnix";

// The real server on a free loopback port over an in-memory store; what it logs is read after Stop.
class ScoreHttpGuards : public ::testing::Test {
protected:
    void Start(const THttpOptions& options, const TServiceOptions& serviceOptions = {}) {
        service = std::make_unique<TScoreService>(store, serviceOptions);
        server = std::make_unique<TScoreHttpServer>(*service, options, &log);
        ASSERT_TRUE(server->Bind());
        thread = std::thread([this] { server->Run(); });
    }
    void StopServer() {
        if (!server)
            return;
        server->Stop();
        thread.join();
        server.reset();
    }
    void TearDown() override { StopServer(); }

    std::string Get(const std::string& source, const std::string& target, const std::string& headers = "",
                    std::chrono::milliseconds timeout = 5s) {
        return LoopbackGet(source, server->Port(), target, headers, timeout);
    }

    TSqliteScoreStore store{":memory:"};
    std::unique_ptr<TScoreService> service;
    std::ostringstream log;
    std::unique_ptr<TScoreHttpServer> server;
    std::thread thread;
};

}  // namespace

// One address opens 300 connections and sends nothing, or half a request; they would hold every worker
// for the whole time-out. Only its first few are served; another address is answered at once.
TEST_F(ScoreHttpGuards, OneAddressCannotHoldTheWorkers) {
    constexpr int Crowd = 300;
    constexpr int Cap = 8;
    struct Case {
        const char* what;
        const char* sends;
    } cases[] = {
        {"idle", ""},
        {"half a request", "GET / HTTP/1.1\r\nHost: scores\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        THttpOptions options;
        options.ConnectionsPerAddress = Cap;
        // Long enough that only the cap, not a time-out, can free the workers during the test.
        options.IdleTimeout = 20s;
        options.RequestTimeout = 20s;
        Start(options);

        std::vector<TLoopbackConnection> crowd;
        for (int i = 0; i < Crowd; ++i) {
            crowd.emplace_back("127.0.0.2", server->Port());
            ASSERT_TRUE(crowd.back().IsConnected());
            crowd.back().Send(c.sends);
        }
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(StatusOf(Get("127.0.0.1", PageTarget, "", 1s)), 200);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);

        // All but the first few were closed at once; those few are still waiting for their request.
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        int stillOpen = 0;
        for (TLoopbackConnection& connection : crowd) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (!connection.ClosedByServerWithin(std::max(left, 0ms)))
                ++stillOpen;
        }
        EXPECT_EQ(stillOpen, Cap);

        // Closing them gives their places back (the server notices within moments).
        crowd.clear();
        int status = 0;
        for (const auto until = std::chrono::steady_clock::now() + 2s;
             status != 200 && std::chrono::steady_clock::now() < until;)
            status = StatusOf(Get("127.0.0.2", PageTarget, "", 1s));
        EXPECT_EQ(status, 200);
        StopServer();
    }
}

// A connection that sends no request, stops half way, or trickles bytes in is dropped after the short
// time-outs; the trickle never runs out of time per byte, only of time for the whole request.
TEST_F(ScoreHttpGuards, StalledRequestsAreDropped) {
    THttpOptions options;
    options.IdleTimeout = 300ms;
    options.RequestTimeout = 500ms;
    Start(options);
    struct Case {
        const char* what;
        const char* sends;
        bool trickles;
    } cases[] = {
        {"nothing", "", false},
        {"half a request", "GET / HTTP/1.1\r\n", false},
        {"a byte every 50 ms", "GET / HTTP/1.1\r\nX-Slow: ", true},
        {"a second request never sent", "GET / HTTP/1.1\r\nHost: scores\r\n\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLoopbackConnection connection("127.0.0.1", server->Port());
        ASSERT_TRUE(connection.Send(c.sends));
        bool closed = false;
        for (const auto until = std::chrono::steady_clock::now() + 2500ms;
             !closed && std::chrono::steady_clock::now() < until;) {
            closed = connection.ClosedByServerWithin(c.trickles ? 50ms : 2500ms);
            if (!closed && c.trickles)
                connection.Send("a");
        }
        EXPECT_TRUE(closed);
    }
}

// Behind a proxy the client is the last entry of the last X-Forwarded-For line, the one the proxy
// appended: lines and entries the client wrote itself before it neither escape the rate limit nor
// reach the log.
TEST_F(ScoreHttpGuards, OnlyTheProxysForwardedForEntryCounts) {
    THttpOptions options;
    options.TrustProxy = true;
    TServiceOptions limits;
    limits.VersionsPerMinute = 3;
    Start(options, limits);
    const char* requests[] = {
        "X-Forwarded-For: 192.0.2.1\r\nX-Forwarded-For: 198.51.100.7\r\n",
        "X-Forwarded-For: 192.0.2.2\r\nX-Forwarded-For: 192.0.2.3, 198.51.100.7\r\n",
        "X-Forwarded-For: 192.0.2.4, 198.51.100.7\r\n",
        "x-forwarded-for: 192.0.2.5\r\nX-Forwarded-For:198.51.100.7 \r\n",
    };
    std::vector<int> statuses;
    for (const char* headers : requests)
        statuses.push_back(StatusOf(Get("127.0.0.1", VersionTarget, headers)));
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429}));

    StopServer();
    std::istringstream lines(log.str());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_NE(line.find(" 198.51.100.7 \"GET "), std::string::npos) << line;
        EXPECT_EQ(line.find("192.0.2."), std::string::npos) << line;
    }
    EXPECT_EQ(count, 4);
}
