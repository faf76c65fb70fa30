#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Core/Random.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "game/PlayFixture.hpp"
#include "game/enemies/TBomb.hpp"
#include "game/player/TExplosion.hpp"

// Stage 1 with its opening meteorites cleared away, so that a test sees only the ground objects it
// makes. Stage 1 streams only meteorites (hazard mode 1).
class IslandFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        for (TBomb* bomb : SpritesOf<TBomb>())
            bomb->Kill();
        Ship().ScrollDX = 0;
        Ship().ScrollSpeed = 1.0;
    }

    // The generator's next draws, without disturbing a test that compares against them: reseeds it.
    static std::vector<int> DrawsAfterSeed(uint64_t seed, std::initializer_list<int> ranges) {
        RandomSeed(seed);
        std::vector<int> draws;
        for (int n : ranges)
            draws.push_back(Random(n));
        RandomSeed(seed);
        return draws;
    }

    // Picture names of the live explosions.
    std::vector<std::string> Explosions() {
        std::vector<std::string> names;
        for (TExplosion* e : SpritesOf<TExplosion>())
            names.push_back(e->Image() ? e->Image()->Name() : "");
        return names;
    }
};
