#include "game/enemies/PrizeEnders.hpp"

#include "game/enemies/TFortRound.hpp"

// TODO: the island centre (TIslandRound) joins as it lands.
bool EndsPrize(const TSprite& other) {
    return dynamic_cast<const TFortRound*>(&other) != nullptr;
}
