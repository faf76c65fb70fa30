/*
 * Serves the stream's reads from a view over the incoming bytes and gathers every write into one
 * string; the remote address is the given peer, and ports and the local address are empty.
 */
#include "TMemoryHttpStream.hpp"

#include <algorithm>
#include <cstring>

ssize_t TMemoryHttpStream::read(char* ptr, size_t size) {
    const std::size_t count = std::min(size, m_incoming.size());
    std::memcpy(ptr, m_incoming.data(), count);
    // Consumed bytes leave the view, so once it is empty read returns 0 and the stream stops being
    // readable.
    m_incoming.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t TMemoryHttpStream::write(const char* ptr, size_t size) {
    m_written.append(ptr, size);
    return static_cast<ssize_t>(size);
}

void TMemoryHttpStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = m_peer;
    port = 0;
}

void TMemoryHttpStream::get_local_ip_and_port(std::string& ip, int& port) const {
    ip.clear();
    port = 0;
}
