#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

// Counts requests per client address in fixed one-minute windows. Thread-safe. Memory stays bounded:
// addresses whose window is over are dropped whenever the table grows past a few thousand entries.
class TRateLimiter {
public:
    // perMinute == 0 means no limit.
    explicit TRateLimiter(int perMinute) : m_perMinute(perMinute) {}

    // Counts one request of address at time now (seconds); false when it is over the limit.
    [[nodiscard]] bool Allow(const std::string& address, int64_t now);

private:
    struct TWindow {
        int64_t Start = 0;
        int Count = 0;
    };
    int m_perMinute;
    std::mutex m_mutex;
    std::unordered_map<std::string, TWindow> m_windows;
};
