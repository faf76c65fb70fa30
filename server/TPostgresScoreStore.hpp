#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "IScoreStore.hpp"

struct pg_conn;

// The store for a server that outgrows one file: PostgreSQL through libpq. Several server processes
// may share one database: the token rule holds across them (a row lock on the token decides). Within
// one process a small pool of connections serves the request threads, so commits overlap instead of
// queueing behind one another; a connection that broke is re-established when next borrowed.
class TPostgresScoreStore final : public IScoreStore {
public:
    // conninfo is a libpq connection string ("postgresql://user@host/db" or "host=... dbname=...").
    // Opens connections connections at once. Throws TStoreError when the database cannot be reached or
    // the schema cannot be made.
    explicit TPostgresScoreStore(const std::string& conninfo, int connections = 8);
    ~TPostgresScoreStore() override;
    TPostgresScoreStore(const TPostgresScoreStore&) = delete;
    TPostgresScoreStore& operator=(const TPostgresScoreStore&) = delete;

    void IssueToken(const std::string& token, int64_t expiresAt) override;
    [[nodiscard]] bool StoreWithToken(const std::string& token, int64_t now,
                                      const TStoredScore& score) override;
    [[nodiscard]] bool SpendToken(const std::string& token, int64_t now) override;
    std::vector<TStoredScore> TopScores(int64_t offset, int count,
                                        TScoreFilter filter = TScoreFilter::All) override;
    int64_t ScoreCount(TScoreFilter filter = TScoreFilter::All) override;
    [[nodiscard]] std::optional<int64_t> AttachReplay(const std::string& token, int64_t stage,
                                                      const std::string& bytes) override;
    void DropReplay(int64_t scoreId) override;
    std::optional<TStoredReplay> Replay(int64_t scoreId) override;
    std::vector<int64_t> UnverifiedReplays(int count) override;
    void SetVerification(int64_t scoreId, TVerification verification) override;
    void ForgetExpiredTokens(int64_t now) override;

private:
    class TLease;

    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<pg_conn*> m_all;
    std::vector<pg_conn*> m_idle;
};
