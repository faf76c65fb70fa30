/*
 * Serves one connection through non-blocking recv and send, waiting with poll so that every wait
 * ends at a deadline kept on the object. WaitForRequest covers idle time between requests.
 * StartRequest then sets the read deadline, byte budget and write time-out for one request,
 * ExtendRequest widens them for an accepted upload, and read and write draw on these limits.
 * Received bytes go into a 4 KiB buffer that read hands out piece by piece, so byte-sized reads do
 * not each cost a system call.
 */
#include "TSocketHttpStream.hpp"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "SocketAddress.hpp"

namespace {

using TSteady = TSocketHttpStream::TSteady;

// The remaining time is rounded up, so a deadline 0.3 ms away waits 1 ms rather than spinning with
// 0. A passed deadline gives 0, so poll returns at once, and the clamp keeps the value within int.
int MillisecondsUntil(TSteady::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TSteady::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, 1'000'000));
}

}  // namespace

bool TSocketHttpStream::WaitFor(short events, TSteady::time_point deadline) const {
    for (;;) {
        pollfd ready{m_socket, events, 0};
        // Each EINTR retry recomputes the time left from the same deadline, so interruptions never
        // extend the wait. A time-out (0) and other poll errors both return false.
        const int result = poll(&ready, 1, MillisecondsUntil(deadline));
        if (result < 0 && errno == EINTR)
            continue;
        // A hang-up or error counts as ready: the read or write that follows reports it.
        return result > 0;
    }
}

// Start is reset and end is set to 0 on a close or an error, so the buffer reads as empty after
// any failure.
ssize_t TSocketHttpStream::Receive() {
    for (;;) {
        const ssize_t n = recv(m_socket, m_buffer.data(), m_buffer.size(), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        m_bufferStart = 0;
        m_bufferEnd = n > 0 ? static_cast<std::size_t>(n) : 0;
        return n;
    }
}

bool TSocketHttpStream::WaitForRequest(std::chrono::milliseconds idle,
                                       const std::function<bool()>& stopping) {
    // Bytes already buffered, such as a pipelined next request, count as a request without
    // waiting.
    if (m_bufferStart < m_bufferEnd)
        return true;
    const TSteady::time_point deadline = TSteady::now() + idle;
    for (;;) {
        if (stopping())
            return false;
        const TSteady::time_point now = TSteady::now();
        if (now >= deadline)
            return false;
        // The wait is sliced to at most 100 ms so stopping() is asked regularly even when idle is
        // long.
        if (WaitFor(POLLIN, std::min(deadline, now + std::chrono::milliseconds(100)))) {
            const ssize_t n = Receive();
            // poll can report readiness that recv then finds empty, so this keeps waiting until
            // the deadline.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            return n > 0;
        }
    }
}

void TSocketHttpStream::StartRequest(std::chrono::milliseconds readTimeout, std::size_t maxBytes,
                                     std::chrono::milliseconds writeTimeout) {
    m_readDeadline = TSteady::now() + readTimeout;
    m_readLeft = maxBytes;
    m_writeTimeout = writeTimeout;
    // Clearing m_writing makes the next answer's write deadline start at its own first write.
    m_writing = false;
}

void TSocketHttpStream::ExtendRequest(std::size_t extraBytes, std::chrono::milliseconds readTimeout) {
    m_readLeft += extraBytes;
    // max ensures an extension never shortens a deadline that is already later.
    m_readDeadline = std::max(m_readDeadline, TSteady::now() + readTimeout);
}

bool TSocketHttpStream::is_readable() const {
    return m_bufferStart < m_bufferEnd || WaitFor(POLLIN, m_readDeadline);
}

bool TSocketHttpStream::is_writable() const {
    return WaitFor(POLLOUT, m_writing ? m_writeDeadline : TSteady::now() + m_writeTimeout);
}

ssize_t TSocketHttpStream::read(char* ptr, size_t size) {
    // A spent byte budget fails the read, so an over-long request ends the connection instead of
    // being read on.
    if (m_readLeft == 0)
        return -1;
    while (m_bufferStart == m_bufferEnd) {
        if (!WaitFor(POLLIN, m_readDeadline))
            return -1;
        const ssize_t n = Receive();
        if (n == 0)
            return 0;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
    }
    // If the library asks for 1 byte, 500 are buffered and 10 remain in the budget, it gets 1.
    const std::size_t count = std::min({size, m_bufferEnd - m_bufferStart, m_readLeft});
    std::memcpy(ptr, m_buffer.data() + m_bufferStart, count);
    m_bufferStart += count;
    m_readLeft -= count;
    return static_cast<ssize_t>(count);
}

ssize_t TSocketHttpStream::write(const char* ptr, size_t size) {
    // The first write of an answer fixes the deadline and later writes share it, so reading slowly
    // cannot stretch the answer past the write time-out.
    if (!m_writing) {
        m_writing = true;
        m_writeDeadline = TSteady::now() + m_writeTimeout;
    }
    for (;;) {
        if (!WaitFor(POLLOUT, m_writeDeadline))
            return -1;
        // A partial send is returned as it is, for the caller to continue. MSG_NOSIGNAL turns a
        // closed peer into an error instead of SIGPIPE.
        const ssize_t n = send(m_socket, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n >= 0)
            return n;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
    }
}

void TSocketHttpStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    // ip and port are left unchanged when the address cannot be had.
    if (SocketAddressOf(m_socket, address))
        NumericAddress(address, ip, port);
}

void TSocketHttpStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    if (SocketAddressOf(m_socket, address, true))
        NumericAddress(address, ip, port);
}
