#pragma once

#include <string>

#include "game/PlayFixture.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/enemies/TBomb.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TBombShleif.hpp"
#include "game/player/TCursor.hpp"
#include "game/shell/GameImage.hpp"

// The game's life from stage to stage, run frame by frame without drawing.
class StageFlowFixture : public PlayFixture {
protected:
    TForm1& Form() { return m_run->Form(); }

    // Steps until the game is in that state, at most `limit` frames; returns the frames run.
    int StepUntil(TGameState state, int limit) {
        int frames = 0;
        while (Game.GameState != state && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    bool SoundPlaying(const std::string& name) {
        const TSoundListItem* sound = Form().Sound3D->SoundList().Find(name);
        return sound && sound->IsPlaying();
    }
    // Which picture file the image list holds: the game's has the ship, the menus' the menu frame.
    bool GamePictures() { return GameImage("player") != nullptr && GameImage("mainback") == nullptr; }
    bool MenuPictures() { return GameImage("mainback") != nullptr && GameImage("player") == nullptr; }
    bool MenuTimerRuns() { return Form().VeltoTimer1->Enabled() && !Form().GameTimer->Enabled(); }
    bool GameTimerRuns() { return Form().GameTimer->Enabled() && !Form().VeltoTimer1->Enabled(); }
    // Takes the stage's meteorites away with their trails. Killed without a contact they ask for no
    // successor, so the stream stays empty for the rest of the stage: for tests that count what the
    // formations alone do to an idle ship.
    void EmptyMeteoriteStream() {
        for (TBomb* bomb : SpritesOf<TBomb>()) bomb->Kill();
        for (TBombShleif* trail : SpritesOf<TBombShleif>()) trail->Kill();
    }
    int CountNamed(const std::string& name) {
        int count = 0;
        for (const TSprite* sprite : Engine().SpriteList()) count += !sprite->Dead() && sprite->Name() == name;
        return count;
    }
};
