#pragma once

#include <string>
#include <vector>

// A private PostgreSQL cluster for tests: initdb in a fresh temporary directory, started with pg_ctl
// on a Unix socket in that directory only (no TCP port), trust authentication, stopped and deleted
// again by the destructor. PostgreSQL refuses to run as root, so under root the cluster runs as the
// unprivileged "postgres" user (Debian's package creates it) or "nobody".
//
// The programs are looked for on PATH, then in Debian's /usr/lib/postgresql/<version>/bin.
class TThrowAwayPostgres {
public:
    TThrowAwayPostgres() = default;
    ~TThrowAwayPostgres();
    TThrowAwayPostgres(const TThrowAwayPostgres&) = delete;
    TThrowAwayPostgres& operator=(const TThrowAwayPostgres&) = delete;

    // Starts the cluster; false with Problem() set when PostgreSQL is missing or will not start.
    [[nodiscard]] bool Start();
    const std::string& Problem() const { return m_problem; }
    // true when the programs were not found at all (a reason to skip rather than fail).
    bool NotInstalled() const { return m_notInstalled; }

    // A libpq connection string for a new, empty database of the cluster.
    std::string CreateDatabase();

    // The one cluster of this test process, started on first use (or not, see Problem()).
    static TThrowAwayPostgres& Shared();

private:
    // Runs program with args (as the cluster's user when we are root); its exit status, or -1.
    int RunTool(const std::string& program, const std::vector<std::string>& args, const std::string& logFile);

    std::string m_binDir;
    std::string m_root;
    std::string m_problem;
    bool m_notInstalled = false;
    bool m_running = false;
    int m_uid = -1;
    int m_gid = -1;
    int m_databases = 0;
    std::string m_admin;
};
