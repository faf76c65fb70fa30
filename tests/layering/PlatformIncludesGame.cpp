#include "game/shell/GameGlobals.hpp"
