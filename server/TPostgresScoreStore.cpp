/*
 * Keeps scores, one-use tokens and replays in PostgreSQL through a fixed pool of libpq
 * connections. Each public method borrows a connection with a TLease for its whole run, sends its
 * statements through Run, which throws TStoreError on any unexpected status, and the lease hands
 * the connection back when it ends. The constructor opens every connection and makes the schema
 * before any lease can be taken; the destructor closes them all, so no lease may outlive the
 * store. Token use and replay attachment each rest on one SQL statement, so two racing callers
 * cannot both succeed.
 */
#include "TPostgresScoreStore.hpp"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Every statement is a no-op when its object already exists, so the whole script runs at every
// start. The unique index on report_token still allows many rows whose token is NULL.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS tokens (
    token TEXT PRIMARY KEY,
    expires_at BIGINT NOT NULL,
    used BOOLEAN NOT NULL DEFAULT FALSE
);
CREATE TABLE IF NOT EXISTS scores (
    id BIGSERIAL PRIMARY KEY,
    name TEXT NOT NULL,
    score BIGINT NOT NULL,
    text TEXT NOT NULL,
    created_at BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, id);
ALTER TABLE scores ADD COLUMN IF NOT EXISTS report_token TEXT;
ALTER TABLE scores ADD COLUMN IF NOT EXISTS verification TEXT NOT NULL DEFAULT 'unverified';
CREATE UNIQUE INDEX IF NOT EXISTS scores_by_token ON scores (report_token);
CREATE INDEX IF NOT EXISTS verified_by_rank ON scores (verification, score DESC, id);
CREATE TABLE IF NOT EXISTS replays (
    score_id BIGINT PRIMARY KEY REFERENCES scores (id),
    stage BIGINT NOT NULL,
    bytes BYTEA NOT NULL
);
)sql";

// Only these two fixed strings are ever spliced into SQL; everything else goes as a parameter.
const char* FilterClause(TScoreFilter filter) {
    return filter == TScoreFilter::VerifiedOnly ? " WHERE verification = 'verified'" : "";
}

// A name the store does not know reads as Unverified.
TVerification VerificationOf(const char* name) {
    return VerificationFromName(name).value_or(TVerification::Unverified);
}

// Lets TResult free the libpq result on every path, including when Run or a caller throws.
struct TResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using TResult = std::unique_ptr<PGresult, TResultDeleter>;

// Runs one statement with text parameters (the parameter numbered binaryParam, when given, goes as bytes
// and the result comes back in binary); throws unless it ended as expected.
TResult Run(PGconn* conn, const char* sql, const std::vector<std::string>& params = {},
            ExecStatusType expected = PGRES_COMMAND_OK, int binaryParam = 0, bool binaryResult = false) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const std::string& p : params) {
        values.push_back(p.c_str());
        lengths.push_back(static_cast<int>(p.size()));
        // values.size() is taken after the push, so parameters count from 1 and binaryParam 0
        // marks none; AttachReplay passes 3 to send its bytes, the third parameter, in binary.
        formats.push_back(static_cast<int>(values.size()) == binaryParam ? 1 : 0);
    }
    // The lengths matter only for the binary parameter, whose bytes may contain zeros.
    TResult result(PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                lengths.data(), formats.data(), binaryResult ? 1 : 0));
    // A null result means libpq could not produce one at all; both cases report the connection's
    // last error.
    if (!result || PQresultStatus(result.get()) != expected)
        throw TStoreError(std::string("postgresql: ") + PQerrorMessage(conn));
    return result;
}

}  // namespace

// One borrowed connection, handed back on destruction; reconnected first if it broke.
class TPostgresScoreStore::TLease {
public:
    explicit TLease(TPostgresScoreStore& store) : m_store(store) {
        std::unique_lock lock(store.m_mutex);
        // Blocks until another thread hands a connection back; the pool never grows.
        store.m_returned.wait(lock, [&] { return !store.m_idle.empty(); });
        m_conn = store.m_idle.back();
        store.m_idle.pop_back();
        lock.unlock();
        // The reset runs outside the lock, so other threads keep borrowing and returning while
        // this one reconnects.
        if (PQstatus(m_conn) != CONNECTION_OK)
            PQreset(m_conn);
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const std::string error = PQerrorMessage(m_conn);
            // The broken connection goes back to the idle list, so the pool keeps its size and the
            // next lease tries the reset again.
            Return();
            throw TStoreError("postgresql reconnect: " + error);
        }
    }
    ~TLease() {
        if (m_conn)
            Return();
    }
    TLease(const TLease&) = delete;
    TLease& operator=(const TLease&) = delete;
    PGconn* Get() const { return m_conn; }

private:
    // Clearing m_conn keeps the destructor from pushing the connection a second time.
    void Return() {
        {
            std::lock_guard lock(m_store.m_mutex);
            m_store.m_idle.push_back(m_conn);
        }
        m_conn = nullptr;
        // Notified after the lock is released, so the woken waiter can take the mutex at once.
        m_store.m_returned.notify_one();
    }
    TPostgresScoreStore& m_store;
    PGconn* m_conn = nullptr;
};

TPostgresScoreStore::TPostgresScoreStore(const std::string& conninfo, int connections) {
    try {
        // A count of zero or less still opens one connection.
        for (int i = 0; i < std::max(1, connections); ++i) {
            PGconn* conn = PQconnectdb(conninfo.c_str());
            // Stored before its status is checked, so the catch below also finishes a connection
            // that failed to open.
            m_all.push_back(conn);
            if (PQstatus(conn) != CONNECTION_OK)
                throw TStoreError(std::string("cannot connect to PostgreSQL: ") + PQerrorMessage(conn));
            // "Already exists, skipping" notices are not news on every start.
            PQsetNoticeProcessor(
                conn, [](void*, const char*) {}, nullptr);
        }
        // Several statements in one go: no parameters, so the simple protocol.
        TResult made(PQexec(m_all.front(), Schema));
        if (!made || PQresultStatus(made.get()) != PGRES_COMMAND_OK)
            throw TStoreError(std::string("postgresql schema: ") + PQerrorMessage(m_all.front()));
    } catch (...) {
        // Every connection opened so far is closed before the error goes on to the caller.
        for (PGconn* conn : m_all)
            PQfinish(conn);
        throw;
    }
    // Connections become borrowable only once all of them are open and the schema exists.
    m_idle = m_all;
}

TPostgresScoreStore::~TPostgresScoreStore() {
    for (PGconn* conn : m_all)
        PQfinish(conn);
}

void TPostgresScoreStore::IssueToken(const std::string& token, int64_t expiresAt) {
    TLease conn(*this);
    Run(conn.Get(), "INSERT INTO tokens (token, expires_at, used) VALUES ($1, $2, FALSE)",
        {token, std::to_string(expiresAt)});
}

bool TPostgresScoreStore::StoreWithToken(const std::string& token, int64_t now, const TStoredScore& score) {
    TLease lease(*this);
    PGconn* conn = lease.Get();
    // A failing BEGIN throws before the try, when no transaction is open to roll back.
    Run(conn, "BEGIN");
    try {
        // The row lock taken by this UPDATE makes a racing transaction wait and then find the token used.
        TResult use =
            Run(conn, "UPDATE tokens SET used = TRUE WHERE token = $1 AND NOT used AND expires_at > $2",
                {token, std::to_string(now)});
        // PQcmdTuples gives the affected row count as text; token is the primary key, so it is "0"
        // or "1".
        const bool fresh = std::string(PQcmdTuples(use.get())) == "1";
        if (fresh) {
            Run(conn,
                "INSERT INTO scores (name, score, text, created_at, report_token) VALUES ($1, $2, $3, $4, "
                "$5)",
                {score.Name, std::to_string(score.Score), score.Text, std::to_string(score.Time), token});
        }
        // An unused, expired or unknown token changed nothing, yet the transaction is still
        // committed and false returned.
        Run(conn, "COMMIT");
        return fresh;
    } catch (...) {
        // The rollback's own result is ignored so that the original exception is the one rethrown.
        TResult rollback(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

bool TPostgresScoreStore::SpendToken(const std::string& token, int64_t now) {
    TLease conn(*this);
    TResult use =
        Run(conn.Get(), "UPDATE tokens SET used = TRUE WHERE token = $1 AND NOT used AND expires_at > $2",
            {token, std::to_string(now)});
    // Same rule as StoreWithToken, without storing a score: true only for the call that marks an
    // unused, unexpired token.
    return std::string(PQcmdTuples(use.get())) == "1";
}

std::vector<TStoredScore> TPostgresScoreStore::TopScores(int64_t offset, int count, TScoreFilter filter) {
    TLease conn(*this);
    const std::string sql =
        std::string("SELECT name, score, text, created_at, id, verification FROM scores") +
        FilterClause(filter) + " ORDER BY score DESC, id LIMIT $1 OFFSET $2";
    TResult rows =
        Run(conn.Get(), sql.c_str(), {std::to_string(count), std::to_string(offset)}, PGRES_TUPLES_OK);
    std::vector<TStoredScore> scores;
    for (int i = 0; i < PQntuples(rows.get()); ++i) {
        PGresult* r = rows.get();
        // The column order of the SELECT must match the order of the braces here.
        scores.push_back({PQgetvalue(r, i, 0), std::stoll(PQgetvalue(r, i, 1)), PQgetvalue(r, i, 2),
                          std::stoll(PQgetvalue(r, i, 3)), std::stoll(PQgetvalue(r, i, 4)),
                          VerificationOf(PQgetvalue(r, i, 5))});
    }
    return scores;
}

int64_t TPostgresScoreStore::ScoreCount(TScoreFilter filter) {
    TLease conn(*this);
    const std::string sql = std::string("SELECT COUNT(*) FROM scores") + FilterClause(filter);
    TResult rows = Run(conn.Get(), sql.c_str(), {}, PGRES_TUPLES_OK);
    // COUNT(*) always yields exactly one row, even for an empty table.
    return std::stoll(PQgetvalue(rows.get(), 0, 0));
}

std::optional<int64_t> TPostgresScoreStore::AttachReplay(const std::string& token, int64_t stage,
                                                         const std::string& bytes) {
    TLease lease(*this);
    // One statement: the primary key on replays.score_id lets only one of two racing uploads in, and
    // the loser's conflict inserts nothing.
    TResult rows =
        Run(lease.Get(),
            "INSERT INTO replays (score_id, stage, bytes) "
            "SELECT id, $2, $3 FROM scores WHERE report_token = $1 AND verification = 'unverified' "
            "ON CONFLICT (score_id) DO NOTHING RETURNING score_id",
            {token, std::to_string(stage), bytes}, PGRES_TUPLES_OK, 3);
    // No row comes back when the token names no score, when the score is no longer unverified, or
    // when a replay is already attached.
    if (PQntuples(rows.get()) != 1)
        return std::nullopt;
    return std::stoll(PQgetvalue(rows.get(), 0, 0));
}

void TPostgresScoreStore::DropReplay(int64_t scoreId) {
    TLease conn(*this);
    // Once a score has been judged, its replay stays.
    Run(conn.Get(),
        "DELETE FROM replays WHERE score_id = $1 AND score_id IN "
        "(SELECT id FROM scores WHERE verification = 'unverified')",
        {std::to_string(scoreId)});
}

std::optional<TStoredReplay> TPostgresScoreStore::Replay(int64_t scoreId) {
    TLease conn(*this);
    // Text results but for the bytes: each column is read as text except bytes, so the query casts the
    // numbers and the verification to text and asks for binary results only for the one bytea column.
    TResult rows = Run(conn.Get(),
                       "SELECT r.bytes, s.score::text, r.stage::text, s.verification FROM replays r "
                       "JOIN scores s ON s.id = r.score_id WHERE r.score_id = $1",
                       {std::to_string(scoreId)}, PGRES_TUPLES_OK, 0, true);
    if (PQntuples(rows.get()) != 1)
        return std::nullopt;
    PGresult* r = rows.get();
    const auto text = [r](int column) {
        // The length is taken from libpq rather than from a zero terminator, since the bytea value
        // may hold zero bytes.
        return std::string(PQgetvalue(r, 0, column), static_cast<std::size_t>(PQgetlength(r, 0, column)));
    };
    return TStoredReplay{text(0), std::stoll(text(1)), std::stoll(text(2)), VerificationOf(text(3).c_str())};
}

std::vector<int64_t> TPostgresScoreStore::UnverifiedReplays(int count) {
    TLease conn(*this);
    // Oldest scores first, at most count of them, and only those that have a replay.
    TResult rows = Run(conn.Get(),
                       "SELECT s.id FROM scores s JOIN replays r ON r.score_id = s.id "
                       "WHERE s.verification = 'unverified' ORDER BY s.id LIMIT $1",
                       {std::to_string(count)}, PGRES_TUPLES_OK);
    std::vector<int64_t> ids;
    for (int i = 0; i < PQntuples(rows.get()); ++i)
        ids.push_back(std::stoll(PQgetvalue(rows.get(), i, 0)));
    return ids;
}

void TPostgresScoreStore::SetVerification(int64_t scoreId, TVerification verification) {
    TLease conn(*this);
    // The verdict is stored by its name, which VerificationOf reads back.
    Run(conn.Get(), "UPDATE scores SET verification = $2 WHERE id = $1",
        {std::to_string(scoreId), VerificationName(verification)});
}

void TPostgresScoreStore::ForgetExpiredTokens(int64_t now) {
    TLease conn(*this);
    // Uses <= where the token checks require expires_at > now, so at any moment a token is either
    // usable or removable, never both.
    Run(conn.Get(), "DELETE FROM tokens WHERE expires_at <= $1", {std::to_string(now)});
}
