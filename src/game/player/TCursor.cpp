/*
 * Keeps the menu pointer sprite on the mouse: creation and every Move read the pointer from the
 * main form's window and put the sprite there.
 */
#include "game/player/TCursor.hpp"

#include "engine/Core/Platform/Application.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/TForm1.hpp"

TCursor::TCursor(TVeltoSprite& engine) : TSprite(engine) {
    if (TImageListItem* image = GameImage("cursor"))
        SetImage(image);
    SetName("cursor");
    SetFrame(0);
    Collidable = true;
    PixelCheck = true;
    // Placed at creation so the pointer is already in place before its first Move.
    FollowPointer();
    SetZ(500);
}

void TCursor::Move(float /*delta*/) {
    if (Counter % 10 == 0)
        SetFrame(Frame() == 4 ? 0 : Frame() + 1);
    Counter = Counter + 1;
    FollowPointer();
}

void TCursor::FollowPointer() {
    int x = 0, y = 0;
    Game.Form1->Host().App->MainWindow().CursorPos(x, y);
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
}
