#pragma once

#include <string>

class TImageListItem;

// The picture of that name in the picture file the image list holds now (menu or game pictures);
// nullptr when the file lacks it. Needs the main form.
TImageListItem* GameImage(const std::string& name);

// Draws the whole picture of that name at (x, y), unturned, unscaled, opaque, blend mode 0: the
// screens' way of drawing a fixed picture. Nothing happens when the picture file lacks it.
void DrawPicture(const std::string& name, int x, int y);
