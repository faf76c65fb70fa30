#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// One stored score. Name and Text are UTF-8; Time is seconds since 1970 (UTC).
struct TStoredScore {
    std::string Name;
    int64_t Score = 0;
    std::string Text;
    int64_t Time = 0;
};

// A database fault (connection lost, disk full, schema unreadable). The message is for the log only.
class TStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the score server keeps its tokens and scores. Two back ends implement it: SQLite (one file,
// the default) and PostgreSQL. Every call is safe from any thread at any time, and every statement
// binds its values as parameters. Creating a store creates its schema when it is missing. Any call
// throws TStoreError when the database fails; the store stays usable for the next call.
//
// Times are passed in (seconds since 1970) rather than read from a clock, so expiry is testable.
class IScoreStore {
public:
    virtual ~IScoreStore() = default;

    // Remembers a fresh token until expiresAt (exclusive).
    virtual void IssueToken(const std::string& token, int64_t expiresAt) = 0;

    // In one transaction: if token was issued, is unused and has not expired at now, marks it used and
    // stores score; returns whether it did. Each token stores at most one score, however many threads
    // or server processes race for it.
    [[nodiscard]] virtual bool StoreWithToken(const std::string& token, int64_t now,
                                              const TStoredScore& score) = 0;

    // If token was issued, is unused and has not expired at now, marks it used without storing
    // anything; returns whether it did.
    [[nodiscard]] virtual bool SpendToken(const std::string& token, int64_t now) = 0;

    // Ranks 1 + offset .. offset + count: highest score first; equal scores in the order they arrived.
    virtual std::vector<TStoredScore> TopScores(int64_t offset, int count) = 0;
    virtual int64_t ScoreCount() = 0;

    // Drops tokens whose time is over (used or not); they can never count again anyway.
    virtual void ForgetExpiredTokens(int64_t now) = 0;
};
