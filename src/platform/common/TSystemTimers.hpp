#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The periodic system timers of an application, delivered on its message loop. Times are the
// application's milliseconds. A timer fires once when due and is then due one interval later, so a
// timer that falls behind fires once, not once per missed period.
class TSystemTimers {
public:
    using TRunner = std::function<void(const std::function<void()>& onTimer)>;

    // Intervals below 1 ms count as 1 ms. Returns an id > 0.
    int Set(int intervalMs, std::function<void()> onTimer, uint64_t nowMs);
    // An unknown id does nothing.
    void Kill(int id);
    // Hands every due timer's callback to run (which guards it); callbacks may set or kill timers,
    // including their own. nowMs is read again for each timer.
    void FireDue(const std::function<uint64_t()>& nowMs, const TRunner& run);
    // Milliseconds until the next timer is due, capped by limitMs; nullopt without timers or limit.
    std::optional<uint64_t> UntilNext(uint64_t nowMs, std::optional<uint64_t> limitMs) const;
    std::size_t Count() const { return m_timers.size(); }

private:
    struct TTimer {
        int Id;
        uint64_t IntervalMs;
        uint64_t DueMs;
        std::function<void()> OnTimer;
    };

    std::vector<TTimer> m_timers;
    int m_nextId = 1;
};
