#include "platform/common/FirstFrameReport.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void NoteFramePresented() {
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    if (!std::getenv("ZARNIX_STARTUP_REPORT"))
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("zarnix: first frame presented at %.6f\n", std::chrono::duration<double>(now).count());
    std::fflush(stdout);
}
