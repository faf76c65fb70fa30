/*
 * Drives SubmitScoreTo with the real HTTP client and a recording headless application against a
 * fake score server. A submission sends a version request first; only a reply starting with
 * upper-case OK and a success status lets the report follow, carrying the reply's token inside the
 * encoded text. Each version failure tested here ends with one "Can't connect to server!" box and
 * no report, while a failed report stays silent. A missing server and a null client give the same
 * box; a null application gives none.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/Online/ScoreSubmission.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/net/FakeHttpServer.hpp"
#include "platform/net/TCurlHttpClient.hpp"

using namespace std::string_literals;

namespace {

// The real curl client and a recording application, against a fake score server.
struct SubmitRig {
    explicit SubmitRig(TFakeHttpServer::THandler handler, THttpTimeouts timeouts = {})
        : server(std::move(handler)), http(timeouts) {
        settings.ScoreServer = server.BaseUrl();
        settings.Key = 'K';
    }
    void Submit(const TScoreEntry& entry = {"Bob", 1200, ""}) { SubmitScoreTo(&http, &app, settings, entry); }
    bool SaidCantConnect() const {
        // True only for exactly one box with this text, an information icon and an OK button.
        return app.MessageBoxes().size() == 1 && app.MessageBoxes()[0].Text == "Can't connect to server!" &&
               app.MessageBoxes()[0].Icon == TMsgIcon::Information &&
               app.MessageBoxes()[0].Buttons == TMsgButtons::OK;
    }

    TFakeHttpServer server;
    TCurlHttpClient http;
    TSteppedClock clock;
    THeadlessApplication app{clock};
    TOnlineSettings settings;
};

// The version request is recognised by its query; every other request gets "thanks", which the
// submission accepts without any message.
TFakeHttpServer::TAnswer VersionThenAnything(const std::string& requestLine,
                                             const std::string& versionReply) {
    if (requestLine.find("?version&") != std::string::npos)
        return TFakeHttpServer::Reply(versionReply);
    return TFakeHttpServer::Reply("thanks");
}

}  // namespace

TEST(SubmitScore, SendsTheVersionRequestThenTheReportWithTheToken) {
    SubmitRig rig([](const std::string& line) { return VersionThenAnything(line, "OK|1.0|x|y|tok42|z"); });
    rig.Submit({"Bob", 1200, "hi%%%"});

    // The text is 53 characters, so two '0's pad it to 55 before encoding.
    const std::string report = EncodeText("type=0|name=Bob|score=1200|key=K|p=tok42|add=hi%%%|z=00"s);
    ASSERT_EQ(rig.server.RequestLines().size(), 2u);
    EXPECT_EQ(rig.server.RequestLines()[0], "GET /cgi/version.pl?version&prg=Zarnix HTTP/1.1");
    EXPECT_EQ(rig.server.RequestLines()[1], "GET /cgi/version.pl?hs&prg=Zarnix&inf=" + report + " HTTP/1.1");
    EXPECT_TRUE(rig.app.MessageBoxes().empty());
}

TEST(SubmitScore, NamesWithAnyBytesTravelInsideTheSymbols) {
    SubmitRig rig([](const std::string& line) { return VersionThenAnything(line, "OK|a|b|c|t"); });
    rig.Submit({"a b&c=?#\r\n\xff", 7, "<script>"});
    ASSERT_EQ(rig.server.RequestLines().size(), 2u);
    const std::string line = rig.server.RequestLines()[1];
    // inf runs from just after "inf=" to the space before the protocol.
    const std::string inf = line.substr(line.find("inf=") + 4, line.rfind(' ') - line.find("inf=") - 4);
    // Every byte of the name, spaces, separators and line breaks included, ends up as codec
    // symbols, so none reaches the query as it is.
    EXPECT_EQ(inf.find_first_not_of(CodecAlphabet), std::string::npos);
    EXPECT_EQ(DecodeText(inf),
              PadToMultipleOfFive(ScoreReportText("a b&c=?#\r\n\xff", 7, 'K', "", "<script>"), '0'));
}

TEST(SubmitScore, VersionReplyThatIsNotOkStopsWithTheMessage) {
    struct Case {
        const char* what;
        TFakeHttpServer::TAnswer answer;
    } cases[] = {
        {"no OK", TFakeHttpServer::Reply("ERROR|a|b|c|d")},
        {"lower-case ok", TFakeHttpServer::Reply("ok|a|b|c|d")},
        {"empty reply", TFakeHttpServer::Reply("")},
        {"one letter", TFakeHttpServer::Reply("O")},
        {"OK with an error status", TFakeHttpServer::Reply("OK|a|b|c|d", 503)},
        {"binary garbage instead of HTTP", {"\x89PNG\r\n\x1a\n\0\0\xff\xfe garbage"s, false}},
        {"a megabyte without OK", TFakeHttpServer::Reply(std::string(1000000, '|'))},
        {"more than the client takes",
         TFakeHttpServer::Reply("OK" + std::string(IHttpClient::MaxBodyBytes, '|'))},
        {"connection closed at once", {"", false}},
    };
    for (const Case& c : cases) {
        SubmitRig rig([&](const std::string&) { return c.answer; });
        rig.Submit();
        // Only the version request reached the server.
        EXPECT_EQ(rig.server.RequestLines().size(), 1u) << c.what;
        EXPECT_TRUE(rig.SaidCantConnect()) << c.what;
    }
}

TEST(SubmitScore, OddButOkRepliesStillSendAReport) {
    struct Case {
        const char* what;
        std::string versionReply;
        std::string token;
    } cases[] = {
        {"OK and nothing else", "OK", ""},
        {"binary after OK", "OK|\xff\x00|\x01|\x02|\x80\xfe|"s, "\x80\xfe"s},
        {"a megabyte after OK", "OK|a|b|c|" + std::string(1000000, 'T'), ""},
    };
    // The token follows the fifth-field rule even for binary bytes, and a megabyte fifth field
    // without a closing bar gives an empty token.
    for (const Case& c : cases) {
        SubmitRig rig([&](const std::string& line) { return VersionThenAnything(line, c.versionReply); });
        rig.Submit();
        ASSERT_EQ(rig.server.RequestLines().size(), 2u) << c.what;
        EXPECT_TRUE(rig.app.MessageBoxes().empty()) << c.what;
        const std::string expected =
            "GET /cgi/version.pl?hs&prg=Zarnix&inf=" + EncodedScoreReport("Bob", 1200, 'K', c.token, "") +
            " HTTP/1.1";
        EXPECT_EQ(rig.server.RequestLines()[1], expected) << c.what;
    }
}

TEST(SubmitScore, SilentServerGivesUpWithTheMessage) {
    // A server that accepts and never answers: the client's total time-out ends the wait (shortened
    // here; the game's default is 10 s).
    SubmitRig rig([](const std::string&) { return TFakeHttpServer::TAnswer{"", true}; }, {0.5, 0.5});
    rig.Submit();
    EXPECT_TRUE(rig.SaidCantConnect());
    // No report follows the timed-out version request.
    EXPECT_EQ(rig.server.RequestLines().size(), 1u);
}

TEST(SubmitScore, FailedReportIsIgnoredSilently) {
    SubmitRig rig([](const std::string& line) {
        if (line.find("?version&") != std::string::npos)
            return TFakeHttpServer::Reply("OK|a|b|c|d");
        // The report's answer is not HTTP at all, yet no box appears.
        return TFakeHttpServer::TAnswer{"\xff\xfe not http"s, false};
    });
    rig.Submit();
    EXPECT_EQ(rig.server.RequestLines().size(), 2u);
    EXPECT_TRUE(rig.app.MessageBoxes().empty());
}

TEST(SubmitScore, NoServerAndNoClientBothSayCantConnect) {
    int port = 0;
    {
        TFakeHttpServer gone([](const std::string&) { return TFakeHttpServer::Reply(""); });
        // The server is destroyed at the end of this block, so its port has no listener
        // afterwards.
        port = gone.Port();
    }
    TSteppedClock clock;
    THeadlessApplication app(clock);
    TCurlHttpClient http;
    TOnlineSettings settings;
    settings.ScoreServer = "http://127.0.0.1:" + std::to_string(port);
    SubmitScoreTo(&http, &app, settings, {"Bob", 1, ""});
    // A null client gives the same message as an unreachable server.
    SubmitScoreTo(nullptr, &app, settings, {"Bob", 1, ""});
    ASSERT_EQ(app.MessageBoxes().size(), 2u);
    EXPECT_EQ(app.MessageBoxes()[1].Text, "Can't connect to server!");
    // Without an application there is nobody to tell, and nothing breaks.
    SubmitScoreTo(nullptr, nullptr, settings, {"Bob", 1, ""});
}
