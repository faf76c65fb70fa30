#pragma once

#include <span>
#include <string_view>

#include "SoundBuffer.hpp"

// Every sound effect file the game plays, by its exact file name under Sounds/, with the recipe that
// synthesises it. Each recipe is deterministic and returns a mastered sound (faded edges, peak below
// full scale).
struct SoundEffect {
    std::string_view fileName;
    SoundBuffer (*make)();
};

[[nodiscard]] std::span<const SoundEffect> SoundEffects();

// The recipes, grouped by the files that hold them.
namespace Sfx {
// Interface and pickups (InterfaceSounds.cpp).
SoundBuffer ButtonClick();
SoundBuffer PrizePickup();
SoundBuffer StageIntro();
SoundBuffer StageComplete();
// Guns (WeaponSounds.cpp).
SoundBuffer BasicShot();
SoundBuffer HeavyShot();
SoundBuffer RapidShot();
SoundBuffer EnemyShot();
// Explosions (ExplosionSounds.cpp).
SoundBuffer ShipExplosion();
SoundBuffer HitExplosion();
SoundBuffer DebrisBreakUp();
SoundBuffer StationExplosion();
}  // namespace Sfx
