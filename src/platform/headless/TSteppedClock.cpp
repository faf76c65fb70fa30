/*
 * Ticks move only through Advance; Milliseconds reads them directly with frequency 0, and
 * otherwise takes what the base clock derives from ticks and frequency.
 */
#include "platform/headless/TSteppedClock.hpp"

#include <cassert>
#include <cmath>

TSteppedClock::TSteppedClock(int64_t frequency, int64_t startTicks)
    : m_frequency(frequency), m_ticks(startTicks) {
    assert(frequency >= 0 && startTicks >= 0);
}

uint32_t TSteppedClock::Milliseconds() const {
    if (m_frequency == 0)
        return static_cast<uint32_t>(m_ticks);
    return IClock::Milliseconds();
}

void TSteppedClock::Advance(int64_t ticks) {
    assert(ticks >= 0);
    m_ticks += ticks;
}

void TSteppedClock::AdvanceSeconds(double seconds) {
    assert(seconds >= 0);
    // Frequency 0 counts ticks as milliseconds, so 0.25 s adds 250 ticks.
    const int64_t perSecond = m_frequency > 0 ? m_frequency : 1000;
    Advance(std::llround(seconds * static_cast<double>(perSecond)));
}
