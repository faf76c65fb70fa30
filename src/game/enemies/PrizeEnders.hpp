#pragma once

class TSprite;

// Whether touching this sprite ends a prize: the invisible round centres of islands and station cores
// (not the mega station's core).
bool EndsPrize(const TSprite& other);
