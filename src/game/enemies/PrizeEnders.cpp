#include "game/enemies/PrizeEnders.hpp"

// TODO: the island centre (TIslandRound) and the station core (TFortRound) join as they land; until
// then nothing in a stage takes a prize away.
bool EndsPrize(const TSprite&) {
    return false;
}
