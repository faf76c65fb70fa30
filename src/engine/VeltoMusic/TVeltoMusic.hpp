#pragma once

#include <vector>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoMusic/TSongListItem.hpp"

// The engine's song-list music component. It keeps a list of songs and an update step that rewinds
// looping songs at their end; it has no operation that starts a song, so it never makes a sound.
class TVeltoMusic : public TComponent {
public:
    explicit TVeltoMusic(TComponent* owner) : TComponent(owner) {}

    std::vector<TSongListItem> Songs;

    // Called once per frame while music is enabled: every looping song whose position has reached
    // its duration starts again from the beginning.
    void Update();
};
