/*
 * Counts presents in a file-wide counter and, depending on environment variables, prints the time
 * of the first present and, once per second, that second's presents and started frames.
 * NoteFrameStarted reports presents as the counter's difference from its value when the second
 * began.
 */
#include "platform/common/FirstFrameReport.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
uint64_t g_framesPresented = 0;

struct TFrameReport {
    bool Wanted = std::getenv("ZARNIX_FRAME_REPORT") != nullptr;
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    uint64_t PresentedAtStart = 0;
    uint64_t Steps = 0;
};
}  // namespace

uint64_t FramesPresented() {
    return g_framesPresented;
}

void NoteFramePresented() {
    // Post-increment: only the call that finds the count at zero goes on, so the start-up line
    // prints at most once.
    if (g_framesPresented++ > 0)
        return;
    if (!std::getenv("ZARNIX_STARTUP_REPORT"))
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("zarnix: first frame presented at %.6f\n", std::chrono::duration<double>(now).count());
    std::fflush(stdout);
}

void NoteFrameStarted() {
    // Built on the first call, so the variable is read once and the first second is timed from
    // that call.
    static TFrameReport report;
    if (!report.Wanted)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - report.Start >= std::chrono::seconds(1)) {
        std::printf("zarnix: frames drawn %llu, steps %llu\n",
                    static_cast<unsigned long long>(g_framesPresented - report.PresentedAtStart),
                    static_cast<unsigned long long>(report.Steps));
        std::fflush(stdout);
        // The next second starts where this one ended, so that the seconds do not creep.
        report.Start += std::chrono::seconds(1);
        // A gap of over two seconds restarts the second at now: Start 3.5 s old becomes 2.5 s old
        // after the step, so it resets.
        if (now - report.Start >= std::chrono::seconds(1))
            report.Start = now;
        report.PresentedAtStart = g_framesPresented;
        report.Steps = 0;
    }
    ++report.Steps;
}
