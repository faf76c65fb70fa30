#pragma once

class TSprite;

// What a player bullet makes of a sprite it touches: meteorites stop it without an explosion of its
// own (they explode themselves); ships, stations and cannons stop it with one; everything else
// (prizes, explosions, enemy bullets, scenery) lets it pass.
enum class TBulletTarget { None, Meteorite, Solid };

TBulletTarget ClassifyBulletTarget(const TSprite& other);
