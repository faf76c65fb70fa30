#pragma once

#include <vector>

#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "game/PlayFixture.hpp"
#include "game/enemies/TEnemySeries.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TShipParams.hpp"

// Play at stage 1 with the enemy side under the test's control: the stage parameters the series reads
// are set here directly (stage 1's values), and the stage has run out (StageLength 0) so that the
// series sends nothing unless a test gives the stage a length.
class EnemyFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Game.SoundOn = true;
        Form().SeriesBand1 = 600;
        Form().SeriesBand2 = 960;
        Ship().FormationRange = 8;
        Ship().ShipTypeRange = 1;
        Ship().LevelRange = 2;
        Ship().StageLength = 0;
        Ship().Distance = 0;
    }

    TForm1& Form() { return m_run->Form(); }
    TEnemySeries& Series() { return *Form().Series; }

    // A ship of slot 0 with the given parameters, its top-left corner put at (x, y).
    TEnemyShip* MakeShip(int kind, const TShipParams& params, double x, double y, int shipType = 0,
                         double depthOffset = 0) {
        Form().ShipParams[0] = params;
        auto* ship = new TEnemyShip(Engine(), 0, 0, shipType, 0, kind, 0, depthOffset);
        ship->SetX(static_cast<float>(x));
        ship->SetY(static_cast<float>(y));
        return ship;
    }

    bool SoundPlaying(const char* name) {
        TSoundListItem* sound = Form().Sound3D->SoundList().Find(name);
        return sound && sound->IsPlaying();
    }
};
