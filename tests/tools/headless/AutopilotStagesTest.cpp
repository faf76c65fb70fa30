#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <typeinfo>

#include "InGameFolder.hpp"
#include "THeadlessRun.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/enemies/TBomb.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TFish.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/enemies/TIslandBack.hpp"
#include "game/enemies/TIslandPushka.hpp"
#include "game/enemies/TMegaStation.hpp"
#include "game/enemies/TMegaStationPushka.hpp"
#include "game/enemies/TStation.hpp"
#include "game/enemies/TStationPushka.hpp"
#include "game/player/TPriz.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The autopilot flies the first six stages of a game without drawing and meets everything a stage can
// bring onto the screen. It keeps a spare life, so one bad moment does not end the tour early. Run
// under the sanitizers too, it is the long game that must neither crash nor leak. The frame at which
// each kind first showed is printed, for captures with zarnix-headless (same seeds, drawn).

namespace {

bool OnScreen(const TSprite& s) {
    return s.Y() + s.Height() > 0 && s.Y() < 600 && s.X() + s.Width() > 0 && s.X() < 800;
}

// What a sprite counts as: its class, meteorites by kind and prizes by look.
std::string KindOf(const TSprite& s) {
    if (auto* bomb = dynamic_cast<const TBomb*>(&s))
        return "meteorite " + std::to_string(bomb->MeteorType);
    if (dynamic_cast<const TPriz*>(&s))
        return "prize " + s.Name();
    if (dynamic_cast<const TStation*>(&s))
        return "station";
    if (dynamic_cast<const TStationPushka*>(&s))
        return "station cannon";
    if (dynamic_cast<const TMegaStation*>(&s))
        return "mega station";
    if (dynamic_cast<const TMegaStationPushka*>(&s))
        return "mega station cannon";
    if (dynamic_cast<const TIslandBack*>(&s))
        return "island";
    if (dynamic_cast<const TIslandPushka*>(&s))
        return "island cannon";
    if (dynamic_cast<const TEnemyShip*>(&s))
        return "enemy ship";
    if (dynamic_cast<const TFortPula*>(&s))
        return "enemy bullet";
    if (dynamic_cast<const TFish*>(&s))
        return "fish";
    return "";
}

}  // namespace

TEST(AutopilotStages, TheFirstSixStagesBringEveryKindOfObjectOnScreen) {
    InGameFolder folder;
    THeadlessOptions options;
    options.Seed = 2;
    options.PlayStage = 1;
    options.Render = false;
    options.Autopilot = true;
    THeadlessRun run(std::move(options));
    run.Start();

    constexpr int kFrameLimit = 150000;
    std::map<std::string, int> firstSeen;
    while (Game.Stage <= 6 && run.Frame() < kFrameLimit) {
        Game.Lives = std::max(Game.Lives, 2);
        run.StepFrame();
        for (const TSprite* sprite : run.Form().VeltoSprite1->SpriteList()) {
            if (sprite->Dead() || !sprite->Visible || !OnScreen(*sprite))
                continue;
            const std::string kind = KindOf(*sprite);
            if (!kind.empty())
                firstSeen.try_emplace(kind, run.Frame());
        }
    }
    for (const auto& [kind, frame] : firstSeen)
        std::cout << kind << " first on screen at frame " << frame << '\n';

    EXPECT_EQ(Game.Stage, 7) << "stopped at frame " << run.Frame();
    for (const char* kind :
         {"station", "station cannon", "mega station", "mega station cannon", "island", "island cannon",
          "meteorite 0", "meteorite 1", "meteorite 2", "enemy ship", "enemy bullet", "fish", "prize priz1",
          "prize priz2", "prize priz3", "prize prizshield", "prize heart", "prize prizlife", "prize money"}) {
        EXPECT_TRUE(firstSeen.contains(kind)) << kind << " never showed";
    }
}
