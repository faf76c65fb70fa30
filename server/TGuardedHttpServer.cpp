/*
 * Serves each connection as a loop of at most RequestsPerConnection requests through
 * process_request, either from a socket stream or from bytes in memory. Handlers reach the stream
 * through thread-local state set by this worker. The loop ends on a failed request, a close by the
 * library, or CloseAfterCurrentRequest.
 */
#include "TGuardedHttpServer.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "SocketAddress.hpp"
#include "TMemoryHttpStream.hpp"
#include "TSocketHttpStream.hpp"

namespace {

// The connection the calling worker thread is serving, for ExtendCurrentRequest.
thread_local TSocketHttpStream* CurrentStream = nullptr;
// Reset before each request, so a close asked for by one handler affects only its own connection
// on this thread.
thread_local bool CloseRequested = false;

}  // namespace

void TGuardedHttpServer::ExtendCurrentRequest(std::size_t extraBytes, std::chrono::milliseconds readTimeout) {
    if (CurrentStream)
        CurrentStream->ExtendRequest(extraBytes, readTimeout);
}

void TGuardedHttpServer::CloseAfterCurrentRequest() {
    CloseRequested = true;
}

std::string TGuardedHttpServer::ServeBytes(std::string_view incoming, const std::string& peer) {
    TMemoryHttpStream stream(incoming, peer);
    for (int left = m_rules.RequestsPerConnection; left > 0 && stream.HasUnread(); --left) {
        bool closed = false;
        CloseRequested = false;
        // left == 1 tells the library that this is the last request, so its answer closes the
        // connection.
        if (!process_request(stream, left == 1, closed, nullptr) || closed || CloseRequested)
            break;
    }
    return stream.Written();
}

bool TGuardedHttpServer::process_and_close_socket(socket_t socket) {
    bool served = false;
    sockaddr_storage peer{};
    if (SocketAddressOf(socket, peer)) {
        // Over the cap the connection is closed unread: that costs the worker next to nothing, so the
        // connections queued behind it are reached at once.
        if (const std::optional<TConnectionLimiter::TSlot> slot = m_limiter.TryEnter(PeerGroupOf(peer))) {
            TSocketHttpStream stream(socket);
            served = ServeConnection(stream);
        }
    }
    // The socket is closed here whether or not a slot was given, since this override takes over
    // the library's closing.
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

bool TGuardedHttpServer::ServeConnection(TSocketHttpStream& stream) {
    bool ok = false;
    for (int left = m_rules.RequestsPerConnection; left > 0; --left) {
        if (!stream.WaitForRequest(m_rules.IdleTimeout, [this] { return Stopping(); }))
            break;
        stream.StartRequest(m_rules.RequestTimeout, m_rules.MaxRequestBytes, m_rules.WriteTimeout);
        bool closed = false;
        // Set only around process_request, so ExtendCurrentRequest never reaches a stream that is
        // no longer being read.
        CurrentStream = &stream;
        CloseRequested = false;
        ok = process_request(stream, left == 1, closed, nullptr);
        CurrentStream = nullptr;
        if (!ok || closed || CloseRequested)
            break;
    }
    return ok;
}
