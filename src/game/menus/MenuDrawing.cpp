/*
 * Draws the parts every menu frame shares. DrawMenuBackground opens the scene and DrawMenuEnding
 * closes it, so a screen draws its own pieces between the two.
 */
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/menus/CreditsLine.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TRunningString.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/TForm1.hpp"

// The sprites lie behind "mainback", the frame of every menu screen; the lights shine on top of it.
void TForm1::DrawMenuBackground() {
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    DrawPicture("mainback", 0, 0);
    DrawLights();
}

void TForm1::DrawMenuEnding() {
    // Credits first, then the cursor, so the cursor lies over the credits line.
    DrawCredits();
    DrawCursor();
    VeltoScreen1->EndScene();
}

void TForm1::DrawLights() {
    // Empty light slots are skipped.
    for (TLight* light : Lights) {
        if (light)
            light->Draw();
    }
}

void TForm1::DrawCredits() {
    // No credits are drawn until RunningString exists.
    if (RunningString)
        DrawCreditsLine(*VeltoFont2, RunningString->Window);
}

void TForm1::DrawCursor() {
    if (Game.Cursor)
        Game.Cursor->Draw();
}
