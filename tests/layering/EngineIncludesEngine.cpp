// Allowed: the engine includes its own headers. Compiles, so the failures beside it are the layering.
#include "engine/Core/Color.hpp"
