#pragma once

#include <mutex>
#include <string>

#include "IScoreStore.hpp"

struct pg_conn;

// The store for a server that outgrows one file: PostgreSQL through libpq. Several server processes
// may share one database: the token rule holds across them (a row lock on the token decides). Within
// one process a single connection is shared under a mutex and re-established after a fault.
class TPostgresScoreStore final : public IScoreStore {
public:
    // conninfo is a libpq connection string ("postgresql://user@host/db" or "host=... dbname=...").
    // Throws TStoreError when the database cannot be reached or the schema cannot be made.
    explicit TPostgresScoreStore(const std::string& conninfo);
    ~TPostgresScoreStore() override;
    TPostgresScoreStore(const TPostgresScoreStore&) = delete;
    TPostgresScoreStore& operator=(const TPostgresScoreStore&) = delete;

    void IssueToken(const std::string& token, int64_t expiresAt) override;
    [[nodiscard]] bool StoreWithToken(const std::string& token, int64_t now, const TStoredScore& score) override;
    std::vector<TStoredScore> TopScores(int64_t offset, int count) override;
    int64_t ScoreCount() override;
    void ForgetExpiredTokens(int64_t now) override;

private:
    // Reconnects when the connection was lost since the last call.
    void EnsureConnected();

    std::mutex m_mutex;
    pg_conn* m_conn = nullptr;
};
