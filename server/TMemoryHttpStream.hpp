#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

// cpp-httplib's Stream over bytes in memory: the requests of one connection in, the answers out. Lets
// the server's whole request path run without a socket (the fuzz target).
class TMemoryHttpStream final : public httplib::Stream {
public:
    // incoming must outlive the stream.
    TMemoryHttpStream(std::string_view incoming, std::string peer)
        : m_incoming(incoming), m_peer(std::move(peer)) {}

    bool HasUnread() const { return !m_incoming.empty(); }
    const std::string& Written() const { return m_written; }

    bool is_readable() const override { return HasUnread(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view m_incoming;
    std::string m_peer;
    std::string m_written;
};
