#pragma once

#include <vector>

#include "engine/Core/Host.hpp"

// What a component does when the screen's render device is created, reset or released. The screen
// walks its owner's components by role, in the order the roles are listed here.
enum class TDeviceRole { None, ImageList, SystemFont, BitmapFont, GUI, Input };

// Base of the engine's components. A component registers with its owner (the main form) so that
// siblings can find each other: a screen re-creates the device objects of every sibling, an image
// list or font attaches to the first screen beside it. Registration does not transfer ownership:
// the owner's class holds its components and destroys them; a component unregisters itself.
class TComponent {
public:
    // owner may be nullptr for a root (the form) or a free-standing component in a test.
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return m_owner; }
    // Registered components in order of creation.
    const std::vector<TComponent*>& Components() const { return m_components; }

    // The platform services; a component uses its owner's, a root holds its own.
    THost& Host();
    void SetHost(const THost& host) { m_host = host; }

    virtual TDeviceRole DeviceRole() const { return TDeviceRole::None; }
    // Called by the screen after its device was created or reset (image lists build textures).
    virtual void DeviceInit() {}
    // Called by the screen before a device reset and at shutdown.
    virtual void DeviceRelease() {}

    // The first registered sibling (component of the same owner) of type T, or nullptr.
    template <class T>
    T* FindSibling() const {
        if (!m_owner)
            return nullptr;
        for (TComponent* c : m_owner->m_components) {
            if (auto* t = dynamic_cast<T*>(c))
                return t;
        }
        return nullptr;
    }

private:
    TComponent* m_owner;
    std::vector<TComponent*> m_components;
    THost m_host;
};
