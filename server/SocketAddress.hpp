#pragma once

#include <sys/socket.h>

#include <string>

// Reading the addresses of a connected socket.

// The peer's (or with local, the socket's own) address; false when the socket has none.
[[nodiscard]] bool SocketAddressOf(int socket, sockaddr_storage& address, bool local = false);

// The address as text ("192.0.2.1", "2001:db8::1") and its port; "" and 0 for an unknown family.
void NumericAddress(const sockaddr_storage& address, std::string& text, int& port);

// What one client is, for counting its connections: an IPv4 address, or an IPv6 address's /64
// network (one host commonly holds a whole /64, so single IPv6 addresses are as good as free). An
// IPv4 address that reaches an IPv6 socket as ::ffff:a.b.c.d counts as that IPv4 address.
std::string PeerGroupOf(const sockaddr_storage& address);
