#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// Running the verifier program on one replay file, as a child process that cannot take the server down
// with it: no shell (the program is started directly with its argument vector), standard input from
// /dev/null, standard error discarded, no descriptor of the server's inherited, and limits on its CPU
// time and address space (setrlimit) and on the wall-clock time it may take, after which it is killed
// with everything it started (it runs in a process group of its own).

struct TVerifierLimits {
    std::chrono::milliseconds WallTime{60'000};
    // Whole seconds of CPU time; the kernel stops the program with SIGXCPU (then SIGKILL) past it.
    uint64_t CpuSeconds = 30;
    // 0: no address-space limit (a verifier built with AddressSanitizer reserves terabytes for its
    // shadow memory and cannot start under one).
    uint64_t AddressSpaceBytes = uint64_t{1} << 30;
    // Standard output kept (its last bytes); the rest is read and dropped, so a chatty program neither
    // blocks on a full pipe nor fills the server's memory.
    std::size_t OutputBytes = 64 * 1024;
};

struct TVerifierProcessResult {
    // Exited by itself; ExitCode is its status then.
    bool Exited = false;
    int ExitCode = -1;
    // Killed at the wall-clock limit.
    bool TimedOut = false;
    // The signal that ended it (0 when it exited).
    int Signal = 0;
    // The last OutputBytes of its standard output.
    std::string Output;
    // Set when the program could not be started at all (fork or pipe failed, or exec failed: then
    // Exited is true with ExitCode 127).
    std::string Problem;
};

// Runs `program --replay replayFile --render none --whole-game [moreArguments...]` under limits and
// waits for it. Safe from any thread of a multi-threaded program.
TVerifierProcessResult RunVerifierProcess(const std::string& program, const std::string& replayFile,
                                          const TVerifierLimits& limits,
                                          const std::vector<std::string>& moreArguments = {});

// The last non-empty line of output (without its line break); empty when there is none.
std::string LastLineOf(const std::string& output);
