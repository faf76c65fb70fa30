#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// Counts the open connections of each peer group (see PeerGroupOf) and turns away those beyond a cap.
// Thread-safe. Only groups with open connections are kept, so memory follows the open connections.
class TConnectionLimiter {
public:
    // A held place, given back when it is destroyed (one without a limiter counts nowhere).
    class TSlot {
    public:
        TSlot(TConnectionLimiter* limiter, std::string group)
            : m_limiter(limiter), m_group(std::move(group)) {}
        ~TSlot();
        TSlot(TSlot&& other) noexcept : m_limiter(other.m_limiter), m_group(std::move(other.m_group)) {
            other.m_limiter = nullptr;
        }
        TSlot(const TSlot&) = delete;
        TSlot& operator=(const TSlot&) = delete;
        TSlot& operator=(TSlot&&) = delete;

    private:
        TConnectionLimiter* m_limiter;
        std::string m_group;
    };

    // perGroup == 0 means no cap.
    explicit TConnectionLimiter(int perGroup) : m_perGroup(perGroup) {}

    // A place for one more connection of group, or nullopt when it already holds perGroup of them.
    [[nodiscard]] std::optional<TSlot> TryEnter(const std::string& group);

private:
    void Leave(const std::string& group);

    int m_perGroup;
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_open;
};
