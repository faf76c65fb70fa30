// The score server's handling of what arrives on a connection: cpp-httplib's reading of the requests
// (request line, headers, query parameters), the server's own checks and routing, the client address
// taken from X-Forwarded-For, the service's dispatch on the query's parameters, and the log line, all
// as on a real connection but without a socket. The first byte's lowest bit turns --trust-proxy on;
// the rest is what the connection sends (several requests in a row are served one after another).
// Each input gets a fresh in-memory store, service and server, so inputs cannot affect each other.
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzTarget.hpp"
#include "TScoreHttpServer.hpp"
#include "TSqliteScoreStore.hpp"
#include "game/shell/Online/ScoreReport.hpp"

namespace {

// Every answer is an HTTP/1.1 status line and headers; a log line holds no control characters (a
// request must not be able to write a line of its own into the log).
void CheckAnswerAndLog(const std::string& answer, const std::string& log) {
    if (!answer.empty() && answer.rfind("HTTP/1.1 ", 0) != 0)
        std::abort();
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view incoming(reinterpret_cast<const char*>(data + 1), size - 1);

    TSqliteScoreStore store(":memory:");
    TServiceOptions serviceOptions;
    serviceOptions.Key = 'K';
    int issued = 0;
    TScoreService service(
        store, serviceOptions, [] { return int64_t{1'700'000'000}; },
        [&issued] { return "tok" + std::to_string(++issued); });
    THttpOptions httpOptions;
    httpOptions.TrustProxy = (data[0] & 1) != 0;
    std::ostringstream log;
    TScoreHttpServer server(service, httpOptions, &log);

    const std::string answer = server.ServeWithoutSocket(incoming, "192.0.2.1");
    CheckAnswerAndLog(answer, log.str());
    // Each token stores at most one score.
    if (store.ScoreCount() > issued)
        std::abort();
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    auto seed = [](uint8_t flags, const std::string& text) {
        std::vector<uint8_t> bytes{flags};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    };
    auto get = [](const std::string& target, const std::string& headers = "") {
        return "GET " + target + " HTTP/1.1\r\nHost: scores\r\n" + headers + "\r\n";
    };
    const std::string report =
        "/cgi/version.pl?hs&prg=Zarnix&inf=" + EncodedScoreReport("Bob", 1200, 'K', "tok1", "hi");
    return {
        seed(0, get("/cgi/version.pl?version&prg=Zarnix") + get(report) +
                    get("/cgi/version.pl?prg=Zarnix&show&type=0")),
        seed(1, get("/cgi/version.pl?version&prg=Zarnix",
                    "X-Forwarded-For: 192.0.2.7\r\n"
                    "X-Forwarded-For: 198.51.100.1, 203.0.113.5\r\n")),
        seed(0, get("/cgi/version.pl?prg=Zarnix&show&type=0&page=2") + get("/zarnix.css") + get("/") +
                    get("/nothing")),
        seed(0, "GET /cgi/version.pl?prg=%5Aarnix&show&page=%31 HTTP/1.0\r\nConnection: close\r\n\r\n"),
        seed(1, get(report, "X-Forwarded-For: \r\n")),
    };
}
