#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "IScoreStore.hpp"
#include "TRateLimiter.hpp"

class IReplayQueue;

// The score server's answers to the game and to browsers, independent of HTTP plumbing: the HTTP
// layer hands it the client's address and the query's parameters of a GET of /cgi/version.pl and
// sends back what it returns.
//
//   version&prg=Zarnix            -> "OK|1.0|Zarnix|<token lifetime s>|<token>|" with a fresh token
//   hs&prg=Zarnix&inf=<symbols>   -> stores the report when valid; "OK" or "REFUSED" (the game ignores it).
//                                    A report that can be read uses its token up, refused or not.
//   prg=Zarnix&show&type=0[&page=N][&filter=all|verified] -> the world high-score page, 100 ranks per
//                                    page: verified scores only, or all with their marks. Without filter,
//                                    verified only when the server verifies replays, else all.
//
// and the replays: the game sends the replay of a reported game as the body of POST
// /replay?token=<the report's token>&stage=<stage the game ended on>, and the world page offers a
// verified score's replay as GET /replay?score=<id>.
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
    int ReplaysPerMinute = 5;
    // Larger replays are refused (the HTTP layer refuses them before reading them).
    std::size_t MaxReplayBytes = 4 * 1024 * 1024;
};

struct TServiceReply {
    int Status = 200;
    std::string ContentType = "text/plain; charset=utf-8";
    std::string Body;
    // What happened, for the request's log line ("stored", "refused:bad-name", ...).
    std::string Note;
    // Non-empty: the body is a download to be saved under this file name.
    std::string AttachmentName;
};

class TScoreService {
public:
    using TClock = std::function<int64_t()>;
    using TTokenSource = std::function<std::string()>;

    // The store must outlive the service. clock gives seconds since 1970; tokens come from the system's
    // random source unless a test hands in its own.
    TScoreService(IScoreStore& store, TServiceOptions options, TClock clock = SystemSeconds,
                  TTokenSource tokens = RandomToken);

    // Replays go to queue for verification from now on (nullptr: they are stored, not verified). Call
    // before serving; queue must outlive the service.
    void VerifyReplaysWith(IReplayQueue* queue) { m_replays = queue; }
    const TServiceOptions& Options() const { return m_options; }

    TServiceReply Handle(const std::string& address, const TQueryParams& params);
    // POST /replay: "OK" (200) when the replay is stored for the report whose token it names; 403
    // "REFUSED" for an unknown token or a report that has its replay already; 413 over MaxReplayBytes;
    // 503 when the verification queue is full (the replay is not kept, the score stays unverified and
    // the game may send it again).
    TServiceReply UploadReplay(const std::string& address, const TQueryParams& params,
                               const std::string& body);
    // GET /replay: a verified score's replay as application/octet-stream; 404 for any other score.
    TServiceReply DownloadReplay(const TQueryParams& params);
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
    TRateLimiter m_replayLimit;
    IReplayQueue* m_replays = nullptr;
    std::atomic<int64_t> m_lastTokenSweep{0};
};
