#pragma once

#include <string>

#include "engine/VeltoSprite/TSprite.hpp"

// The picture of a menu, dialog or message screen. The menus move it, swap its image and kill it.
class TMenuScreen : public TSprite {
public:
    // The sprite belongs to the engine. An image name the loaded picture file lacks leaves the sprite
    // without a picture (it draws nothing) rather than failing.
    TMenuScreen(TVeltoSprite& engine, double x, double y, int z, const std::string& imageName,
                const std::string& name, int alpha, bool visible);

    // One frame of a message dropping in from above: 25 pixels down while above y; a step that
    // passes y puts it on y.
    void DropTo(float y);
};
