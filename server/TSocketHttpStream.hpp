#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>

// One accepted connection as cpp-httplib's Stream, with its time limits set per request rather than
// per read or write: a peer that trickles its request in, or reads the answer a byte at a time, keeps a
// worker no longer than the request's time-out, and a request (head and body) is at most a set number
// of bytes however slowly it comes.
class TSocketHttpStream final : public httplib::Stream {
public:
    using TSteady = std::chrono::steady_clock;

    // socket stays the caller's to close.
    explicit TSocketHttpStream(int socket) : m_socket(socket) {}

    // Waits for the first byte of the next request: false when the peer closes, idle passes first, or
    // stopping() turns true (asked every tenth of a second).
    [[nodiscard]] bool WaitForRequest(std::chrono::milliseconds idle, const std::function<bool()>& stopping);
    // From now on this request must arrive within readTimeout and hold at most maxBytes; its answer
    // must be sent within writeTimeout of its first byte going out.
    void StartRequest(std::chrono::milliseconds readTimeout, std::size_t maxBytes,
                      std::chrono::milliseconds writeTimeout);

    // The request being read may hold extraBytes more and take until readTimeout from now (an upload
    // whose announced size has been accepted).
    void ExtendRequest(std::size_t extraBytes, std::chrono::milliseconds readTimeout);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_socket; }

private:
    // Whether events (POLLIN or POLLOUT) are ready on the socket before deadline.
    bool WaitFor(short events, TSteady::time_point deadline) const;
    // Refills the empty buffer: the bytes received, 0 when the peer closed, -1 on an error.
    ssize_t Receive();

    int m_socket;
    TSteady::time_point m_readDeadline{};
    std::size_t m_readLeft = 0;
    std::chrono::milliseconds m_writeTimeout{0};
    TSteady::time_point m_writeDeadline{};
    bool m_writing = false;
    // The library reads a request's head a byte at a time.
    std::array<char, 4096> m_buffer{};
    std::size_t m_bufferStart = 0;
    std::size_t m_bufferEnd = 0;
};
