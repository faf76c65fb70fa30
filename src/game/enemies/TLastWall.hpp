#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The invisible wall below the screen that retires ground objects: meteorites, island plates and
// centres and station cores end or hand their place on when they touch it. It never moves and never
// reacts; the others compare against its Y. One per stage, in Game.LastWall, owned by the engine.
class TLastWall : public TSprite {
public:
    // Top edge at y, left edge at -300 so it spans the whole field the world can shift under the ship.
    TLastWall(TVeltoSprite& engine, double y);
};
