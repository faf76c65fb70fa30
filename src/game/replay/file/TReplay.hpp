#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/Platform/Application.hpp"

// A recorded game: where it started, every window message the game received while it ran, each
// stamped with the number of game-timer steps done before it, and how it ended. The rules depend only
// on these, so playing the messages back at their steps from the same start plays the same game.

// Bounds a replay file is held to; ReadReplay refuses anything beyond them. A game at 120 steps a
// second for a day is about 10 million steps.
inline constexpr size_t kMaxReplayBytes = 4 * 1024 * 1024;
inline constexpr uint64_t kMaxReplayMessages = 2'000'000;
inline constexpr uint64_t kMaxReplaySteps = 100'000'000;
inline constexpr size_t kMaxRulesVersionLength = 64;
// The form keeps the movement parameters of this many formation slots.
inline constexpr size_t kReplayShipParamSlots = 11;

// One formation slot's movement parameters (TShipParams), which carry over from game to game.
struct TReplayShipParams {
    double SpeedX = 0;
    double SpeedY = 0;
    double Range = 0;
    double Depth = 0;
    double Amp = 0;
    bool Dir = false;

    // Bit for bit: a replay must bring back exactly the values it recorded.
    bool operator==(const TReplayShipParams& other) const;
};

// What the rules read at the start of a game besides the input: the generator's state and the values
// a new game does not reset.
struct TReplayStart {
    // The game's Random state when the new game began, and when its first game-timer step began (the
    // menu frame that started the game runs on in between).
    uint64_t RandomAtNewGame = 0;
    uint64_t RandomAtFirstStep = 0;
    int Stage = 1;
    // The state frame counter, which the menu leaves where it stopped and play does not reset.
    int StateTicks = 0;
    // The stage intro's frame counter as the first game-timer step found it.
    int IntroTicks = 0;
    int CometsReleased = 0;
    int IslandFireCounter = 0;
    int IslandCannonTurn = 0;
    // The pointer, in screen pixels.
    int CursorX = 0;
    int CursorY = 0;
    // Virtual-key codes held down when the game began, ascending.
    std::vector<int> HeldKeys;
    std::array<TReplayShipParams, kReplayShipParamSlots> ShipParams{};

    bool operator==(const TReplayStart&) const = default;
};

struct TReplayMessage {
    // Game-timer steps done before the game received the message.
    uint64_t Step = 0;
    TWindowMessage Message;

    // Only the fields of the message's kind count.
    bool operator==(const TReplayMessage& other) const;
};

enum class TReplayEndKind : uint8_t {
    // The last life was lost.
    GameOver = 1,
    // The player left the game from the in-game leave dialog.
    Left = 2,
    // The recording was stopped while the game went on (a headless run that ran out of frames).
    Stopped = 3,
};

struct TReplayEnd {
    TReplayEndKind Kind = TReplayEndKind::GameOver;
    int Score = 0;
    int Stage = 0;
    // Game-timer steps of the whole game, the one it ended in included.
    uint64_t Steps = 0;

    bool operator==(const TReplayEnd&) const = default;
};

struct TReplay {
    std::string RulesVersion;
    TReplayStart Start;
    // In the order the game received them; steps never decrease and never pass End.Steps.
    std::vector<TReplayMessage> Messages;
    TReplayEnd End;

    bool operator==(const TReplay&) const = default;
};

// Why a replay cannot stand for a reported score, or empty when it can: a reported score is a game
// from the first stage to game over, so a replay that starts later (a test run from a later stage)
// or stops before game over proves nothing about it.
std::string WholeGameProblem(const TReplay& replay);
