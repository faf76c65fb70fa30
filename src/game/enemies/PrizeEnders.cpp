/*
 * Tests by dynamic type whether a touched sprite is a fort or island round centre.
 */
#include "game/enemies/PrizeEnders.hpp"

#include "game/enemies/TFortRound.hpp"
#include "game/enemies/TIslandRound.hpp"

bool EndsPrize(const TSprite& other) {
    return dynamic_cast<const TFortRound*>(&other) || dynamic_cast<const TIslandRound*>(&other);
}
