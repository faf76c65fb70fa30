/*
 * Counts slots per group under one mutex; a TSlot's destructor calls Leave, which drops the
 * group's entry once its count reaches zero.
 */
#include "TConnectionLimiter.hpp"

TConnectionLimiter::TSlot::~TSlot() {
    if (m_limiter)
        m_limiter->Leave(m_group);
}

std::optional<TConnectionLimiter::TSlot> TConnectionLimiter::TryEnter(const std::string& group) {
    // With no cap, the slot has no limiter, so it counts nowhere and takes no lock.
    if (m_perGroup <= 0)
        return TSlot(nullptr, {});
    std::lock_guard lock(m_mutex);
    int& open = m_open[group];
    if (open >= m_perGroup)
        return std::nullopt;
    ++open;
    return TSlot(this, group);
}

void TConnectionLimiter::Leave(const std::string& group) {
    std::lock_guard lock(m_mutex);
    const auto it = m_open.find(group);
    if (it != m_open.end() && --it->second <= 0)
        m_open.erase(it);
}
