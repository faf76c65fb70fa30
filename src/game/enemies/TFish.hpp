#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// One fish of a swarm: drifts upwards through the scene, fading, and touches nothing. Its life ends
// after Life frames, when it leaves the swarm (TPlayer::FishCount); the last one lets the next swarm
// come. Owned by the engine.
class TFish : public TSprite {
public:
    // Scale, rise, position, transparency and life are drawn from the shared generator in that order.
    explicit TFish(TVeltoSprite& engine);

    void Move(float delta) override;

    // Frames the fish lives, 100 .. 199.
    int Life = 0;
    // Frames lived.
    int Tick = 0;
    // Pixels per frame upwards, 0 .. 0.7.
    double Rise = 0;
};
