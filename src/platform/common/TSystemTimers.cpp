/*
 * Keeps timers in a vector in the order they were set; FireDue runs each due one through the
 * runner and reschedules it from the time it fired, and UntilNext gives the message loop its
 * shortest wait.
 */
#include "platform/common/TSystemTimers.hpp"

#include <algorithm>

int TSystemTimers::Set(int intervalMs, std::function<void()> onTimer, uint64_t nowMs) {
    // A zero or negative interval becomes 1 ms, so a new timer is due 1 ms after nowMs.
    const auto interval = static_cast<uint64_t>(std::max(intervalMs, 1));
    const int id = m_nextId++;
    m_timers.push_back({id, interval, nowMs + interval, std::move(onTimer)});
    return id;
}

void TSystemTimers::Kill(int id) {
    std::erase_if(m_timers, [id](const TTimer& t) { return t.Id == id; });
}

void TSystemTimers::FireDue(const std::function<uint64_t()>& nowMs, const TRunner& run) {
    // Timers may be killed or set by a callback: walk a snapshot of the ids and look each one up.
    std::vector<int> ids;
    for (const TTimer& t : m_timers)
        ids.push_back(t.Id);
    for (int id : ids) {
        auto it =
            std::find_if(m_timers.begin(), m_timers.end(), [id](const TTimer& t) { return t.Id == id; });
        const uint64_t now = nowMs();
        if (it == m_timers.end() || now < it->DueMs)
            continue;
        // Rescheduled from now, before the callback runs: a 10 ms timer found 35 ms late fires
        // once and is next due 10 ms later.
        it->DueMs = now + it->IntervalMs;
        // A copy, because the callback may kill its own timer and erase the element it lives in.
        const std::function<void()> onTimer = it->OnTimer;
        run(onTimer);
    }
}

std::optional<uint64_t> TSystemTimers::UntilNext(uint64_t nowMs, std::optional<uint64_t> limitMs) const {
    for (const TTimer& t : m_timers) {
        const uint64_t wait = t.DueMs > nowMs ? t.DueMs - nowMs : 0;
        limitMs = limitMs ? std::min(*limitMs, wait) : wait;
    }
    return limitMs;
}
