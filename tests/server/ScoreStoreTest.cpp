/*
 * Exercises the score store through its IScoreStore interface once per backend, with each test
 * getting a fresh database from BackendFixture. Tests call Reopen where data must outlive one open
 * store. Scores only enter through a token: IssueToken with an expiry time, then StoreWithToken
 * with the current time. The replay tests build on stored scores: they attach bytes by token, read
 * them back by id, and move them through verification states that the verified filter of TopScores
 * and ScoreCount must honour.
 */
#include <libpq-fe.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/StoreBackends.hpp"

namespace {

// Empty subclass so the suite has its own name when ZARNIX_BOTH_BACKENDS instantiates it below.
class ScoreStore : public BackendFixture {};

// Text stays empty so entries differ only in name, score and time.
TStoredScore Entry(const std::string& name, int64_t score, int64_t time = 1000) {
    return {name, score, "", time};
}

}  // namespace

// Of the five store attempts only t1's first and t3's succeed, which the final count of 2
// confirms; t2 fails although nothing ever used it.
TEST_P(ScoreStore, TokenStoresExactlyOneScoreBeforeItExpires) {
    Store().IssueToken("t1", 1600);
    EXPECT_FALSE(Store().StoreWithToken("unknown", 1000, Entry("A", 1)));
    EXPECT_TRUE(Store().StoreWithToken("t1", 1000, Entry("A", 5)));
    // A second use of the same token is refused even at a time still inside its life.
    EXPECT_FALSE(Store().StoreWithToken("t1", 1001, Entry("A", 5)));

    Store().IssueToken("t2", 1600);
    EXPECT_FALSE(Store().StoreWithToken("t2", 1600, Entry("B", 7)));  // expiry is exclusive
    Store().IssueToken("t3", 1600);
    EXPECT_TRUE(Store().StoreWithToken("t3", 1599, Entry("C", 9)));
    EXPECT_EQ(Store().ScoreCount(), 2);
}

// The two 900 scores tie, so arrival breaks the tie: first900 was stored before second900 and must
// rank above it.
TEST_P(ScoreStore, RanksByScoreThenArrival) {
    const std::vector<TStoredScore> arrivals = {Entry("low", 10), Entry("first900", 900), Entry("top", 5000),
                                                Entry("second900", 900), Entry("zero", 0)};
    int n = 0;
    for (const TStoredScore& s : arrivals) {
        const std::string token = "tok" + std::to_string(n++);
        // Each score needs its own token because a token stores once; expiry 2000 lies after the
        // store time 1000.
        Store().IssueToken(token, 2000);
        ASSERT_TRUE(Store().StoreWithToken(token, 1000, s));
    }
    std::vector<std::string> names;
    for (const TStoredScore& s : Store().TopScores(0, 100))
        names.push_back(s.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"top", "first900", "second900", "low", "zero"}));
    // TopScores takes an offset and a count: offset 1 skips "top" and count 2 takes the two tied
    // 900s in arrival order.
    const std::vector<TStoredScore> page = Store().TopScores(1, 2);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].Name, "first900");
    EXPECT_EQ(page[1].Name, "second900");
    // Offset 5 equals the number of rows, so the page past the end is empty rather than an error.
    EXPECT_TRUE(Store().TopScores(5, 100).empty());
}

TEST_P(ScoreStore, TextsAndNumbersComeBackUnchanged) {
    // The name holds quotes, a semicolon and markup; the text holds a two-byte UTF-8 character
    // plus percent, bar and backslash, all characters with special meaning in SQL text or
    // patterns.
    const TStoredScore odd{"<b>'x'\"; DROP", 2'000'000'000, "caf\xC3\xA9 %|\\", 1'700'000'000};
    Store().IssueToken("t", 2'000'000'000);
    ASSERT_TRUE(Store().StoreWithToken("t", 1'700'000'000, odd));
    // The values are then read through a newly opened store on the same database.
    Reopen();
    const std::vector<TStoredScore> rows = Store().TopScores(0, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, odd.Name);
    EXPECT_EQ(rows[0].Score, odd.Score);
    EXPECT_EQ(rows[0].Text, odd.Text);
    EXPECT_EQ(rows[0].Time, odd.Time);
}

// ForgetExpiredTokens(1000) runs while "old" and "used" have expiry 1000. "fresh" (5000) must
// still store afterwards, and the score stored through "used" must survive the purge, giving a
// count of 2.
TEST_P(ScoreStore, ExpiredTokensAreForgottenAndScoresKept) {
    Store().IssueToken("old", 1000);
    Store().IssueToken("used", 1000);
    ASSERT_TRUE(Store().StoreWithToken("used", 900, Entry("A", 1)));
    Store().IssueToken("fresh", 5000);
    Store().ForgetExpiredTokens(1000);
    EXPECT_TRUE(Store().StoreWithToken("fresh", 1000, Entry("B", 2)));
    EXPECT_EQ(Store().ScoreCount(), 2);
}

// Eight threads each try all 40 tokens, so every token sees eight racing attempts. Exactly one
// success per token means 40 successes and 40 rows, whatever the interleaving.
TEST_P(ScoreStore, RacingThreadsStoreOneScorePerToken) {
    constexpr int Tokens = 40;
    constexpr int Threads = 8;
    for (int t = 0; t < Tokens; ++t)
        Store().IssueToken("race" + std::to_string(t), 9999);
    // Atomic because every thread increments it concurrently.
    std::atomic<int> stored{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < Threads; ++k) {
        threads.emplace_back([&] {
            for (int t = 0; t < Tokens; ++t) {
                if (Store().StoreWithToken("race" + std::to_string(t), 100, Entry("R", t)))
                    ++stored;
            }
        });
    }
    // Joining first guarantees every attempt has finished before the counts are read.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(stored.load(), Tokens);
    EXPECT_EQ(Store().ScoreCount(), Tokens);
}

// An issued but unused token must survive a reopen, and a second reopen must keep the score it
// stored.
TEST_P(ScoreStore, SchemaSurvivesAReopen) {
    Store().IssueToken("keep", 5000);
    Reopen();
    EXPECT_TRUE(Store().StoreWithToken("keep", 100, Entry("A", 1)));
    Reopen();
    EXPECT_EQ(Store().ScoreCount(), 1);
}

// Instantiates every ScoreStore test for SQLite and PostgreSQL, named by BackendName.
ZARNIX_BOTH_BACKENDS(ScoreStore);

// Not parameterized: a file path in a missing directory and a missing PostgreSQL socket directory
// both throw TStoreError, and connect_timeout=2 bounds the wait. IsPostgresConnection accepts both
// URI and key=value forms and rejects a plain file path.
TEST(ScoreStoreOpen, UnreachableDatabasesThrow) {
    EXPECT_THROW(OpenScoreStore("/nonexistent-dir/zarnix/scores.db"), TStoreError);
    EXPECT_THROW(OpenScoreStore("host=/nonexistent-socket-dir dbname=x connect_timeout=2"), TStoreError);
    EXPECT_TRUE(IsPostgresConnection("postgresql://u@h/db"));
    EXPECT_TRUE(IsPostgresConnection("host=/tmp dbname=x"));
    EXPECT_FALSE(IsPostgresConnection("./scores.db"));
}

namespace {

// Adds raw SQL access and a one-call way to store a scored report for the replay tests.
class ReplayStore : public BackendFixture {
protected:
    // Runs sql on the store's database through a connection of its own, behind the store's back.
    void RunRawSql(const std::string& sql) {
        // Each branch opens a separate connection from the fixture's connection string, so the SQL
        // runs beside the open store. The error text is copied before the handle is freed so the
        // assertion message survives.
        if (GetParam() == TBackend::Sqlite) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(Connection().c_str(), &db), SQLITE_OK);
            char* error = nullptr;
            const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
            // sqlite3_exec leaves error null on success, hence the empty fallback.
            const std::string message = error ? error : "";
            sqlite3_free(error);
            sqlite3_close(db);
            ASSERT_EQ(rc, SQLITE_OK) << message;
        } else {
            PGconn* conn = PQconnectdb(Connection().c_str());
            PGresult* result = PQexec(conn, sql.c_str());
            // With several statements in one string, PQexec reports the last statement's result.
            const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
            const std::string message = PQerrorMessage(conn);
            PQclear(result);
            PQfinish(conn);
            ASSERT_TRUE(ok) << message;
        }
    }
    // Stores a score with its own token and returns its id.
    int64_t Stored(const std::string& token, int64_t score) {
        // Token and name are the same string, which is how the loop below finds the row; the id is
        // only reachable through TopScores.
        Store().IssueToken(token, 5000);
        EXPECT_TRUE(Store().StoreWithToken(token, 100, Entry(token, score)));
        for (const TStoredScore& row : Store().TopScores(0, 100)) {
            if (row.Name == token)
                return row.Id;
        }
        // ADD_FAILURE rather than an ASSERT macro because this helper returns a value; the test
        // continues with id 0.
        ADD_FAILURE() << token << " not stored";
        return 0;
    }
};

}  // namespace

// A report gets one replay, attached by the token that stored it, and the attach returns that
// score's id. The bytes must come back identical after a reopen.
TEST_P(ReplayStore, OneReplayPerStoredReportKeptByteForByte) {
    const int64_t id = Stored("tokA", 1200);
    // The explicit length 8 keeps the embedded NUL, and the 70000 extra bytes make a payload well
    // beyond a small buffer.
    const std::string bytes = std::string("ZRPL\0\x01\xff\x80", 8) + std::string(70000, '\x7f');
    EXPECT_FALSE(Store().AttachReplay("unknown", 3, bytes));
    EXPECT_EQ(Store().AttachReplay("tokA", 3, bytes), id);
    // A second attach through the same token is refused even with different bytes.
    EXPECT_FALSE(Store().AttachReplay("tokA", 3, "again"));
    Reopen();
    const std::optional<TStoredReplay> replay = Store().Replay(id);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->Bytes, bytes);
    EXPECT_EQ(replay->Score, 1200);
    EXPECT_EQ(replay->Stage, 3);
    // A fresh replay starts Unverified, with the score taken from the report and the stage from
    // the attach call.
    EXPECT_EQ(replay->Verification, TVerification::Unverified);
    // id + 1 names no score, so there is no replay.
    EXPECT_FALSE(Store().Replay(id + 1));
    // A token that was issued but stored nothing names no report.
    Store().IssueToken("spare", 5000);
    EXPECT_FALSE(Store().AttachReplay("spare", 1, "x"));
}

// Dropping an Unverified replay frees its token to attach again. Dropping a Verified one leaves it
// in place, and its token stays spent.
TEST_P(ReplayStore, DroppedReplayMaySendAgainButAJudgedOneStays) {
    const int64_t waiting = Stored("w", 10);
    const int64_t judged = Stored("j", 20);
    ASSERT_TRUE(Store().AttachReplay("w", 1, "first"));
    ASSERT_TRUE(Store().AttachReplay("j", 1, "judged"));
    // Both ids are listed in the order their scores were stored.
    EXPECT_EQ(Store().UnverifiedReplays(10), (std::vector<int64_t>{waiting, judged}));
    Store().SetVerification(judged, TVerification::Verified);
    EXPECT_EQ(Store().UnverifiedReplays(10), (std::vector<int64_t>{waiting}));
    Store().DropReplay(waiting);
    Store().DropReplay(judged);
    EXPECT_FALSE(Store().Replay(waiting));
    ASSERT_TRUE(Store().Replay(judged));
    // Same token with a new stage and bytes returns the same score id as before.
    EXPECT_EQ(Store().AttachReplay("w", 2, "second"), waiting);
    EXPECT_EQ(Store().Replay(waiting)->Bytes, "second");
    EXPECT_FALSE(Store().AttachReplay("j", 1, "other"));
}

// The Rejected "top" ranks first unfiltered but is absent under VerifiedOnly, which ranks mid over
// low; ScoreCount and paging honour the same filter.
TEST_P(ReplayStore, VerifiedFilterRanksOnlyVerifiedScores) {
    const int64_t low = Stored("low", 10);
    const int64_t top = Stored("top", 900);
    const int64_t mid = Stored("mid", 500);
    Store().SetVerification(low, TVerification::Verified);
    Store().SetVerification(mid, TVerification::Verified);
    Store().SetVerification(top, TVerification::Rejected);
    std::vector<std::string> names;
    for (const TStoredScore& row : Store().TopScores(0, 10, TScoreFilter::VerifiedOnly)) {
        names.push_back(row.Name);
        EXPECT_EQ(row.Verification, TVerification::Verified);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"mid", "low"}));
    EXPECT_EQ(Store().ScoreCount(TScoreFilter::VerifiedOnly), 2);
    EXPECT_EQ(Store().ScoreCount(), 3);
    const std::vector<TStoredScore> all = Store().TopScores(0, 10);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Id, top);
    EXPECT_EQ(all[0].Verification, TVerification::Rejected);
    // Offset 1 into the two verified rows leaves one.
    EXPECT_EQ(Store().TopScores(1, 10, TScoreFilter::VerifiedOnly).size(), 1u);
}

// The tables are rebuilt in the older shape, without replays, so that opening the store must bring
// them up to date. The old row must read back as Unverified, and replays must work afterwards.
TEST_P(ReplayStore, ADatabaseFromBeforeReplaysIsBroughtUpToDate) {
    // The tables as servers without replays made them, with one score in them.
    RunRawSql(
        "DROP TABLE replays; DROP TABLE scores; "
        "CREATE TABLE scores (id " +
        std::string(GetParam() == TBackend::Sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                                   : "BIGSERIAL PRIMARY KEY") +
        ", name TEXT NOT NULL, score BIGINT NOT NULL, text TEXT NOT NULL, created_at BIGINT NOT NULL); "
        "CREATE INDEX scores_by_rank ON scores (score DESC, id); "
        "INSERT INTO scores (name, score, text, created_at) VALUES ('Old', 700, '', 1000);");
    // This open is where the old schema has to be upgraded without losing the row.
    Reopen();
    const std::vector<TStoredScore> rows = Store().TopScores(0, 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "Old");
    EXPECT_EQ(rows[0].Verification, TVerification::Unverified);
    // A new score and its replay work on the upgraded schema and survive another reopen.
    const int64_t id = Stored("new", 800);
    EXPECT_EQ(Store().AttachReplay("new", 2, "bytes"), id);
    Reopen();
    EXPECT_EQ(Store().Replay(id)->Bytes, "bytes");
}

// Runs the replay tests on both backends as well.
ZARNIX_BOTH_BACKENDS(ReplayStore);
