#pragma once

#include <string>

#include "engine/Core/Platform/HttpClient.hpp"

// The desktop's HTTP client over libcurl: one easy handle per request, no shared state, so a client may
// be used from any one thread at a time. Follows no redirects, speaks only http and https, sends a
// plain user agent and accepts any content type.
class TCurlHttpClient final : public IHttpClient {
public:
    explicit TCurlHttpClient(THttpTimeouts timeouts = {});

    [[nodiscard]] THttpReply Get(const std::string& url) override;
    [[nodiscard]] THttpReply Post(const std::string& url, const std::string& body,
                                  const std::string& contentType) override;

    const THttpTimeouts& Timeouts() const { return m_timeouts; }

private:
    // A GET, or a POST of *body when body is not nullptr.
    THttpReply Perform(const std::string& url, const std::string* body, const std::string& contentType);

    THttpTimeouts m_timeouts;
};
