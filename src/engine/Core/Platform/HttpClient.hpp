#pragma once

#include <cstddef>
#include <string>

// A blocking HTTP client: the game's score report asks its server two questions with it, and sends the
// game's replay after it. The desktop uses curl; tests use the same client against small servers of
// their own on loopback.
//
// Get and Post block the calling thread until the reply has arrived or the request has failed. It never
// throws for a network fault: a failure comes back as Ok == false with a short reason for logs (never shown
// to the player). A failure is any of: no connection within the connect time-out, no complete reply within
// the total time-out, a reply status of 400 or above, a body larger than MaxBodyBytes, a URL the client
// cannot use. Redirects are not followed.
struct THttpReply {
    bool Ok = false;
    // The HTTP status; 0 when no reply arrived.
    int Status = 0;
    // The reply body as it arrived, byte for byte (no character-set conversion); empty on failure.
    std::string Body;
    std::string Error;
};

struct THttpTimeouts {
    // Seconds to establish the connection.
    double Connect = 5.0;
    // Seconds for the whole request, connection included. A server that accepts and never answers
    // makes Get fail after this long.
    double Total = 10.0;
};

class IHttpClient {
public:
    // Larger replies are failures: nothing the game asks for is more than a few bytes long.
    static constexpr std::size_t MaxBodyBytes = 1 << 20;

    virtual ~IHttpClient() = default;
    // GET of an absolute http:// or https:// URL, already percent-encoded where needed.
    [[nodiscard]] virtual THttpReply Get(const std::string& url) = 0;
    // POST of body (sent as it is, with the given Content-Type) to such a URL; the reply as for Get. A
    // client that cannot send bodies fails every Post.
    [[nodiscard]] virtual THttpReply Post(const std::string& url, const std::string& body,
                                          const std::string& contentType) {
        (void)url, (void)body, (void)contentType;
        THttpReply reply;
        reply.Error = "this HTTP client cannot POST";
        return reply;
    }
};
