#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "OpenScoreStore.hpp"
#include "server/ThrowAwayPostgres.hpp"

// The same tests run against both stores: a SQLite file in a fresh temporary directory, and a fresh
// database in this process's throw-away PostgreSQL cluster. Without PostgreSQL the PostgreSQL runs
// skip with the reason, unless ZARNIX_REQUIRE_POSTGRES=1 (CI), where they fail.
enum class TBackend { Sqlite, Postgres };

inline std::string BackendName(const ::testing::TestParamInfo<TBackend>& info) {
    return info.param == TBackend::Sqlite ? "Sqlite" : "Postgres";
}

class BackendFixture : public ::testing::TestWithParam<TBackend> {
protected:
    void SetUp() override {
        if (GetParam() == TBackend::Sqlite) {
            m_dir = std::filesystem::temp_directory_path() /
                    ("zarnix-scores-" + std::to_string(getpid()) + "-" + std::to_string(++s_counter));
            std::filesystem::create_directories(m_dir);
            m_connection = (m_dir / "scores.db").string();
        } else {
            TThrowAwayPostgres& cluster = TThrowAwayPostgres::Shared();
            if (!cluster.Problem().empty()) {
                const char* require = std::getenv("ZARNIX_REQUIRE_POSTGRES");
                if (cluster.NotInstalled() && !(require && std::string(require) == "1"))
                    GTEST_SKIP() << cluster.Problem();
                FAIL() << cluster.Problem();
            }
            m_connection = cluster.CreateDatabase();
        }
        m_store = OpenScoreStore(m_connection);
    }
    void TearDown() override {
        m_store.reset();
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }

    // Closes and opens the store again on the same database.
    void Reopen() {
        m_store.reset();
        m_store = OpenScoreStore(m_connection);
    }

    IScoreStore& Store() { return *m_store; }
    const std::string& Connection() const { return m_connection; }

private:
    static inline int s_counter = 0;
    std::filesystem::path m_dir;
    std::string m_connection;
    std::unique_ptr<IScoreStore> m_store;
};

#define ZARNIX_BOTH_BACKENDS(fixture)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Backends, fixture, ::testing::Values(TBackend::Sqlite, TBackend::Postgres), \
                             BackendName)
