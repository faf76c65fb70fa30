/*
 * Keeps tokens, scores and replays in one SQLite file. The constructor creates the tables, adds
 * columns that older databases lack, and only then creates the indexes that use those columns.
 * Each public method holds m_mutex for its whole run so work on the shared connection never
 * interleaves. The two that check and then write, StoreWithToken and AttachReplay, run inside
 * BEGIN IMMEDIATE and roll back on any exception. A score's report_token links it to the token
 * that stored it and to the replay uploaded under that token, and its verification text decides
 * which rows the verified filter shows.
 */
#include "TSqliteScoreStore.hpp"

#include <sqlite3.h>

namespace {

// scores_by_rank matches TopScores' "ORDER BY score DESC, id". replays is keyed by score_id, so a
// score has at most one replay.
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
CREATE TABLE IF NOT EXISTS replays (
    score_id INTEGER PRIMARY KEY REFERENCES scores (id),
    stage INTEGER NOT NULL,
    bytes BLOB NOT NULL
);
)sql";

// Databases made before replays: scores learn the report's token and their verification. Run after
// Schema, whether the columns were just made or not.
constexpr const char* VerificationColumns[][2] = {
    {"report_token", "ALTER TABLE scores ADD COLUMN report_token TEXT"},
    {"verification", "ALTER TABLE scores ADD COLUMN verification TEXT NOT NULL DEFAULT 'unverified'"},
};
// The unique index ties each token to at most one score; SQLite lets any number of NULLs coexist
// in a unique index, so rows without a token still fit. verified_by_rank serves the filtered
// ranking.
constexpr const char* VerificationIndexes = R"sql(
CREATE UNIQUE INDEX IF NOT EXISTS scores_by_token ON scores (report_token);
CREATE INDEX IF NOT EXISTS verified_by_rank ON scores (verification, score DESC, id);
)sql";

// Returns one of two fixed strings, so the query text built from it never contains request data.
const char* FilterClause(TScoreFilter filter) {
    return filter == TScoreFilter::VerifiedOnly ? " WHERE verification = 'verified'" : "";
}

// A prepared statement that finalises itself; binds are 1-based as in SQLite.
class TStatement {
public:
    TStatement(sqlite3* db, const char* sql) : m_db(db) {
        // Every SQLite failure in this class is thrown as TStoreError, which the service turns
        // into 503.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw TStoreError(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
    }
    // Finalising in the destructor releases the statement on every return and throw.
    ~TStatement() { sqlite3_finalize(m_stmt); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    TStatement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, and the explicit length keeps embedded NUL
        // bytes.
        Check(sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    TStatement& Bind(int index, int64_t value) {
        Check(sqlite3_bind_int64(m_stmt, index, value));
        return *this;
    }
    // true while a row is ready; false when done.
    bool Step() {
        // Any other result, such as a lock still busy after the time-out or a constraint
        // violation, throws.
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw TStoreError(std::string("sqlite step: ") + sqlite3_errmsg(m_db));
    }
    int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    TStatement& BindBlob(int index, const std::string& bytes) {
        Check(sqlite3_bind_blob64(m_stmt, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
        return *this;
    }
    // SQLite returns a null pointer for a zero-length blob, which becomes an empty string here.
    // Text treats a NULL column the same way.
    std::string Blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)))
                     : std::string();
    }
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
    // sqlite3_open_v2 can hand back a handle even when it fails; m_db stays null only when memory
    // ran out. The handle is closed in both cases.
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
        // The columns are added after Schema creates the table and before VerificationIndexes,
        // which refers to them.
        AddMissingColumns();
        Exec(VerificationIndexes);
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

TSqliteScoreStore::~TSqliteScoreStore() {
    sqlite3_close(m_db);
}

// sqlite3_exec runs every statement in the text, which Schema needs; the error text it allocates
// is freed before throwing.
void TSqliteScoreStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw TStoreError("sqlite: " + message);
    }
}

void TSqliteScoreStore::AddMissingColumns() {
    for (const auto& [column, alter] : VerificationColumns) {
        TStatement has(m_db, "SELECT COUNT(*) FROM pragma_table_info('scores') WHERE name = ?1");
        has.Bind(1, std::string(column)).Step();
        if (has.Int(0) == 0)
            Exec(alter);
    }
}

void TSqliteScoreStore::IssueToken(const std::string& token, int64_t expiresAt) {
    std::lock_guard lock(m_mutex);
    TStatement insert(m_db, "INSERT INTO tokens (token, expires_at, used) VALUES (?1, ?2, 0)");
    // A duplicate token breaks the PRIMARY KEY, and Step throws.
    insert.Bind(1, token).Bind(2, expiresAt).Step();
}

bool TSqliteScoreStore::StoreWithToken(const std::string& token, int64_t now, const TStoredScore& score) {
    std::lock_guard lock(m_mutex);
    // IMMEDIATE takes the write lock at once, so no other writer can come between spending the
    // token and inserting the score.
    Exec("BEGIN IMMEDIATE");
    try {
        TStatement use(m_db, "UPDATE tokens SET used = 1 WHERE token = ?1 AND used = 0 AND expires_at > ?2");
        use.Bind(1, token).Bind(2, now).Step();
        // The UPDATE changes one row only for an unused, unexpired token. A token with expires_at
        // 1000 checked at now 1000 is already expired.
        const bool fresh = sqlite3_changes(m_db) == 1;
        if (fresh) {
            TStatement insert(m_db,
                              "INSERT INTO scores (name, score, text, created_at, report_token) "
                              "VALUES (?1, ?2, ?3, ?4, ?5)");
            insert.Bind(1, score.Name).Bind(2, score.Score).Bind(3, score.Text).Bind(4, score.Time);
            insert.Bind(5, token).Step();
        }
        Exec("COMMIT");
        return fresh;
    } catch (...) {
        // The rollback's own result is ignored; the original exception is what the caller sees.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool TSqliteScoreStore::SpendToken(const std::string& token, int64_t now) {
    std::lock_guard lock(m_mutex);
    // A single UPDATE needs no transaction to check and spend the token together.
    TStatement use(m_db, "UPDATE tokens SET used = 1 WHERE token = ?1 AND used = 0 AND expires_at > ?2");
    use.Bind(1, token).Bind(2, now).Step();
    return sqlite3_changes(m_db) == 1;
}

std::vector<TStoredScore> TSqliteScoreStore::TopScores(int64_t offset, int count, TScoreFilter filter) {
    std::lock_guard lock(m_mutex);
    const std::string sql =
        std::string("SELECT name, score, text, created_at, id, verification FROM scores") +
        FilterClause(filter) + " ORDER BY score DESC, id LIMIT ?1 OFFSET ?2";
    TStatement select(m_db, sql.c_str());
    // Page 2 of 100 rows binds count 100 and offset 100. An unknown verification text is read as
    // Unverified.
    select.Bind(1, static_cast<int64_t>(count)).Bind(2, offset);
    std::vector<TStoredScore> rows;
    while (select.Step()) {
        rows.push_back({select.Text(0), select.Int(1), select.Text(2), select.Int(3), select.Int(4),
                        VerificationFromName(select.Text(5)).value_or(TVerification::Unverified)});
    }
    return rows;
}

int64_t TSqliteScoreStore::ScoreCount(TScoreFilter filter) {
    std::lock_guard lock(m_mutex);
    // Uses the same filter as TopScores, so totals agree with the listed rows.
    const std::string sql = std::string("SELECT COUNT(*) FROM scores") + FilterClause(filter);
    TStatement count(m_db, sql.c_str());
    count.Step();
    return count.Int(0);
}

std::optional<int64_t> TSqliteScoreStore::AttachReplay(const std::string& token, int64_t stage,
                                                       const std::string& bytes) {
    std::lock_guard lock(m_mutex);
    Exec("BEGIN IMMEDIATE");
    try {
        // The score must still be unverified and lack a replay. Inside the transaction, the second
        // of two uploads for one token finds nothing and gets nullopt.
        TStatement find(m_db,
                        "SELECT id FROM scores WHERE report_token = ?1 AND verification = 'unverified' "
                        "AND NOT EXISTS (SELECT 1 FROM replays WHERE score_id = scores.id)");
        std::optional<int64_t> id;
        if (find.Bind(1, token).Step()) {
            id = find.Int(0);
            TStatement insert(m_db, "INSERT INTO replays (score_id, stage, bytes) VALUES (?1, ?2, ?3)");
            insert.Bind(1, *id).Bind(2, stage).BindBlob(3, bytes).Step();
        }
        Exec("COMMIT");
        return id;
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void TSqliteScoreStore::DropReplay(int64_t scoreId) {
    std::lock_guard lock(m_mutex);
    // The replay is deleted only while its score is still unverified, so a replay whose
    // verification has already been recorded is kept.
    TStatement drop(m_db,
                    "DELETE FROM replays WHERE score_id = ?1 AND score_id IN "
                    "(SELECT id FROM scores WHERE verification = 'unverified')");
    drop.Bind(1, scoreId).Step();
}

std::optional<TStoredReplay> TSqliteScoreStore::Replay(int64_t scoreId) {
    std::lock_guard lock(m_mutex);
    TStatement select(m_db,
                      "SELECT r.bytes, s.score, r.stage, s.verification FROM replays r "
                      "JOIN scores s ON s.id = r.score_id WHERE r.score_id = ?1");
    if (!select.Bind(1, scoreId).Step())
        return std::nullopt;
    return TStoredReplay{select.Blob(0), select.Int(1), select.Int(2),
                         VerificationFromName(select.Text(3)).value_or(TVerification::Unverified)};
}

std::vector<int64_t> TSqliteScoreStore::UnverifiedReplays(int count) {
    std::lock_guard lock(m_mutex);
    TStatement select(m_db,
                      "SELECT s.id FROM scores s JOIN replays r ON r.score_id = s.id "
                      "WHERE s.verification = 'unverified' ORDER BY s.id LIMIT ?1");
    select.Bind(1, static_cast<int64_t>(count));
    std::vector<int64_t> ids;
    while (select.Step())
        ids.push_back(select.Int(0));
    return ids;
}

void TSqliteScoreStore::SetVerification(int64_t scoreId, TVerification verification) {
    std::lock_guard lock(m_mutex);
    // An id with no row updates nothing and raises no error.
    TStatement update(m_db, "UPDATE scores SET verification = ?2 WHERE id = ?1");
    update.Bind(1, scoreId).Bind(2, std::string(VerificationName(verification))).Step();
}

void TSqliteScoreStore::ForgetExpiredTokens(int64_t now) {
    std::lock_guard lock(m_mutex);
    // "expires_at <= now" is the exact complement of SpendToken's "expires_at > now", so only
    // tokens that can no longer be spent are removed. Used tokens that have not yet expired stay.
    TStatement drop(m_db, "DELETE FROM tokens WHERE expires_at <= ?1");
    drop.Bind(1, now).Step();
}
