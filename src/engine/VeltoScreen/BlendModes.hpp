#pragma once

#include <array>
#include <cstddef>

#include "engine/Core/Platform/RenderDevice.hpp"

// The game's blend modes: the source and destination factors of each mode number. The screen sets
// them on the device (TVeltoScreen::SetBlendMode); device tests draw every mode from this table.
struct TBlendPair {
    TBlendFactor Source;
    TBlendFactor Dest;
};

inline constexpr std::array<TBlendPair, 14> kBlendModes = {{
    {TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha},       // 0
    {TBlendFactor::One, TBlendFactor::One},                    // 1
    {TBlendFactor::SrcAlpha, TBlendFactor::One},               // 2
    {TBlendFactor::SrcColor, TBlendFactor::InvSrcColor},       // 3
    {TBlendFactor::SrcColor, TBlendFactor::One},               // 4
    {TBlendFactor::Zero, TBlendFactor::SrcColor},              // 5
    {TBlendFactor::Zero, TBlendFactor::SrcAlpha},              // 6
    {TBlendFactor::Zero, TBlendFactor::InvSrcColor},           // 7
    {TBlendFactor::Zero, TBlendFactor::InvSrcAlpha},           // 8
    {TBlendFactor::InvDestColor, TBlendFactor::Zero},          // 9
    {TBlendFactor::SrcColor, TBlendFactor::SrcColor},          // 10
    {TBlendFactor::DestColor, TBlendFactor::DestColor},        // 11
    {TBlendFactor::InvSrcColor, TBlendFactor::InvSrcColor},    // 12
    {TBlendFactor::InvDestColor, TBlendFactor::InvDestColor},  // 13
}};

// The factors of a mode number; any number outside 0..13 uses the factors of mode 0.
constexpr TBlendPair BlendModeFactors(int mode) {
    return (mode >= 0 && mode < static_cast<int>(kBlendModes.size())) ? kBlendModes[static_cast<size_t>(mode)]
                                                                      : kBlendModes[0];
}
