/*
 * Tests the curl-backed HTTP client against TFakeHttpServer, which answers each loopback
 * connection with raw bytes the test picks or holds it open in silence. Each case runs one Get and
 * checks the THttpReply fields Ok, Status, Body and Error. Failures are expected to come back as
 * values, with an empty body and a non-empty error, rather than as exceptions. In GetOnce the
 * server lives only for that one exchange.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/net/FakeHttpServer.hpp"
#include "platform/net/TCurlHttpClient.hpp"

using namespace std::string_literals;

namespace {

THttpReply GetOnce(const TFakeHttpServer::TAnswer& answer, THttpTimeouts timeouts = {}) {
    // The handler captures answer by reference. That is valid because the server, and with it its
    // thread, is destroyed before GetOnce returns.
    TFakeHttpServer server([&](const std::string&) { return answer; });
    TCurlHttpClient client(timeouts);
    // Callers of GetOnce check only the reply, so this path and query are never compared.
    return client.Get(server.BaseUrl() + "/cgi/version.pl?version&prg=Zarnix");
}

}  // namespace

TEST(TCurlHttpClient, DefaultTimeoutsAreFiveAndTenSeconds) {
    TCurlHttpClient client;
    EXPECT_EQ(client.Timeouts().Connect, 5.0);
    EXPECT_EQ(client.Timeouts().Total, 10.0);
}

TEST(TCurlHttpClient, SendsThePathAndQueryAsGiven) {
    TFakeHttpServer server([](const std::string&) { return TFakeHttpServer::Reply("OK"); });
    TCurlHttpClient client;
    const THttpReply reply = client.Get(server.BaseUrl() + "/cgi/version.pl?hs&prg=Zarnix&inf=QH7W");
    EXPECT_TRUE(reply.Ok) << reply.Error;
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, "OK");
    ASSERT_EQ(server.RequestLines().size(), 1u);
    // The request line is compared whole, so the client must send the path and query exactly as
    // given, with no re-encoding of & or =.
    EXPECT_EQ(server.RequestLines()[0], "GET /cgi/version.pl?hs&prg=Zarnix&inf=QH7W HTTP/1.1");
}

TEST(TCurlHttpClient, BodyArrivesByteForByte) {
    // The s suffix keeps the embedded NUL. As a plain C string the body would end at \0 and be
    // just "OK|". The \xff byte and the CRLF check that bytes are not altered.
    const std::string body = "OK|\0\x01\xff\r\n|x"s;
    const THttpReply reply = GetOnce(TFakeHttpServer::Reply(body));
    EXPECT_TRUE(reply.Ok);
    EXPECT_EQ(reply.Body, body);
}

TEST(TCurlHttpClient, FailuresComeBackAsResults) {
    struct Case {
        const char* what;
        TFakeHttpServer::TAnswer answer;
    } cases[] = {
        {"server error status", TFakeHttpServer::Reply("OK|a|b|c|d", 500)},
        {"not found status", TFakeHttpServer::Reply("", 404)},
        {"no HTTP at all", {"\x17\xfe\x00garbage\r\n\r\n"s, false}},
        {"closed without a byte", {"", false}},
        {"body over the limit", TFakeHttpServer::Reply(std::string(IHttpClient::MaxBodyBytes + 1, 'x'))},
        {"body shorter than announced",
         {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nOK|short", false}},
    };
    // Every case needs Ok false, an empty Body and a non-empty Error. This holds even when the
    // server sent a body, as the 500 case does with "OK|a|b|c|d".
    for (const Case& c : cases) {
        const THttpReply reply = GetOnce(c.answer);
        EXPECT_FALSE(reply.Ok) << c.what;
        EXPECT_TRUE(reply.Body.empty()) << c.what;
        EXPECT_FALSE(reply.Error.empty()) << c.what;
    }
}

TEST(TCurlHttpClient, BodyAtTheLimitIsAccepted) {
    // Together with the over-the-limit case above, this fixes the boundary: exactly MaxBodyBytes
    // passes, one more byte fails.
    const THttpReply reply = GetOnce(TFakeHttpServer::Reply(std::string(IHttpClient::MaxBodyBytes, 'x')));
    EXPECT_TRUE(reply.Ok) << reply.Error;
    EXPECT_EQ(reply.Body.size(), IHttpClient::MaxBodyBytes);
}

TEST(TCurlHttpClient, SilentServerEndsInTheTotalTimeout) {
    // Short time-outs keep the test quick; the defaults are checked above.
    const THttpReply reply = GetOnce({"", true}, {0.5, 0.5});
    EXPECT_FALSE(reply.Ok);
    EXPECT_EQ(reply.Status, 0);
}

TEST(TCurlHttpClient, NothingListeningFails) {
    int port = 0;
    {
        // The server is destroyed at the end of this block, which closes its listening socket and
        // leaves the port with nothing listening.
        TFakeHttpServer gone([](const std::string&) { return TFakeHttpServer::Reply(""); });
        port = gone.Port();
    }
    TCurlHttpClient client;
    EXPECT_FALSE(client.Get("http://127.0.0.1:" + std::to_string(port) + "/").Ok);
}

TEST(TCurlHttpClient, RefusesSchemesOtherThanHttp) {
    TCurlHttpClient client;
    // Empty and malformed strings are refused the same way as other schemes.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "", "not a url"})
        EXPECT_FALSE(client.Get(url).Ok) << url;
}

TEST(TCurlHttpClient, RedirectsAreNotFollowed) {
    TFakeHttpServer target([](const std::string&) { return TFakeHttpServer::Reply("OK|moved"); });
    const std::string location = target.BaseUrl() + "/";
    // Location points at a second live server. Its empty request log proves no second request was
    // made. The 302 itself still counts as a successful exchange with an empty body.
    const THttpReply reply =
        GetOnce({"HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n", false});
    EXPECT_TRUE(reply.Ok);
    EXPECT_EQ(reply.Status, 302);
    EXPECT_EQ(reply.Body, "");
    EXPECT_TRUE(target.RequestLines().empty());
}
