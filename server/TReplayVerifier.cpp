/*
 * Runs a background worker that takes queued score ids in order and verifies each one's stored
 * replay in a private temporary folder. Offer and ResumeStored fill the queue under one mutex;
 * m_taken counts both waiting and running ids against the capacity. Verify copies the replay to a
 * file, runs the verifier program on it, deletes the file, logs the verdict and then stores it.
 * Stopping ends the worker after its current replay, and the destructor removes the folder.
 */
#include "TReplayVerifier.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>

#include "VerifierVerdict.hpp"

namespace {

// Writes bytes to a new file of its own in folder; the file's path, or empty when it could not be made.
std::string WriteReplayFile(const std::filesystem::path& folder, const std::string& bytes) {
    std::string path = (folder / "replay-XXXXXX.zreplay").string();
    // The suffix length 8 covers ".zreplay", so only the six X's before it are replaced.
    const int fd = mkstemps(path.data(), 8);
    if (fd < 0)
        return {};
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        // On a failed or zero-byte write, the partial file is removed and the caller sees an empty
        // path.
        if (n <= 0) {
            close(fd);
            unlink(path.c_str());
            return {};
        }
        written += static_cast<std::size_t>(n);
    }
    close(fd);
    return path;
}

std::string Describe(const TVerifierProcessResult& run) {
    if (run.TimedOut)
        return "killed at the time limit";
    if (run.Signal != 0)
        return "ended by signal " + std::to_string(run.Signal);
    if (!run.Problem.empty())
        return run.Problem;
    return "exit " + std::to_string(run.ExitCode);
}

}  // namespace

TReplayVerifier::TReplayVerifier(IScoreStore& store, TVerifierOptions options, std::ostream* log)
    : m_store(store), m_options(std::move(options)), m_log(log) {
    const std::filesystem::path base =
        m_options.TempDir.empty() ? std::filesystem::temp_directory_path() : m_options.TempDir;
    // mkdtemp replaces the X's and makes the folder with mode 0700.
    std::string folder = (base / "zarnix-verify-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a private folder in " + base.string());
    m_folder = folder;
    // The thread starts last, once every member it reads is set.
    m_worker = std::thread([this] { Work(); });
}

TReplayVerifier::~TReplayVerifier() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Waits for the replay being verified, if any, before its folder is deleted.
    m_worker.join();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

bool TReplayVerifier::Offer(int64_t scoreId) {
    {
        std::lock_guard lock(m_mutex);
        // Refused while stopping, or when waiting plus running already reach Capacity.
        if (m_stopping || m_taken >= m_options.Capacity)
            return false;
        ++m_taken;
        m_waiting.push_back(scoreId);
    }
    m_wake.notify_one();
    return true;
}

void TReplayVerifier::ResumeStored() {
    for (int64_t id : m_store.UnverifiedReplays(m_options.Capacity)) {
        // Stops at the first refusal: the rest stay unverified in the store.
        if (!Offer(id))
            break;
    }
}

void TReplayVerifier::Work() {
    for (;;) {
        int64_t scoreId = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            // Stopping is checked before the queue, so ids still waiting are dropped.
            if (m_stopping)
                return;
            scoreId = m_waiting.front();
            m_waiting.pop_front();
        }
        try {
            Verify(scoreId);
        } catch (const std::exception& error) {
            Log("replay " + std::to_string(scoreId) + ": left unverified: " + error.what());
        }
        // Decremented even after a failed Verify, so a fault never uses up the capacity.
        std::lock_guard lock(m_mutex);
        --m_taken;
    }
}

void TReplayVerifier::Verify(int64_t scoreId) {
    const std::optional<TStoredReplay> replay = m_store.Replay(scoreId);
    // A missing replay, or one already judged, is skipped without a log line.
    if (!replay || replay->Verification != TVerification::Unverified)
        return;
    const std::string file = WriteReplayFile(m_folder, replay->Bytes);
    if (file.empty()) {
        Log("replay " + std::to_string(scoreId) + ": left unverified: cannot write its temporary file");
        return;
    }
    // The verifier's settings (and the replay it writes at game over) stay in the private folder,
    // never in the game's data folder.
    std::vector<std::string> more = {"--config", (m_folder / "Config.cfg").string()};
    if (!m_options.GameDir.empty())
        more.insert(more.end(), {"--game-dir", m_options.GameDir.string()});
    const TVerifierProcessResult run = RunVerifierProcess(m_options.Program, file, m_options.Limits, more);
    // The file is deleted before judging, whatever the run's outcome.
    unlink(file.c_str());
    const std::string lastLine = LastLineOf(run.Output);
    // The verdict weighs the exit and the output's last line against the score and stage stored
    // with the replay.
    const TVerification verdict =
        JudgeVerifierRun({run.Exited, run.ExitCode, lastLine}, replay->Score, replay->Stage);
    // Logged first: whoever sees the mark in the store finds the line that explains it.
    Log("replay " + std::to_string(scoreId) + ": " + VerificationName(verdict) + " (" + Describe(run) + ")");
    m_store.SetVerification(scoreId, verdict);
}

void TReplayVerifier::Log(const std::string& line) {
    // The line is built first and written in one insertion, then flushed.
    if (m_log)
        *m_log << ("verifier: " + line + "\n") << std::flush;
}
