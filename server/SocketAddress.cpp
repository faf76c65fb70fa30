/*
 * Wraps the socket calls that read a connection's addresses, and turns an address into text for
 * the log or into the key the connection limiter counts by.
 */
#include "SocketAddress.hpp"

#include <netdb.h>
#include <netinet/in.h>

#include <cstring>

bool SocketAddressOf(int socket, sockaddr_storage& address, bool local) {
    // Cleared first, so an address the call leaves unfilled reads as family 0, which
    // NumericAddress and PeerGroupOf treat as unknown.
    address = {};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    return (local ? getsockname(socket, raw, &length) : getpeername(socket, raw, &length)) == 0;
}

void NumericAddress(const sockaddr_storage& address, std::string& text, int& port) {
    text.clear();
    port = 0;
    // getnameinfo is given the exact structure size of the address's family.
    socklen_t length = 0;
    if (address.ss_family == AF_INET)
        length = sizeof(sockaddr_in);
    else if (address.ss_family == AF_INET6)
        length = sizeof(sockaddr_in6);
    else
        return;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    text = host;
    port = std::atoi(service);
}

std::string PeerGroupOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        return std::string("4") + std::string(reinterpret_cast<const char*>(&v4.sin_addr), 4);
    }
    if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        const auto* bytes = reinterpret_cast<const char*>(&v6.sin6_addr);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr))
            return std::string("4") + std::string(bytes + 12, 4);
        return std::string("6") + std::string(bytes, 8);
    }
    return "?";
}
