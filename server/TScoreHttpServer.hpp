#pragma once

#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "TScoreService.hpp"

namespace httplib {
class Server;
}

struct THttpOptions {
    std::string Address = "127.0.0.1";
    // 0 picks a free port (tests); Port() tells which.
    int Port = 0;
    // Requests served at once; more connections wait in the kernel's queue.
    int Threads = 32;
    // Behind a reverse proxy every request comes from the proxy: take the client's address from the
    // last X-Forwarded-For entry instead (only then, as anyone can send that header).
    bool TrustProxy = false;
    // Longer request targets (path and query) get 414 before any parsing.
    std::size_t MaxTargetLength = 1024;
};

// The score service on HTTP (cpp-httplib): GET /cgi/version.pl for the game and the world page,
// GET /zarnix.css, GET / for a small front page; everything else 404. Writes one line per request to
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

private:
    void Log(const std::string& line);

    TScoreService& m_service;
    THttpOptions m_options;
    std::ostream* m_log;
    std::mutex m_logMutex;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    int m_listenSocket = -1;
};
