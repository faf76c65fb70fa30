/*
 * Test-side client code. Each TLoopbackConnection owns one TCP socket, bound to a chosen loopback
 * source address and connected to 127.0.0.1. Both read helpers share a deadline-driven poll loop
 * that retries on EINTR. LoopbackGet sends one GET and reads until the server closes, and StatusOf
 * takes the three-digit code from the raw answer.
 */
#include "server/TLoopbackConnection.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

using TSteady = std::chrono::steady_clock;

// Builds an IPv4 socket address with the port in network byte order.
sockaddr_in Ipv4(const std::string& address, int port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    return socketAddress;
}

// Clamps to 0 once the deadline has passed, so poll returns at once; a negative poll timeout would
// wait forever.
int MillisecondsLeft(TSteady::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TSteady::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

// On any failure m_socket ends at -1, which IsConnected reports; the constructor does not throw.
TLoopbackConnection::TLoopbackConnection(const std::string& sourceAddress, int port) {
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    // Binding before connect fixes the source address, and port 0 lets the kernel pick the source
    // port.
    const sockaddr_in source = Ipv4(sourceAddress, 0);
    const sockaddr_in server = Ipv4("127.0.0.1", port);
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        close(m_socket);
        m_socket = -1;
    }
}

TLoopbackConnection::~TLoopbackConnection() {
    if (m_socket >= 0)
        close(m_socket);
}

// The moved-from object keeps -1 so its destructor does not close the socket a second time.
TLoopbackConnection::TLoopbackConnection(TLoopbackConnection&& other) noexcept : m_socket(other.m_socket) {
    other.m_socket = -1;
}

bool TLoopbackConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE; a
        // partial send advances the view and loops.
        const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string TLoopbackConnection::ReadUntilClosed(std::chrono::milliseconds timeout) {
    const TSteady::time_point deadline = TSteady::now() + timeout;
    std::string received;
    for (;;) {
        pollfd ready{m_socket, POLLIN, 0};
        // The remaining time is recomputed on every pass, so interruptions and many small reads
        // never stretch the total wait past the deadline.
        const int waited = poll(&ready, 1, MillisecondsLeft(deadline));
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited <= 0)
            return received;
        char buffer[4096];
        const ssize_t n = recv(m_socket, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means the server closed, which is the normal end; what arrived so far is returned.
        if (n <= 0)
            return received;
        received.append(buffer, static_cast<std::size_t>(n));
    }
}

bool TLoopbackConnection::ClosedByServerWithin(std::chrono::milliseconds timeout) {
    const TSteady::time_point deadline = TSteady::now() + timeout;
    for (;;) {
        pollfd ready{m_socket, POLLIN, 0};
        const int waited = poll(&ready, 1, MillisecondsLeft(deadline));
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = recv(m_socket, buffer, sizeof buffer, 0);
        // Incoming data is read and thrown away until end of stream or a hard error such as a
        // reset; EINTR and EAGAIN go round again.
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            return true;
    }
}

std::string LoopbackGet(const std::string& sourceAddress, int port, const std::string& target,
                        const std::string& headerLines, std::chrono::milliseconds timeout) {
    TLoopbackConnection connection(sourceAddress, port);
    // Connection: close asks the server to close after answering, which ReadUntilClosed waits for;
    // an unconnected socket makes the send fail and the answer empty.
    if (!connection.Send("GET " + target + " HTTP/1.1\r\nHost: scores\r\nConnection: close\r\n" +
                         headerLines + "\r\n"))
        return "";
    return connection.ReadUntilClosed(timeout);
}

// Needs "HTTP/1.1 " then exactly three digits at offsets 9 to 11 followed by a non-digit. For
// example "HTTP/1.1 404 Not Found" gives 404, while "HTTP/1.1 40" or "HTTP/1.1 4040 x" gives 0.
int StatusOf(const std::string& answer) {
    if (answer.rfind("HTTP/1.1 ", 0) != 0 || answer.size() < 12 ||
        answer.find_first_not_of("0123456789", 9) != 12)
        return 0;
    return std::stoi(answer.substr(9, 3));
}
