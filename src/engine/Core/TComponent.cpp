#include "engine/Core/TComponent.hpp"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : m_owner(owner) {
    if (m_owner)
        m_owner->m_components.push_back(this);
}

TComponent::~TComponent() {
    // Components still registered outlive their owner's list: detach them so that they do not
    // unregister from a dead owner later.
    for (TComponent* c : m_components)
        c->m_owner = nullptr;
    if (m_owner) {
        auto& list = m_owner->m_components;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

THost& TComponent::Host() {
    TComponent* root = this;
    while (root->m_owner)
        root = root->m_owner;
    return root->m_host;
}
