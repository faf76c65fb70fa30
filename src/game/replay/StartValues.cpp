/*
 * Copies a replay's start values between the running game and a TReplayStart, in two pairs. The
 * new-game pair covers the generator, stage, counters, pointer, held keys and ship parameters; the
 * first-step pair covers the generator and the intro counter. Each restore writes back exactly the
 * fields its matching capture read, converting the ship-parameter slots field by field between the
 * form's struct and the replay's.
 */
#include "game/replay/StartValues.hpp"

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/Random.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// Both directions loop over kReplayShipParamSlots, so the form's array must have exactly that many
// slots.
static_assert(std::tuple_size_v<decltype(TForm1::ShipParams)> == kReplayShipParamSlots);

void CaptureNewGameValues(TForm1& form, TReplayStart& start) {
    start.RandomAtNewGame = RandomState();
    start.Stage = Game.Stage;
    start.StateTicks = Game.StateTicks;
    start.CometsReleased = Game.CometsReleased;
    start.IslandFireCounter = Game.Island.FireCounter;
    start.IslandCannonTurn = form.IslandCannonTurn;
    form.Host().App->MainWindow().CursorPos(start.CursorX, start.CursorY);
    start.HeldKeys.clear();
    // Held keys become a list of key codes that ascend because the loop runs upward, which is the
    // only order the decoder accepts.
    for (int key = 0; key < VK::TableSize; ++key) {
        if (Game.KeyHeld[static_cast<size_t>(key)])
            start.HeldKeys.push_back(key);
    }
    for (size_t i = 0; i < kReplayShipParamSlots; ++i) {
        const TShipParams& from = form.ShipParams[i];
        start.ShipParams[i] = {from.SpeedX, from.SpeedY, from.Range, from.Depth, from.Amp, from.Dir};
    }
}

void CaptureFirstStepValues(TReplayStart& start) {
    start.RandomAtFirstStep = RandomState();
    start.IntroTicks = Game.MenuTicks;
}

void RestoreNewGameValues(TForm1& form, const TReplayStart& start) {
    form.Host().App->MainWindow().WarpCursor(start.CursorX, start.CursorY);
    Game.Stage = start.Stage;
    Game.StateTicks = start.StateTicks;
    Game.CometsReleased = start.CometsReleased;
    Game.Island.FireCounter = start.IslandFireCounter;
    form.IslandCannonTurn = start.IslandCannonTurn;
    // Clearing first releases any key held now that was not held when the game was recorded.
    Game.KeyHeld.fill(false);
    for (int key : start.HeldKeys)
        Game.KeyHeld[static_cast<size_t>(key)] = true;
    for (size_t i = 0; i < kReplayShipParamSlots; ++i) {
        const TReplayShipParams& from = start.ShipParams[i];
        form.ShipParams[i] = {from.SpeedX, from.SpeedY, from.Range, from.Depth, from.Amp, from.Dir};
    }
    // Last: the pointer's move may have drawn nothing, but the generator goes back all the same.
    SetRandomState(start.RandomAtNewGame);
}

void RestoreFirstStepValues(const TReplayStart& start) {
    SetRandomState(start.RandomAtFirstStep);
    Game.MenuTicks = start.IntroTicks;
}
