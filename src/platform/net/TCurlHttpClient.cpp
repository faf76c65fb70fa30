#include "platform/net/TCurlHttpClient.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <mutex>

namespace {

// libcurl, loaded when the first request is made: linked in, it and the TLS, Kerberos and LDAP
// libraries it brings would be loaded and set up at every start of the game, which sends a score
// now and then at most.
struct TCurl {
    CURLcode (*GlobalInit)(long flags) = nullptr;
    CURL* (*EasyInit)() = nullptr;
    void (*EasyCleanup)(CURL* curl) = nullptr;
    CURLcode (*EasySetopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*EasyPerform)(CURL* curl) = nullptr;
    CURLcode (*EasyGetinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    const char* (*EasyStrerror)(CURLcode code) = nullptr;
    curl_slist* (*SlistAppend)(curl_slist* list, const char* text) = nullptr;
    void (*SlistFreeAll)(curl_slist* list) = nullptr;

    // nullptr when the library or one of its functions is missing. curl's global set-up is not
    // thread-safe; it runs once here, before the first handle.
    static const TCurl* Load() {
        static std::once_flag once;
        static TCurl curl;
        static bool loaded = false;
        std::call_once(once, [] {
            // Never closed: the library stays until the process ends, as a linked one would.
            void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return;
            const auto find = [library](auto& function, const char* name) {
                function =
                    reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
                return function != nullptr;
            };
            loaded =
                find(curl.GlobalInit, "curl_global_init") && find(curl.EasyInit, "curl_easy_init") &&
                find(curl.EasyCleanup, "curl_easy_cleanup") && find(curl.EasySetopt, "curl_easy_setopt") &&
                find(curl.EasyPerform, "curl_easy_perform") && find(curl.EasyGetinfo, "curl_easy_getinfo") &&
                find(curl.EasyStrerror, "curl_easy_strerror") &&
                find(curl.SlistAppend, "curl_slist_append") &&
                find(curl.SlistFreeAll, "curl_slist_free_all") &&
                curl.GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        });
        return loaded ? &curl : nullptr;
    }
};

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

long Milliseconds(double seconds) {
    return seconds <= 0 ? 0 : static_cast<long>(seconds * 1000.0 + 0.5);
}

}  // namespace

TCurlHttpClient::TCurlHttpClient(THttpTimeouts timeouts) : m_timeouts(timeouts) {}

THttpReply TCurlHttpClient::Get(const std::string& url) {
    return Perform(url, nullptr, {});
}

THttpReply TCurlHttpClient::Post(const std::string& url, const std::string& body,
                                 const std::string& contentType) {
    return Perform(url, &body, contentType);
}

THttpReply TCurlHttpClient::Perform(const std::string& url, const std::string* body,
                                    const std::string& contentType) {
    THttpReply reply;
    const TCurl* curl = TCurl::Load();
    if (!curl) {
        reply.Error = "libcurl (libcurl.so.4) could not be loaded";
        return reply;
    }
    const auto cleanup = [curl](CURL* handle) { curl->EasyCleanup(handle); };
    std::unique_ptr<CURL, decltype(cleanup)> handle(curl->EasyInit(), cleanup);
    if (!handle) {
        reply.Error = "curl_easy_init failed";
        return reply;
    }
    const auto freeList = [curl](curl_slist* list) { curl->SlistFreeAll(list); };
    std::unique_ptr<curl_slist, decltype(freeList)> headers(
        curl->SlistAppend(nullptr, "Accept: text/html, */*"), freeList);
    const std::string contentTypeLine = "Content-Type: " + contentType;
    if (body && headers) {
        curl_slist* list = curl->SlistAppend(headers.get(), contentTypeLine.c_str());
        // No "Expect: 100-continue" round trip before the body: the server answers only once it has it.
        list = list ? curl->SlistAppend(list, "Expect:") : nullptr;
        if (!list) {
            reply.Error = "curl_slist_append failed";
            return reply;
        }
    }
    TBodySink sink;
    CURL* h = handle.get();
    curl->EasySetopt(h, CURLOPT_URL, url.c_str());
    curl->EasySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->EasySetopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Time-outs must not rely on signals: the game and the tests run other threads.
    curl->EasySetopt(h, CURLOPT_NOSIGNAL, 1L);
    curl->EasySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(m_timeouts.Connect));
    curl->EasySetopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(m_timeouts.Total));
    curl->EasySetopt(h, CURLOPT_USERAGENT, "Zarnix");
    curl->EasySetopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl->EasySetopt(h, CURLOPT_WRITEFUNCTION, CollectBody);
    curl->EasySetopt(h, CURLOPT_WRITEDATA, &sink);
    if (body) {
        curl->EasySetopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl->EasySetopt(h, CURLOPT_POSTFIELDS, body->data());
    }

    const CURLcode result = curl->EasyPerform(h);
    long status = 0;
    curl->EasyGetinfo(h, CURLINFO_RESPONSE_CODE, &status);
    reply.Status = static_cast<int>(status);
    if (sink.Overflow) {
        reply.Error = "reply body too large";
    } else if (result != CURLE_OK) {
        reply.Error = curl->EasyStrerror(result);
    } else if (status >= 400) {
        reply.Error = "HTTP status " + std::to_string(status);
    } else {
        reply.Ok = true;
        reply.Body = std::move(sink.Body);
    }
    return reply;
}
