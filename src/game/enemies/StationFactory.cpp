#include "game/enemies/StationFactory.hpp"

// TODO: stations and mega stations are not in the game yet; the ship's arrival rules already call
// here, so nothing arrives until they land.
TStation* CreateStation(TVeltoSprite&, double, double, int, int, int) { return nullptr; }

TMegaStation* CreateMegaStation(TVeltoSprite&, double, double, int, int, int) { return nullptr; }
