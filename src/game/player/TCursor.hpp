#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The mouse pointer of the menu screens: "cursor", five frames of 10 frames each. Its top-left corner
// sits on the pointer, in screen pixels, in a window and in full screen alike (the window maps the
// pointer through its letterbox). The menus move it and draw it again after the GUI so that it shows
// on top; they kill it when their screen is left.
class TCursor : public TSprite {
public:
    // Needs the main form (the pointer is read from its window).
    explicit TCursor(TVeltoSprite& engine);

    void Move(float delta) override;

    // Counts every Move and is never reset; the frame steps on every tenth count.
    int Counter = 0;

private:
    void FollowPointer();
};
