/*
 * Checks PeerGroupOf against pairs of addresses. In these cases an IPv4 address groups only with
 * itself, and an IPv4-mapped IPv6 address groups with its plain IPv4 form. Any other IPv6 address
 * groups with every address that shares its first 64 bits.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>

#include "SocketAddress.hpp"

namespace {

sockaddr_storage Address(const std::string& text) {
    sockaddr_storage address{};
    if (text.find(':') == std::string::npos) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(address);
        v4.sin_family = AF_INET;
        EXPECT_EQ(inet_pton(AF_INET, text.c_str(), &v4.sin_addr), 1) << text;
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
        v6.sin6_family = AF_INET6;
        EXPECT_EQ(inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr), 1) << text;
    }
    return address;
}

}  // namespace

TEST(PeerGroup, IsTheIpv4AddressOrTheIpv6Network) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"192.0.2.1", "192.0.2.1", true},
        {"192.0.2.1", "192.0.2.2", false},
        {"::ffff:192.0.2.1", "192.0.2.1", true},
        {"::ffff:192.0.2.1", "::ffff:192.0.2.2", false},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"2001:db8::", "0.0.0.0", false},
        {"::", "0.0.0.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeerGroupOf(Address(c.a)) == PeerGroupOf(Address(c.b)), c.same) << c.a << " / " << c.b;
}
