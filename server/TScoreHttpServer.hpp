#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "TScoreService.hpp"

class TGuardedHttpServer;

struct THttpOptions {
    std::string Address = "127.0.0.1";
    // 0 picks a free port (tests); Port() tells which.
    int Port = 0;
    // Requests served at once; more connections wait in the kernel's queue.
    int Threads = 32;
    // Behind a reverse proxy every request comes from the proxy: take the client's address from the
    // last entry of the last X-Forwarded-For line, the one the proxy appends (only then, as anyone can
    // send that header, and as many lines of it as they like).
    bool TrustProxy = false;
    // Longer request targets (path and query) get 414 before any parsing.
    std::size_t MaxTargetLength = 1024;
    // Open connections per peer socket address (an IPv6 peer: per /64); more are closed at once, so
    // that one client cannot hold every worker. Behind a proxy all connections are the proxy's.
    // 0 = no cap (the program's default is in main).
    int ConnectionsPerAddress = 0;
    // A connection that sends no request for this long is closed: before its first request and
    // between requests on a kept-alive connection.
    std::chrono::milliseconds IdleTimeout{2000};
    // From a request's first byte, the whole request must have arrived within this, however steadily
    // it trickles in.
    std::chrono::milliseconds RequestTimeout{3000};
    // A replay upload whose announced size is accepted may take this long from its head on.
    std::chrono::milliseconds UploadTimeout{30000};
};

// The score service on HTTP (cpp-httplib): GET /cgi/version.pl for the game and the world page,
// POST /replay for the game's replays and GET /replay for their download, GET /zarnix.css, GET / for a
// small front page; everything else 404. Request bodies are refused by their announced length before
// they are read: over 1 KiB (a replay: over the service's MaxReplayBytes) with 413, a replay without a
// Content-Length with 411. Writes one line per request to
// log: time, client address, request, status, body bytes, milliseconds and what the service did.
class TScoreHttpServer {
public:
    // service and log must outlive the server. log may be nullptr (no logging).
    TScoreHttpServer(TScoreService& service, THttpOptions options, std::ostream* log);
    ~TScoreHttpServer();
    TScoreHttpServer(const TScoreHttpServer&) = delete;
    TScoreHttpServer& operator=(const TScoreHttpServer&) = delete;

    // Binds the listening socket; false when the address or port cannot be had.
    [[nodiscard]] bool Bind();
    int Port() const { return m_port; }
    // Serves until Stop (from any thread). Bind first.
    void Run();
    void Stop();

    // Serves the requests in incoming as one connection from peerAddress would have them served (the
    // same handlers, limits and log), without a socket; returns the bytes that would have been sent.
    std::string ServeWithoutSocket(std::string_view incoming, const std::string& peerAddress);

private:
    void Log(const std::string& line);

    TScoreService& m_service;
    THttpOptions m_options;
    std::ostream* m_log;
    std::mutex m_logMutex;
    std::unique_ptr<TGuardedHttpServer> m_server;
    int m_port = 0;
    int m_listenSocket = -1;
};
