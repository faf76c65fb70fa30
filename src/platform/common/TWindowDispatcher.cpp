#include "platform/common/TWindowDispatcher.hpp"

#include <algorithm>

int TWindowDispatcher::AddHook(TMessageHook hook) {
    const int id = m_nextId++;
    m_hooks.push_back({id, std::move(hook)});
    return id;
}

void TWindowDispatcher::RemoveHook(int id) {
    std::erase_if(m_hooks, [id](const THook& h) { return h.Id == id; });
}

bool TWindowDispatcher::Installed(int id) const {
    return std::any_of(m_hooks.begin(), m_hooks.end(), [id](const THook& h) { return h.Id == id; });
}

void TWindowDispatcher::Deliver(const TWindowMessage& message) {
    // Hooks may come and go while one runs (a screen freeing its controls in a click handler), so walk
    // a copy and skip the ones removed meanwhile.
    const std::vector<THook> hooks = m_hooks;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        if (!Installed(it->Id))
            continue;
        if (it->Hook(message))
            return;
    }
    CallHandler(message);
}

// Calls through a copy of the handlers, so that a handler that replaces them cannot destroy itself
// while it runs.
void TWindowDispatcher::CallHandler(const TWindowMessage& m) const {
    using K = TWindowMessage::TKind;
    const TWindowEvents e = m_events;
    switch (m.Kind) {
        case K::KeyDown:
            if (e.KeyDown)
                e.KeyDown(m.Key);
            break;
        case K::KeyUp:
            if (e.KeyUp)
                e.KeyUp(m.Key);
            break;
        case K::Char:
            if (e.Char)
                e.Char(m.Char);
            break;
        case K::MouseMove:
            if (e.MouseMove)
                e.MouseMove(m.X, m.Y);
            break;
        case K::MouseButton:
            if (e.MouseButton)
                e.MouseButton(m.Button, m.Down, m.X, m.Y);
            break;
        case K::MouseDoubleClick:
            if (e.MouseDoubleClick) {
                e.MouseDoubleClick(m.Button, m.X, m.Y);
            } else if (e.MouseButton) {
                e.MouseButton(m.Button, true, m.X, m.Y);
            }
            break;
        case K::MouseWheel:
            if (e.MouseWheel)
                e.MouseWheel(m.WheelSteps);
            break;
        case K::Activate:
        case K::DevicesChanged:
            break;
    }
}
