#pragma once

#include <chrono>
#include <string>
#include <string_view>

// A plain TCP connection to a server on 127.0.0.1, made from a chosen source address. The whole of
// 127.0.0.0/8 is loopback on Linux, so a connection from 127.0.0.2 stands for another client host.
// Every wait is bounded by the timeout it is given.
class TLoopbackConnection {
public:
    TLoopbackConnection(const std::string& sourceAddress, int port);
    ~TLoopbackConnection();
    TLoopbackConnection(TLoopbackConnection&& other) noexcept;
    TLoopbackConnection& operator=(TLoopbackConnection&&) = delete;
    TLoopbackConnection(const TLoopbackConnection&) = delete;
    TLoopbackConnection& operator=(const TLoopbackConnection&) = delete;

    bool IsConnected() const { return m_socket >= 0; }
    // false when the server has closed or reset the connection.
    bool Send(std::string_view bytes);
    // Everything that arrives until the server closes the connection or timeout passes.
    std::string ReadUntilClosed(std::chrono::milliseconds timeout);
    // Whether the server closes (or resets) the connection within timeout; what it sends is dropped.
    bool ClosedByServerWithin(std::chrono::milliseconds timeout);

private:
    int m_socket = -1;
};

// One GET over a fresh connection from sourceAddress with the given extra header lines (each ending in
// "\r\n"); the whole answer as it arrived, or what came before timeout.
std::string LoopbackGet(const std::string& sourceAddress, int port, const std::string& target,
                        const std::string& headerLines, std::chrono::milliseconds timeout);

// The status code of a raw HTTP answer, 0 when there is none.
int StatusOf(const std::string& answer);
