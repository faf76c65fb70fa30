/*
 * Counts each address's requests in a window that opens at its first request and restarts once 60
 * seconds old; beyond perMinute, requests are refused.
 */
#include "TRateLimiter.hpp"

#include <iterator>

bool TRateLimiter::Allow(const std::string& address, int64_t now) {
    if (m_perMinute <= 0)
        return true;
    std::lock_guard lock(m_mutex);
    // Only past 4096 entries are windows 60 seconds or older swept out, before the lookup.
    if (m_windows.size() > 4096) {
        for (auto it = m_windows.begin(); it != m_windows.end();)
            it = now - it->second.Start >= 60 ? m_windows.erase(it) : std::next(it);
    }
    TWindow& window = m_windows[address];
    if (now - window.Start >= 60)
        window = {now, 0};
    if (window.Count >= m_perMinute)
        return false;
    ++window.Count;
    return true;
}
