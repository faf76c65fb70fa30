// Allowed: the game includes the engine's headers.
#include "engine/VeltoScreen/TVeltoScreen.hpp"
