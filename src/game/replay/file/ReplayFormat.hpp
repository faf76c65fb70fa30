#pragma once

#include <cstdint>
#include <string_view>

// What the replay file's writer and reader share.
inline constexpr std::string_view kReplayMagic = "ZRPL";
// Bumped when the layout of the file changes.
inline constexpr uint64_t kReplayFormatVersion = 1;
// Mouse positions and wheel steps are screen-sized; these bound what a file may claim.
inline constexpr int kReplayMaxCoordinate = 1'000'000;
inline constexpr int kReplayMaxWheelSteps = 1'000'000;
inline constexpr int kReplayMaxStage = 1'000'000;
