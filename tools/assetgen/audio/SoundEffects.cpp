/*
 * Lists the twelve effect files, each with the recipe that makes it. The table is a function-local
 * static built on the first call, and the returned span views it for the rest of the program.
 */
#include "SoundEffects.hpp"

#include <array>

std::span<const SoundEffect> SoundEffects() {
    // "BULLET06.wav" serves both the button click and the Escape click.
    static const std::array<SoundEffect, 12> table{{
        {"BULLET06.wav", Sfx::ButtonClick},
        {"fly_fire.wav", Sfx::BasicShot},
        {"explode1.wav", Sfx::ShipExplosion},
        {"explosion.wav", Sfx::HitExplosion},
        {"laser.wav", Sfx::EnemyShot},
        {"MUS_36.wav", Sfx::StageComplete},
        {"intro.wav", Sfx::StageIntro},
        {"CLICK4.wav", Sfx::PrizePickup},
        {"fire.wav", Sfx::HeavyShot},
        {"laser_s.wav", Sfx::RapidShot},
        {"Explosion3.wav", Sfx::DebrisBreakUp},
        {"us_explosion1.wav", Sfx::StationExplosion},
    }};
    return table;
}
