#pragma once

#include "ArtItem.hpp"

// The application icon: the player's fighter climbing out of a space backdrop on a rounded tile.
// Each size is painted on its own pixel grid rather than shrunk from the largest, so the tile's rim
// and the fighter's silhouette land on whole pixels and stay sharp at 32 x 32.
ArtImage PaintIcon(int size);
