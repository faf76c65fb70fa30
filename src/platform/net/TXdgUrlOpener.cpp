/*
 * Starts the opener program with posix_spawnp for each web address and keeps the child pids.
 * Exited children are reaped without blocking at each Open and at destruction.
 */
#include "platform/net/TXdgUrlOpener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace {

bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

TXdgUrlOpener::TXdgUrlOpener(std::string program) : m_program(std::move(program)) {}

TXdgUrlOpener::~TXdgUrlOpener() {
    ReapFinished();
}

bool TXdgUrlOpener::Open(const std::string& url) {
    ReapFinished();
    // The address is one argv entry, but an opener would still read "-x" as an option and a file path
    // as a file: only web addresses pass.
    if (!IsWebAddress(url) || url.find('\0') != std::string::npos)
        return false;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // Standard input comes from /dev/null, so the opener cannot read the game's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // A new session detaches the child from the terminal's signals.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    // posix_spawnp takes a non-const argv, so the strings are copied into mutable buffers that
    // live through the call.
    std::string program = m_program;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, m_program.c_str(), &actions, &attributes, argv, environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    m_children.push_back(pid);
    return true;
}

void TXdgUrlOpener::ReapFinished() {
    // waitpid returns the pid once the child has exited (and reaps it), or -1 on error; both drop
    // the pid, while 0 (still running) keeps it.
    std::erase_if(m_children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
