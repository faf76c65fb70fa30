#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "IScoreStore.hpp"
#include "TRateLimiter.hpp"

// The score server's answers to the game and to browsers, independent of HTTP plumbing: the HTTP
// layer hands it the client's address and the query's parameters of a GET of /cgi/version.pl and
// sends back what it returns.
//
//   version&prg=Zarnix            -> "OK|1.0|Zarnix|<token lifetime s>|<token>|" with a fresh token
//   hs&prg=Zarnix&inf=<symbols>   -> stores the report when valid; "OK" or "REFUSED" (the game ignores it).
//                                    A report that can be read uses its token up, refused or not.
//   prg=Zarnix&show&type=0[&page=N] -> the world high-score page, 100 ranks per page
//
// Anything else, or a request that breaks the rules of its kind, gets 400 with no detail; too many
// requests from one address get 429; a database fault gets 503. Thread-safe.

using TQueryParams = std::multimap<std::string, std::string>;

struct TServiceOptions {
    // The one-character key the game's reports carry.
    char Key = 'Z';
    // Seconds a token stays usable.
    int64_t TokenLifetime = 600;
    // Per address and minute; 0 = no limit.
    int ReportsPerMinute = 10;
    int VersionsPerMinute = 30;
};

struct TServiceReply {
    int Status = 200;
    std::string ContentType = "text/plain; charset=utf-8";
    std::string Body;
    // What happened, for the request's log line ("stored", "refused:bad-name", ...).
    std::string Note;
};

class TScoreService {
public:
    using TClock = std::function<int64_t()>;
    using TTokenSource = std::function<std::string()>;

    // The store must outlive the service. clock gives seconds since 1970; tokens come from the system's
    // random source unless a test hands in its own.
    TScoreService(IScoreStore& store, TServiceOptions options, TClock clock = SystemSeconds,
                  TTokenSource tokens = RandomToken);

    TServiceReply Handle(const std::string& address, const TQueryParams& params);
    static TServiceReply Stylesheet();
    static TServiceReply HomePage();

    static int64_t SystemSeconds();
    // 128 bits from the kernel's random source as 32 hexadecimal digits. Throws std::runtime_error when
    // the source fails (never quietly falls back to something guessable).
    static std::string RandomToken();

private:
    TServiceReply Version(const std::string& address);
    TServiceReply Report(const std::string& address, const TQueryParams& params);
    TServiceReply Show(const TQueryParams& params);

    IScoreStore& m_store;
    TServiceOptions m_options;
    TClock m_clock;
    TTokenSource m_tokens;
    TRateLimiter m_reportLimit;
    TRateLimiter m_versionLimit;
    std::atomic<int64_t> m_lastTokenSweep{0};
};
