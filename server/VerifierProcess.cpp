#include "VerifierProcess.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace {

using TSteady = std::chrono::steady_clock;

// In the child between fork and exec: only async-signal-safe calls, since other threads of the server
// may have held locks at the moment of the fork.
[[noreturn]] void StartChild(int outputFd, int nullFd, char* const* argv, const TVerifierLimits& limits) {
    // A group of its own, so that the kill at the time limit also reaches whatever it started.
    setpgid(0, 0);
    dup2(nullFd, STDIN_FILENO);
    dup2(outputFd, STDOUT_FILENO);
    dup2(nullFd, STDERR_FILENO);
    // Every other descriptor (listening socket, clients' connections, the database) stays the server's.
    if (syscall(SYS_close_range, 3U, UINT_MAX, 0U) != 0) {
        rlimit open{};
        getrlimit(RLIMIT_NOFILE, &open);
        for (rlim_t fd = 3; fd < open.rlim_cur && fd < 65536; ++fd)
            close(static_cast<int>(fd));
    }
    const rlimit cpu{static_cast<rlim_t>(limits.CpuSeconds), static_cast<rlim_t>(limits.CpuSeconds + 1)};
    const rlim_t addressSpace =
        limits.AddressSpaceBytes == 0 ? RLIM_INFINITY : static_cast<rlim_t>(limits.AddressSpaceBytes);
    const rlimit memory{addressSpace, addressSpace};
    const rlimit noCore{0, 0};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0 || setrlimit(RLIMIT_AS, &memory) != 0 ||
        setrlimit(RLIMIT_CORE, &noCore) != 0)
        _exit(126);
    // The server blocks its stop signals in every thread; the program gets the default mask.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(argv[0], argv);
    _exit(127);
}

// Reads what the child writes until it closes its end or deadline passes; keeps the last maxBytes.
// Returns false at the deadline.
bool ReadUntilClosed(int fd, TSteady::time_point deadline, std::size_t maxBytes, std::string& output) {
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TSteady::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR)
            return true;
        if (ready <= 0)
            continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return true;
        output.append(buffer, static_cast<std::size_t>(n));
        if (output.size() > maxBytes)
            output.erase(0, output.size() - maxBytes);
    }
}

// Waits until the child has ended or deadline passes, without reaping it: while it is an unreaped
// zombie its process group's id cannot be handed to anyone else, so killing the group stays safe.
bool WaitForEnd(pid_t pid, TSteady::time_point deadline) {
    for (;;) {
        siginfo_t info{};
        const int rc = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (rc == 0 && info.si_pid == pid)
            return true;
        if (rc < 0 && errno != EINTR)
            return true;
        if (TSteady::now() >= deadline)
            return false;
        usleep(10'000);
    }
}

}  // namespace

TVerifierProcessResult RunVerifierProcess(const std::string& program, const std::string& replayFile,
                                          const TVerifierLimits& limits,
                                          const std::vector<std::string>& moreArguments) {
    TVerifierProcessResult result;
    // The argument vector is made before the fork: the child must not allocate.
    std::vector<std::string> arguments = {program,    "--replay", replayFile,
                                          "--render", "none",     "--whole-game"};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
    int pipeFds[2];
    if (nullFd < 0 || pipe2(pipeFds, O_CLOEXEC) != 0) {
        if (nullFd >= 0)
            close(nullFd);
        result.Problem = "cannot make the verifier's pipe";
        return result;
    }
    const TSteady::time_point deadline = TSteady::now() + limits.WallTime;
    const pid_t pid = fork();
    if (pid == 0)
        StartChild(pipeFds[1], nullFd, argv.data(), limits);
    close(pipeFds[1]);
    close(nullFd);
    if (pid < 0) {
        close(pipeFds[0]);
        result.Problem = "cannot start the verifier";
        return result;
    }
    // Also set here: the parent's kill may come before the child has made its group.
    setpgid(pid, pid);

    // The pipe closes when the program and everything it started have ended (or closed their output).
    const bool closed = ReadUntilClosed(pipeFds[0], deadline, limits.OutputBytes, result.Output);
    close(pipeFds[0]);
    result.TimedOut = !closed || !WaitForEnd(pid, deadline);
    // Whatever is still running in its group goes: all of it at the time limit, or what the program
    // left behind when it ended by itself.
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!result.TimedOut && WIFEXITED(status)) {
        result.Exited = true;
        result.ExitCode = WEXITSTATUS(status);
        if (result.ExitCode == 127)
            result.Problem = "cannot run " + program;
    } else if (WIFSIGNALED(status)) {
        result.Signal = WTERMSIG(status);
    }
    return result;
}

std::string LastLineOf(const std::string& output) {
    std::size_t end = output.size();
    while (end > 0 && (output[end - 1] == '\n' || output[end - 1] == '\r'))
        --end;
    if (end == 0)
        return {};
    const std::size_t start = output.rfind('\n', end - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return output.substr(from, end - from);
}
