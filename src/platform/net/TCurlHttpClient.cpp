#include "platform/net/TCurlHttpClient.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct TEasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// curl's global set-up is not thread-safe; do it once before the first handle.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TBodySink {
    std::string Body;
    bool Overflow = false;
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<TBodySink*>(user);
    const size_t bytes = size * count;
    if (sink->Body.size() + bytes > IHttpClient::MaxBodyBytes) {
        sink->Overflow = true;
        // Returning less than was handed over makes curl abort the transfer.
        return 0;
    }
    sink->Body.append(data, bytes);
    return bytes;
}

long Milliseconds(double seconds) { return seconds <= 0 ? 0 : static_cast<long>(seconds * 1000.0 + 0.5); }

}  // namespace

TCurlHttpClient::TCurlHttpClient(THttpTimeouts timeouts) : m_timeouts(timeouts) { InitCurlOnce(); }

THttpReply TCurlHttpClient::Get(const std::string& url) {
    THttpReply reply;
    std::unique_ptr<CURL, TEasyDeleter> curl(curl_easy_init());
    if (!curl) {
        reply.Error = "curl_easy_init failed";
        return reply;
    }
    std::unique_ptr<curl_slist, TListDeleter> headers(curl_slist_append(nullptr, "Accept: text/html, */*"));
    TBodySink sink;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Time-outs must not rely on signals: the game and the tests run other threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(m_timeouts.Connect));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(m_timeouts.Total));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Zarnix");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    const CURLcode result = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    reply.Status = static_cast<int>(status);
    if (sink.Overflow) {
        reply.Error = "reply body too large";
    } else if (result != CURLE_OK) {
        reply.Error = curl_easy_strerror(result);
    } else if (status >= 400) {
        reply.Error = "HTTP status " + std::to_string(status);
    } else {
        reply.Ok = true;
        reply.Body = std::move(sink.Body);
    }
    return reply;
}
