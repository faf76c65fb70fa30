/*
 * Builds the test PostgreSQL cluster. Start locates initdb and pg_ctl, makes a temporary root,
 * then initialises and starts the server on a socket there, recording a reason in m_problem at the
 * first step that fails. RunTool runs each program in a forked child, first switching to the
 * chosen unprivileged user when the process is root, and logs to a file that Start reads back into
 * the problem. Shared starts one cluster per process, CreateDatabase hands out numbered empty
 * databases, and the destructor stops the server and deletes the root.
 */
#include "server/ThrowAwayPostgres.hpp"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The directory holding initdb and pg_ctl, or empty.
std::string FindPostgresBin() {
    // PATH is searched first; a directory counts only when both programs in it are executable.
    if (const char* path = std::getenv("PATH")) {
        std::stringstream dirs(path);
        for (std::string dir; std::getline(dirs, dir, ':');) {
            if (!dir.empty() && access((dir + "/initdb").c_str(), X_OK) == 0 &&
                access((dir + "/pg_ctl").c_str(), X_OK) == 0)
                return dir;
        }
    }
    // As a fallback, each version directory is checked and the last after sorting is taken. A
    // missing /usr/lib/postgresql only sets error, and the loop then runs no times.
    std::vector<std::string> versions;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
        const std::string bin = entry.path().string() + "/bin";
        if (access((bin + "/initdb").c_str(), X_OK) == 0 && access((bin + "/pg_ctl").c_str(), X_OK) == 0)
            versions.push_back(bin);
    }
    std::sort(versions.begin(), versions.end());
    return versions.empty() ? std::string() : versions.back();
}

// An unreadable file yields an empty string, so the problem message just lacks that part.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Function-local statics: the cluster is built and Start runs once, on the first call, with
// thread-safe initialisation. A failed start is not retried; callers read Problem instead.
TThrowAwayPostgres& TThrowAwayPostgres::Shared() {
    static TThrowAwayPostgres cluster;
    static const bool started = cluster.Start();
    (void)started;
    return cluster;
}

TThrowAwayPostgres::~TThrowAwayPostgres() {
    // Immediate mode stops without waiting for clients, and -w waits until the server is down
    // before the directory is deleted.
    if (m_running)
        RunTool(m_binDir + "/pg_ctl", {"-D", m_root + "/data", "-m", "immediate", "-w", "stop"},
                m_root + "/stop.log");
    if (!m_root.empty()) {
        std::error_code error;
        fs::remove_all(m_root, error);
    }
}

int TThrowAwayPostgres::RunTool(const std::string& program, const std::vector<std::string>& args,
                                const std::string& logFile) {
    // execv needs a null-terminated char* array with the program first; it is built before fork so
    // the child only has to exec.
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (m_uid >= 0) {
            // Groups are cleared and the group set before the user, since after setuid the process
            // can no longer change them; any failure exits with 126 rather than continuing as
            // root.
            if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(m_gid)) != 0 ||
                setuid(static_cast<uid_t>(m_uid)) != 0)
                _exit(126);
        }
        // Opened as the cluster's user, so that every file in the directory is theirs.
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        // Standard input comes from /dev/null so the tools never wait on a terminal.
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0)
            dup2(null, 0);
        execv(program.c_str(), pointers.data());
        // Reached only when execv fails; the parent sees 127 as the exit status.
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A tool ended by a signal counts as -1, like a failed fork or wait.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool TThrowAwayPostgres::Start() {
    m_binDir = FindPostgresBin();
    // Only this case sets m_notInstalled, which lets the fixture skip rather than fail.
    if (m_binDir.empty()) {
        m_notInstalled = true;
        m_problem = "PostgreSQL is not installed (no initdb/pg_ctl on PATH or in /usr/lib/postgresql/*/bin)";
        return false;
    }
    // mkdtemp replaces the XXXXXX in place, so the array then holds the created directory's path.
    char rootTemplate[] = "/tmp/zarnix-pg-XXXXXX";
    if (!mkdtemp(rootTemplate)) {
        m_problem = "cannot make a temporary directory";
        return false;
    }
    m_root = rootTemplate;
    std::string user = "the current user";
    // Under root, the chosen user must own the root so initdb, running as that user, can create
    // data inside it.
    if (geteuid() == 0) {
        const passwd* account = getpwnam("postgres");
        if (!account)
            account = getpwnam("nobody");
        if (!account) {
            m_problem = "running as root and no unprivileged user (postgres, nobody) to run PostgreSQL as";
            return false;
        }
        m_uid = static_cast<int>(account->pw_uid);
        m_gid = static_cast<int>(account->pw_gid);
        user = account->pw_name;
        if (chown(m_root.c_str(), account->pw_uid, account->pw_gid) != 0) {
            m_problem = "cannot hand the temporary directory to " + user;
            return false;
        }
    }
    const std::string data = m_root + "/data";
    const std::string log = m_root + "/postgres.log";
    const std::string initLog = m_root + "/initdb.log";
    if (RunTool(m_binDir + "/initdb",
                {"-D", data, "-U", "zarnix", "--auth=trust", "--encoding=UTF8", "--no-sync"}, initLog) != 0) {
        m_problem = "initdb failed as " + user + ": " + ReadFile(initLog);
        return false;
    }
    // Empty listen_addresses disables TCP, so clients reach the server only through the socket in
    // m_root; the fsync and commit settings give up durability for speed.
    const std::string options = "-c listen_addresses='' -c unix_socket_directories='" + m_root +
                                "' -c fsync=off -c full_page_writes=off -c synchronous_commit=off";
    // -w with -t 60 makes pg_ctl wait up to 60 seconds for the server to start before returning.
    if (RunTool(m_binDir + "/pg_ctl", {"-D", data, "-o", options, "-l", log, "-w", "-t", "60", "start"},
                m_root + "/pg_ctl.log") != 0) {
        m_problem = "pg_ctl start failed: " + ReadFile(m_root + "/pg_ctl.log") + ReadFile(log);
        return false;
    }
    m_running = true;
    // host names the socket directory; the admin connection uses the built-in postgres database so
    // it can issue CREATE DATABASE.
    m_admin = "host=" + m_root + " port=5432 user=zarnix dbname=postgres";
    return true;
}

std::string TThrowAwayPostgres::CreateDatabase() {
    // The counter gives names scores1, scores2 and so on, so each test gets a database no other
    // test used.
    const std::string name = "scores" + std::to_string(++m_databases);
    PGconn* admin = PQconnectdb(m_admin.c_str());
    if (PQstatus(admin) == CONNECTION_OK) {
        PGresult* result = PQexec(admin, ("CREATE DATABASE " + name).c_str());
        PQclear(result);
    }
    PQfinish(admin);
    return "host=" + m_root + " port=5432 user=zarnix dbname=" + name;
}
