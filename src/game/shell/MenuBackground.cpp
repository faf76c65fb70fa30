#include "engine/Core/Random.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuPlanet.hpp"
#include "game/player/TRunningString.hpp"
#include "game/player/TTitleSpace.hpp"
#include "game/shell/TForm1.hpp"

namespace {

struct TLightPlace {
    float X, Y, ScaleX, ScaleY;
};

// Light 1 .. 5 in each layout; the menu layout is where the lights are created.
constexpr TLightPlace kMenuLights[5] = {
    {730, 40, 1, 1}, {748, 40, 1, 1}, {295, -5, 1, 1}, {740, 111, 1, 1}, {-11, 52, 1, 1},
};
constexpr TLightPlace kDialogLights[5] = {
    {597, 167, 0.5f, 0.5f},  {608, 167, 0.5f, 0.5f}, {322, 140, 0.623f, 0.54f},
    {605, 199, 0.62f, 0.5f}, {134, 173, 0.6f, 0.6f},
};

}  // namespace

// The steps, in the order the menus have always built them.
void TForm1::BuildMenuBackground(bool leavingLogo) {
    TVeltoSprite& engine = *VeltoSprite1;
    // Two layers of turning space, three tiles each, stacked upwards from the screen's top.
    for (int kind = 0; kind <= 1; ++kind) {
        for (int y : {0, -599, -1198})
            new TTitleSpace(engine, -209, y, kind);
    }
    CreateLights();
    auto makePlanet = [&engine] {
        const int x = Random(700);
        new TMenuPlanet(engine, x, -Random(500));
    };
    if (!leavingLogo)
        makePlanet();
    // The credits line measures its characters in this face.
    VeltoFont2->SetFont("DS Crystal", 18, 0);
    RunningString = new TRunningString(engine);
    if (leavingLogo)
        makePlanet();
}

void TForm1::CreateLights() {
    for (int i = 0; i < 5; ++i) {
        Lights[static_cast<size_t>(i)] = new TLight(*VeltoSprite1, kMenuLights[i].X, kMenuLights[i].Y, i + 1);
    }
}

void TForm1::KillLights() {
    for (TLight*& light : Lights) {
        if (light)
            light->Kill();
        light = nullptr;
    }
}

void TForm1::ArrangeLights(TLightLayout layout) {
    const TLightPlace* places = layout == TLightLayout::Menu ? kMenuLights : kDialogLights;
    for (int i = 0; i < 5; ++i) {
        TLight* light = Lights[static_cast<size_t>(i)];
        if (!light)
            continue;
        light->SetX(places[i].X);
        light->SetY(places[i].Y);
        light->ScaleX = places[i].ScaleX;
        light->ScaleY = places[i].ScaleY;
    }
}
