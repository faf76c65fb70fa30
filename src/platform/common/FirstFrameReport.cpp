#include "platform/common/FirstFrameReport.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
uint64_t g_framesPresented = 0;
}  // namespace

uint64_t FramesPresented() {
    return g_framesPresented;
}

void NoteFramePresented() {
    if (g_framesPresented++ > 0)
        return;
    if (!std::getenv("ZARNIX_STARTUP_REPORT"))
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("zarnix: first frame presented at %.6f\n", std::chrono::duration<double>(now).count());
    std::fflush(stdout);
}
