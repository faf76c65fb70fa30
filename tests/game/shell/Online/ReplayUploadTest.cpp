/*
 * Tests the replay upload that follows a score report, using the real HTTP client against a fake
 * score server. Through UploadRig, a stored report with a sendable file must be followed by one
 * POST that names the version reply's token and the stage. A refused report, a missing or
 * oversized file, or a token unfit for the address sends nothing, and no submission case shows a
 * message box. UploadReplay's result and ReplayUploadUrl are also checked on their own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/shell/Online/ReplayUpload.hpp"
#include "game/shell/Online/ScoreSubmission.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/net/FakeHttpServer.hpp"
#include "platform/net/TCurlHttpClient.hpp"

namespace {

// The real curl client against a fake score server that hands out the token "tok42", answers the
// report with reportReply and anything else with "OK".
struct UploadRig {
    explicit UploadRig(TFakeHttpServer::TAnswer reportReply, std::string token = "tok42")
        : server([reportReply, token](const std::string& line) {
              // The version reply's fifth bar-separated field is the token that the report and the
              // upload both carry.
              if (line.find("?version&") != std::string::npos)
                  return TFakeHttpServer::Reply("OK|1.0|Zarnix|600|" + token + "|");
              if (line.find("?hs&") != std::string::npos)
                  return reportReply;
              return TFakeHttpServer::Reply("OK");
          }) {
        settings.ScoreServer = server.BaseUrl();
        settings.Key = 'K';
    }
    // The replay path holds the process id so parallel runs don't share a file, and the destructor
    // removes it.
    ~UploadRig() { std::filesystem::remove(replay); }

    void WriteReplay(std::size_t bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before Submit reads them.
        std::ofstream(replay, std::ios::binary) << std::string(bytes, 'r');
    }
    void Submit(int stage = 7) { SubmitScoreTo(&http, &app, settings, {"Bob", 1200, "", stage, replay}); }
    // The request lines after the version request and the report.
    std::vector<std::string> AfterReport() const {
        const std::vector<std::string> lines = server.RequestLines();
        // min keeps begin() + 2 inside the vector when fewer than two requests arrived.
        return {lines.begin() + std::min<std::size_t>(2, lines.size()), lines.end()};
    }

    TFakeHttpServer server;
    TCurlHttpClient http;
    TSteppedClock clock;
    THeadlessApplication app{clock};
    TOnlineSettings settings;
    std::filesystem::path replay =
        std::filesystem::temp_directory_path() / ("zarnix-upload-" + std::to_string(getpid()) + ".zreplay");
};

}  // namespace

TEST(ReplayUpload, FollowsAStoredReportAsOnePostNamingItsToken) {
    UploadRig rig(TFakeHttpServer::Reply("OK"));
    rig.WriteReplay(1000);
    rig.Submit(7);
    EXPECT_EQ(rig.AfterReport(), (std::vector<std::string>{"POST /replay?token=tok42&stage=7 HTTP/1.1"}));
    EXPECT_TRUE(rig.app.MessageBoxes().empty());
}

TEST(ReplayUpload, GoesOnlyWhenThereIsAStoredReportAndASendableFile) {
    struct Case {
        const char* what;
        TFakeHttpServer::TAnswer reportReply;
        std::string token;
        std::size_t replayBytes;  // 0: no file
        bool sent;
    } cases[] = {
        {"report refused", TFakeHttpServer::Reply("REFUSED", 403), "tok42", 1000, false},
        {"report answered otherwise", TFakeHttpServer::Reply("thanks"), "tok42", 1000, false},
        {"no replay file", TFakeHttpServer::Reply("OK"), "tok42", 0, false},
        {"replay over the cap", TFakeHttpServer::Reply("OK"), "tok42", MaxReplayUploadBytes + 1, false},
        {"replay at the cap", TFakeHttpServer::Reply("OK"), "tok42", MaxReplayUploadBytes, true},
        {"token that would break the address", TFakeHttpServer::Reply("OK"), "to&k", 1000, false},
    };
    for (const Case& c : cases) {
        UploadRig rig(c.reportReply, c.token);
        if (c.replayBytes > 0)
            rig.WriteReplay(c.replayBytes);
        rig.Submit();
        EXPECT_EQ(rig.AfterReport().size(), c.sent ? 1u : 0u) << c.what;
        EXPECT_TRUE(rig.app.MessageBoxes().empty()) << c.what;
    }
}

TEST(ReplayUpload, TellsWhetherTheServerTookIt) {
    UploadRig rig(TFakeHttpServer::Reply("OK"));
    rig.WriteReplay(10);
    EXPECT_TRUE(UploadReplay(rig.http, rig.settings, "tok42", 1, rig.replay));
    // A replay file that cannot be read gives false.
    EXPECT_FALSE(UploadReplay(rig.http, rig.settings, "tok42", 1, "/nonexistent/last-game.zreplay"));
    // Nothing listens on loopback port 1, so the POST fails; the fields are server, web site and
    // key.
    const TOnlineSettings nowhere{"http://127.0.0.1:1", "", 'K'};
    EXPECT_FALSE(UploadReplay(rig.http, nowhere, "tok42", 1, rig.replay));
}

TEST(ReplayUpload, UrlNamesTokenAndStage) {
    TOnlineSettings settings;
    settings.ScoreServer = "https://scores.example";
    EXPECT_EQ(ReplayUploadUrl(settings, "abc123", 14), "https://scores.example/replay?token=abc123&stage=14");
}
