#include <atomic>
#include <thread>
#include <vector>

#include "server/StoreBackends.hpp"

namespace {

class ScoreStore : public BackendFixture {};

TStoredScore Entry(const std::string& name, int64_t score, int64_t time = 1000) {
    return {name, score, "", time};
}

}  // namespace

TEST_P(ScoreStore, TokenStoresExactlyOneScoreBeforeItExpires) {
    Store().IssueToken("t1", 1600);
    EXPECT_FALSE(Store().StoreWithToken("unknown", 1000, Entry("A", 1)));
    EXPECT_TRUE(Store().StoreWithToken("t1", 1000, Entry("A", 5)));
    EXPECT_FALSE(Store().StoreWithToken("t1", 1001, Entry("A", 5)));

    Store().IssueToken("t2", 1600);
    EXPECT_FALSE(Store().StoreWithToken("t2", 1600, Entry("B", 7)));  // expiry is exclusive
    Store().IssueToken("t3", 1600);
    EXPECT_TRUE(Store().StoreWithToken("t3", 1599, Entry("C", 9)));
    EXPECT_EQ(Store().ScoreCount(), 2);
}

TEST_P(ScoreStore, RanksByScoreThenArrival) {
    const std::vector<TStoredScore> arrivals = {Entry("low", 10), Entry("first900", 900), Entry("top", 5000),
                                                Entry("second900", 900), Entry("zero", 0)};
    int n = 0;
    for (const TStoredScore& s : arrivals) {
        const std::string token = "tok" + std::to_string(n++);
        Store().IssueToken(token, 2000);
        ASSERT_TRUE(Store().StoreWithToken(token, 1000, s));
    }
    std::vector<std::string> names;
    for (const TStoredScore& s : Store().TopScores(0, 100))
        names.push_back(s.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"top", "first900", "second900", "low", "zero"}));
    const std::vector<TStoredScore> page = Store().TopScores(1, 2);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].Name, "first900");
    EXPECT_EQ(page[1].Name, "second900");
    EXPECT_TRUE(Store().TopScores(5, 100).empty());
}

TEST_P(ScoreStore, TextsAndNumbersComeBackUnchanged) {
    const TStoredScore odd{"<b>'x'\"; DROP", 2'000'000'000, "caf\xC3\xA9 %|\\", 1'700'000'000};
    Store().IssueToken("t", 2'000'000'000);
    ASSERT_TRUE(Store().StoreWithToken("t", 1'700'000'000, odd));
    Reopen();
    const std::vector<TStoredScore> rows = Store().TopScores(0, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, odd.Name);
    EXPECT_EQ(rows[0].Score, odd.Score);
    EXPECT_EQ(rows[0].Text, odd.Text);
    EXPECT_EQ(rows[0].Time, odd.Time);
}

TEST_P(ScoreStore, ExpiredTokensAreForgottenAndScoresKept) {
    Store().IssueToken("old", 1000);
    Store().IssueToken("used", 1000);
    ASSERT_TRUE(Store().StoreWithToken("used", 900, Entry("A", 1)));
    Store().IssueToken("fresh", 5000);
    Store().ForgetExpiredTokens(1000);
    EXPECT_TRUE(Store().StoreWithToken("fresh", 1000, Entry("B", 2)));
    EXPECT_EQ(Store().ScoreCount(), 2);
}

TEST_P(ScoreStore, RacingThreadsStoreOneScorePerToken) {
    constexpr int Tokens = 40;
    constexpr int Threads = 8;
    for (int t = 0; t < Tokens; ++t)
        Store().IssueToken("race" + std::to_string(t), 9999);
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
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(stored.load(), Tokens);
    EXPECT_EQ(Store().ScoreCount(), Tokens);
}

TEST_P(ScoreStore, SchemaSurvivesAReopen) {
    Store().IssueToken("keep", 5000);
    Reopen();
    EXPECT_TRUE(Store().StoreWithToken("keep", 100, Entry("A", 1)));
    Reopen();
    EXPECT_EQ(Store().ScoreCount(), 1);
}

ZARNIX_BOTH_BACKENDS(ScoreStore);

TEST(ScoreStoreOpen, UnreachableDatabasesThrow) {
    EXPECT_THROW(OpenScoreStore("/nonexistent-dir/zarnix/scores.db"), TStoreError);
    EXPECT_THROW(OpenScoreStore("host=/nonexistent-socket-dir dbname=x connect_timeout=2"), TStoreError);
    EXPECT_TRUE(IsPostgresConnection("postgresql://u@h/db"));
    EXPECT_TRUE(IsPostgresConnection("host=/tmp dbname=x"));
    EXPECT_FALSE(IsPostgresConnection("./scores.db"));
}
