#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <string_view>

#include "TConnectionLimiter.hpp"

class TSocketHttpStream;

struct TConnectionRules {
    // Open connections per peer group (see PeerGroupOf); 0 = no cap.
    int PerPeerGroup = 0;
    std::chrono::milliseconds IdleTimeout{2000};
    std::chrono::milliseconds RequestTimeout{3000};
    std::chrono::milliseconds WriteTimeout{5000};
    std::size_t MaxRequestBytes = 16384;
    int RequestsPerConnection = 5;
};

// cpp-httplib's server, with the handling of each connection that a public server needs. The library
// reads a connection on a worker thread for as long as the peer keeps it open, with a time-out per
// read; idle or trickling peers hold the workers and everyone else waits in the queue. Here a peer
// group beyond its cap of open connections is closed as soon as a worker takes the connection, and
// every connection is dropped when it has been idle, or its request has been arriving, for too long.
class TGuardedHttpServer final : public httplib::Server {
public:
    explicit TGuardedHttpServer(const TConnectionRules& rules)
        : m_rules(rules), m_limiter(rules.PerPeerGroup) {}

    // Serves the requests in incoming as one connection from peer, without a socket; returns what
    // would have been sent back.
    std::string ServeBytes(std::string_view incoming, const std::string& peer);

    // From a handler (on the thread serving the request): the request being read may hold extraBytes
    // more than MaxRequestBytes and take until readTimeout from now. No effect without a socket.
    static void ExtendCurrentRequest(std::size_t extraBytes, std::chrono::milliseconds readTimeout);
    // From a handler: the connection closes once the current request is answered (its body was not
    // read, so what follows on the connection is no request).
    static void CloseAfterCurrentRequest();

private:
    // The library's step for each accepted connection, on a worker thread; it closes the socket after.
    bool process_and_close_socket(socket_t socket) override;
    bool ServeConnection(TSocketHttpStream& stream);
    bool Stopping() const { return svr_sock_ == INVALID_SOCKET; }

    TConnectionRules m_rules;
    TConnectionLimiter m_limiter;
};
