#include "engine/VeltoSprite/TVeltoSprite.hpp"

#include <algorithm>

TVeltoSprite::~TVeltoSprite() {
    // Each sprite's destructor takes it off the list.
    while (!m_spriteList.empty())
        delete m_spriteList.back();
    m_deadList.clear();
}

void TVeltoSprite::AddSprite(TSprite* sprite) {
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (m_spriteList[mid]->Z() < sprite->Z()) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    m_spriteList.insert(m_spriteList.begin() + lo, sprite);
}

void TVeltoSprite::RemoveSprite(TSprite* sprite) {
    const auto it = std::find(m_spriteList.begin(), m_spriteList.end(), sprite);
    if (it != m_spriteList.end())
        m_spriteList.erase(it);
}

TSprite* TVeltoSprite::Items(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return m_spriteList[static_cast<size_t>(index)];
}

void TVeltoSprite::MoveAll(float delta) {
    // Count is read again before every step: sprites created by a Move join the pass.
    for (int i = 0; i <= Count() - 1; ++i)
        m_spriteList[static_cast<size_t>(i)]->Move(delta);
}

void TVeltoSprite::CollideAll() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        const int count = Count();
        for (int j = i + 1; j < count; ++j) {
            // A handler may have freed sprites; a position past the end is simply skipped.
            TSprite* a = Items(i);
            TSprite* b = Items(j);
            if (a && b && a->Collidable && b->Collidable)
                a->Collide(*b);
        }
    }
}

void TVeltoSprite::DrawAll() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (TSprite* sprite = Items(i))
            sprite->Draw();
    }
}

void TVeltoSprite::FreeDead() {
    // The destructor takes the sprite off both lists.
    while (!m_deadList.empty())
        delete m_deadList.back();
}
