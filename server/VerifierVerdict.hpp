#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Verification.hpp"

// Reading what the verifier program said about one replay. The program replays the file and prints as
// its last line of standard output
//   replay: score=<S> stage=<N> steps=<F> verdict=<same|different>
// and exits 0 when the replay reproduces its own recorded result, 1 when it does not, 3 when the file
// is damaged and 4 when the replay was made by rules it does not have.

struct TReplayLine {
    int64_t Score = 0;
    int64_t Stage = 0;
    int64_t Steps = 0;
    bool Same = false;
};

// nullopt unless line is exactly that shape (decimal numbers without signs, at most 18 digits; one
// trailing "\r" allowed).
std::optional<TReplayLine> ParseReplayLine(std::string_view line);

// How a run of the verifier ended.
struct TVerifierRun {
    // Exited by itself (not killed, not timed out); only then ExitCode means anything.
    bool Exited = false;
    int ExitCode = -1;
    // The last non-empty line of its standard output.
    std::string_view LastLine;
};

// The score's verification after run, for a report of reportedScore on reportedStage: verified only
// when the program exits 0 with a well-formed line saying "same" whose score and stage are the
// reported ones; a replay that ends elsewhere, or that the program calls different, is rejected;
// exit 4 cannot be verified here; anything else (damaged file, killed, a line out of shape) failed.
TVerification JudgeVerifierRun(const TVerifierRun& run, int64_t reportedScore, int64_t reportedStage);
