#pragma once

#include <utility>
#include <vector>

#include "engine/Core/Platform/Application.hpp"

// The part every window shares: the game's event handlers, the message hooks in front of them, and
// the delivery of one message through both. Main thread only.
class TWindowDispatcher {
public:
    void SetEvents(TWindowEvents events) { m_events = std::move(events); }
    const TWindowEvents& Events() const { return m_events; }

    // See IWindow::AddMessageHook.
    int AddHook(TMessageHook hook);
    void RemoveHook(int id);
    std::size_t HookCount() const { return m_hooks.size(); }

    // Hooks newest first until one handles the message, then the handler of its kind. A double click
    // without a MouseDoubleClick handler arrives as a MouseButton down. Activate and DevicesChanged
    // have no handler: only hooks see them.
    void Deliver(const TWindowMessage& message);

private:
    struct THook {
        int Id = 0;
        TMessageHook Hook;
    };
    bool Installed(int id) const;
    void CallHandler(const TWindowMessage& message) const;

    TWindowEvents m_events;
    std::vector<THook> m_hooks;
    int m_nextId = 1;
};
