#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "IScoreStore.hpp"
#include "VerifierProcess.hpp"

// Where the score service hands an uploaded replay for verification.
class IReplayQueue {
public:
    virtual ~IReplayQueue() = default;
    // Takes the score's replay (already in the store) for verification; false when the queue is full.
    [[nodiscard]] virtual bool Offer(int64_t scoreId) = 0;
};

struct TVerifierOptions {
    // The verifier program (the game's headless driver); it must exist and be executable.
    std::string Program;
    // Replays waiting or being verified at most.
    int Capacity = 16;
    TVerifierLimits Limits;
    // Where the private folder for the replays' temporary copies is made; empty: the system's.
    std::filesystem::path TempDir;
    // The game's data folder (Data/, Sounds/) for the verifier (its --game-dir); empty: the program
    // runs in the server's working folder.
    std::filesystem::path GameDir;
};

// Verifies uploaded replays one at a time on a thread of its own: copies the replay from the store to a
// file in a private folder (mode 0700), runs the verifier program on it (RunVerifierProcess, with the
// options' limits), and records the verdict (JudgeVerifierRun) in the store. A store fault leaves the
// score unverified. Writes one line per replay to log.
class TReplayVerifier final : public IReplayQueue {
public:
    // store and log must outlive the verifier; log may be nullptr. Throws std::runtime_error when the
    // private folder cannot be made.
    TReplayVerifier(IScoreStore& store, TVerifierOptions options, std::ostream* log);
    // Lets the replay being verified finish (at most the wall-time limit); the waiting ones stay
    // unverified in the store (ResumeStored takes them up at the next start).
    ~TReplayVerifier() override;
    TReplayVerifier(const TReplayVerifier&) = delete;
    TReplayVerifier& operator=(const TReplayVerifier&) = delete;

    [[nodiscard]] bool Offer(int64_t scoreId) override;
    // Queues the store's unverified replays, oldest first, as many as there is room for.
    void ResumeStored();

private:
    void Work();
    void Verify(int64_t scoreId);
    void Log(const std::string& line);

    IScoreStore& m_store;
    TVerifierOptions m_options;
    std::ostream* m_log;
    std::filesystem::path m_folder;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<int64_t> m_waiting;
    // Waiting plus the one being verified, so that the capacity counts both.
    int m_taken = 0;
    bool m_stopping = false;
    std::thread m_worker;
};
