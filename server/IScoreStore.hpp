#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Verification.hpp"

// One stored score. Name and Text are UTF-8; Time is seconds since 1970 (UTC). Id and Verification are
// the store's (ignored when storing).
struct TStoredScore {
    std::string Name;
    int64_t Score = 0;
    std::string Text;
    int64_t Time = 0;
    int64_t Id = 0;
    TVerification Verification = TVerification::Unverified;
};

// A score's uploaded replay and what the verifier must find in it: the reported score and the stage the
// game says it ended on.
struct TStoredReplay {
    std::string Bytes;
    int64_t Score = 0;
    int64_t Stage = 0;
    TVerification Verification = TVerification::Unverified;
};

// Which scores a ranking holds.
enum class TScoreFilter { All, VerifiedOnly };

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
    // stores score (unverified, remembering the token as the report's identity for its replay); returns
    // whether it did. Each token stores at most one score, however many threads or server processes
    // race for it.
    [[nodiscard]] virtual bool StoreWithToken(const std::string& token, int64_t now,
                                              const TStoredScore& score) = 0;

    // If token was issued, is unused and has not expired at now, marks it used without storing
    // anything; returns whether it did.
    [[nodiscard]] virtual bool SpendToken(const std::string& token, int64_t now) = 0;

    // Ranks 1 + offset .. offset + count among the scores filter keeps: highest score first; equal
    // scores in the order they arrived.
    virtual std::vector<TStoredScore> TopScores(int64_t offset, int count,
                                                TScoreFilter filter = TScoreFilter::All) = 0;
    virtual int64_t ScoreCount(TScoreFilter filter = TScoreFilter::All) = 0;

    // In one transaction: when the score stored with token is unverified and has no replay yet, keeps
    // bytes as its replay with the stage the game reported; returns the score's id, or nullopt when
    // there is no such score (unknown token, a replay already there, the score already judged).
    [[nodiscard]] virtual std::optional<int64_t> AttachReplay(const std::string& token, int64_t stage,
                                                              const std::string& bytes) = 0;
    // Forgets the score's replay while the score is unverified (an upload that could not be queued),
    // so that the game may send it again.
    virtual void DropReplay(int64_t scoreId) = 0;
    // The score's replay; nullopt when it has none.
    virtual std::optional<TStoredReplay> Replay(int64_t scoreId) = 0;
    // Ids of unverified scores that have a replay, oldest first, at most count (verification to resume
    // after a restart).
    virtual std::vector<int64_t> UnverifiedReplays(int count) = 0;
    virtual void SetVerification(int64_t scoreId, TVerification verification) = 0;

    // Drops tokens whose time is over (used or not); they can never count again anyway.
    virtual void ForgetExpiredTokens(int64_t now) = 0;
};
