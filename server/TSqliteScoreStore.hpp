#pragma once

#include <mutex>
#include <string>

#include "IScoreStore.hpp"

struct sqlite3;

// The default store: one SQLite file in write-ahead-log mode, so readers of the world page never wait
// for a report being written. One connection serialised by a mutex: a score server's writes are tiny
// and SQLite has a single writer anyway.
class TSqliteScoreStore final : public IScoreStore {
public:
    // Opens (creating when missing) the database file; ":memory:" for a private in-memory database.
    // Throws TStoreError when the file cannot be opened or the schema cannot be made.
    explicit TSqliteScoreStore(const std::string& path);
    ~TSqliteScoreStore() override;
    TSqliteScoreStore(const TSqliteScoreStore&) = delete;
    TSqliteScoreStore& operator=(const TSqliteScoreStore&) = delete;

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
    void Exec(const char* sql);
    void AddMissingColumns();

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};
