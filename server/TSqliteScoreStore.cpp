#include "TSqliteScoreStore.hpp"

#include <sqlite3.h>

namespace {

constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS tokens (
    token TEXT PRIMARY KEY,
    expires_at INTEGER NOT NULL,
    used INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    score INTEGER NOT NULL,
    text TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, id);
)sql";

// A prepared statement that finalises itself; binds are 1-based as in SQLite.
class TStatement {
public:
    TStatement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw TStoreError(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
    }
    ~TStatement() { sqlite3_finalize(m_stmt); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    TStatement& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    TStatement& Bind(int index, int64_t value) {
        Check(sqlite3_bind_int64(m_stmt, index, value));
        return *this;
    }
    // true while a row is ready; false when done.
    bool Step() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw TStoreError(std::string("sqlite step: ") + sqlite3_errmsg(m_db));
    }
    int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)))
                    : std::string();
    }

private:
    void Check(int rc) const {
        if (rc != SQLITE_OK)
            throw TStoreError(std::string("sqlite bind: ") + sqlite3_errmsg(m_db));
    }
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace

TSqliteScoreStore::TSqliteScoreStore(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        const std::string error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw TStoreError("cannot open " + path + ": " + error);
    }
    try {
        // Another process (a backup, a second look with the sqlite3 tool) may hold a lock briefly.
        sqlite3_busy_timeout(m_db, 5000);
        Exec("PRAGMA journal_mode=WAL");
        // With WAL, NORMAL loses at most the last moments on power loss, never the file's integrity.
        Exec("PRAGMA synchronous=NORMAL");
        Exec(Schema);
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

TSqliteScoreStore::~TSqliteScoreStore() {
    sqlite3_close(m_db);
}

void TSqliteScoreStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw TStoreError("sqlite: " + message);
    }
}

void TSqliteScoreStore::IssueToken(const std::string& token, int64_t expiresAt) {
    std::lock_guard lock(m_mutex);
    TStatement insert(m_db, "INSERT INTO tokens (token, expires_at, used) VALUES (?1, ?2, 0)");
    insert.Bind(1, token).Bind(2, expiresAt).Step();
}

bool TSqliteScoreStore::StoreWithToken(const std::string& token, int64_t now, const TStoredScore& score) {
    std::lock_guard lock(m_mutex);
    Exec("BEGIN IMMEDIATE");
    try {
        TStatement use(m_db, "UPDATE tokens SET used = 1 WHERE token = ?1 AND used = 0 AND expires_at > ?2");
        use.Bind(1, token).Bind(2, now).Step();
        const bool fresh = sqlite3_changes(m_db) == 1;
        if (fresh) {
            TStatement insert(m_db,
                              "INSERT INTO scores (name, score, text, created_at) VALUES (?1, ?2, ?3, ?4)");
            insert.Bind(1, score.Name).Bind(2, score.Score).Bind(3, score.Text).Bind(4, score.Time).Step();
        }
        Exec("COMMIT");
        return fresh;
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool TSqliteScoreStore::SpendToken(const std::string& token, int64_t now) {
    std::lock_guard lock(m_mutex);
    TStatement use(m_db, "UPDATE tokens SET used = 1 WHERE token = ?1 AND used = 0 AND expires_at > ?2");
    use.Bind(1, token).Bind(2, now).Step();
    return sqlite3_changes(m_db) == 1;
}

std::vector<TStoredScore> TSqliteScoreStore::TopScores(int64_t offset, int count) {
    std::lock_guard lock(m_mutex);
    TStatement select(
        m_db, "SELECT name, score, text, created_at FROM scores ORDER BY score DESC, id LIMIT ?1 OFFSET ?2");
    select.Bind(1, static_cast<int64_t>(count)).Bind(2, offset);
    std::vector<TStoredScore> rows;
    while (select.Step())
        rows.push_back({select.Text(0), select.Int(1), select.Text(2), select.Int(3)});
    return rows;
}

int64_t TSqliteScoreStore::ScoreCount() {
    std::lock_guard lock(m_mutex);
    TStatement count(m_db, "SELECT COUNT(*) FROM scores");
    count.Step();
    return count.Int(0);
}

void TSqliteScoreStore::ForgetExpiredTokens(int64_t now) {
    std::lock_guard lock(m_mutex);
    TStatement drop(m_db, "DELETE FROM tokens WHERE expires_at <= ?1");
    drop.Bind(1, now).Step();
}
