#include "TPostgresScoreStore.hpp"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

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
)sql";

struct TResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using TResult = std::unique_ptr<PGresult, TResultDeleter>;

// Runs one statement with text parameters; throws unless it ended as expected.
TResult Run(PGconn* conn, const char* sql, const std::vector<std::string>& params = {},
            ExecStatusType expected = PGRES_COMMAND_OK) {
    std::vector<const char*> values;
    for (const std::string& p : params)
        values.push_back(p.c_str());
    TResult result(PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                nullptr, 0));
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
        store.m_returned.wait(lock, [&] { return !store.m_idle.empty(); });
        m_conn = store.m_idle.back();
        store.m_idle.pop_back();
        lock.unlock();
        if (PQstatus(m_conn) != CONNECTION_OK)
            PQreset(m_conn);
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const std::string error = PQerrorMessage(m_conn);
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
    void Return() {
        {
            std::lock_guard lock(m_store.m_mutex);
            m_store.m_idle.push_back(m_conn);
        }
        m_conn = nullptr;
        m_store.m_returned.notify_one();
    }
    TPostgresScoreStore& m_store;
    PGconn* m_conn = nullptr;
};

TPostgresScoreStore::TPostgresScoreStore(const std::string& conninfo, int connections) {
    try {
        for (int i = 0; i < std::max(1, connections); ++i) {
            PGconn* conn = PQconnectdb(conninfo.c_str());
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
        for (PGconn* conn : m_all)
            PQfinish(conn);
        throw;
    }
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
    Run(conn, "BEGIN");
    try {
        // The row lock taken by this UPDATE makes a racing transaction wait and then find the token used.
        TResult use =
            Run(conn, "UPDATE tokens SET used = TRUE WHERE token = $1 AND NOT used AND expires_at > $2",
                {token, std::to_string(now)});
        const bool fresh = std::string(PQcmdTuples(use.get())) == "1";
        if (fresh) {
            Run(conn, "INSERT INTO scores (name, score, text, created_at) VALUES ($1, $2, $3, $4)",
                {score.Name, std::to_string(score.Score), score.Text, std::to_string(score.Time)});
        }
        Run(conn, "COMMIT");
        return fresh;
    } catch (...) {
        TResult rollback(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

bool TPostgresScoreStore::SpendToken(const std::string& token, int64_t now) {
    TLease conn(*this);
    TResult use =
        Run(conn.Get(), "UPDATE tokens SET used = TRUE WHERE token = $1 AND NOT used AND expires_at > $2",
            {token, std::to_string(now)});
    return std::string(PQcmdTuples(use.get())) == "1";
}

std::vector<TStoredScore> TPostgresScoreStore::TopScores(int64_t offset, int count) {
    TLease conn(*this);
    TResult rows =
        Run(conn.Get(),
            "SELECT name, score, text, created_at FROM scores ORDER BY score DESC, id LIMIT $1 OFFSET $2",
            {std::to_string(count), std::to_string(offset)}, PGRES_TUPLES_OK);
    std::vector<TStoredScore> scores;
    for (int i = 0; i < PQntuples(rows.get()); ++i) {
        scores.push_back({PQgetvalue(rows.get(), i, 0), std::stoll(PQgetvalue(rows.get(), i, 1)),
                          PQgetvalue(rows.get(), i, 2), std::stoll(PQgetvalue(rows.get(), i, 3))});
    }
    return scores;
}

int64_t TPostgresScoreStore::ScoreCount() {
    TLease conn(*this);
    TResult rows = Run(conn.Get(), "SELECT COUNT(*) FROM scores", {}, PGRES_TUPLES_OK);
    return std::stoll(PQgetvalue(rows.get(), 0, 0));
}

void TPostgresScoreStore::ForgetExpiredTokens(int64_t now) {
    TLease conn(*this);
    Run(conn.Get(), "DELETE FROM tokens WHERE expires_at <= $1", {std::to_string(now)});
}
