#include "game/enemies/PrizeEnders.hpp"

#include "game/enemies/TIslandRound.hpp"

// TODO: the station core (TFortRound) joins as it lands.
bool EndsPrize(const TSprite& other) {
    return dynamic_cast<const TIslandRound*>(&other) != nullptr;
}
