#pragma once

#include <string>

#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/PlayFixture.hpp"
#include "game/enemies/TBomb.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TBombShleif.hpp"
#include "game/player/TCursor.hpp"
#include "game/shell/GameImage.hpp"
#include "platform/headless/THeadlessApplication.hpp"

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
    // On the game-over screen once its name entry is open: Enter takes the name (a "P" is typed
    // first when there is none), turning the screen into the send question.
    void TakeGameOverName() {
        THeadlessApplication& app = m_run->App();
        ASSERT_NE(Form().EditBox, nullptr);
        if (Form().EditBox->Text.empty())
            app.PostChar('P');
        app.PostKeyDown(VK::Return);
        Step();
        app.PostKeyUp(VK::Return);
        Step();
    }
    // The send question answered No with the mouse.
    void ClickGameOverNo() {
        THeadlessApplication& app = m_run->App();
        ASSERT_NE(Form().Button2, nullptr);
        ASSERT_TRUE(Form().Button2->Visible);
        const int x = Form().Button2->X + Form().Button2->Width / 2,
                  y = Form().Button2->Y + Form().Button2->Height / 2;
        app.PostMouseButton(TMouseButton::Left, true, x, y);
        Step();
        app.PostMouseButton(TMouseButton::Left, false, x, y);
        Step();
    }
    void AnswerGameOverNo() {
        TakeGameOverName();
        ClickGameOverNo();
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
        for (TBomb* bomb : SpritesOf<TBomb>())
            bomb->Kill();
        for (TBombShleif* trail : SpritesOf<TBombShleif>())
            trail->Kill();
    }
    int CountNamed(const std::string& name) {
        int count = 0;
        for (const TSprite* sprite : Engine().SpriteList())
            count += !sprite->Dead() && sprite->Name() == name;
        return count;
    }
};
