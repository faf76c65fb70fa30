#include "platform/sdl/TSdlWindow.hpp"
