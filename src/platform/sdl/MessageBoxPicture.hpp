#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Platform/FontSystem.hpp"
#include "platform/sdl/MessageBoxLayout.hpp"
#include "platform/sdl/TMessageBoxChoice.hpp"

// The colours of a message box drawn in the game's window, 0xAARRGGBB.
namespace BoxColors {
constexpr uint32_t Backdrop = 0xFF10141Cu;
constexpr uint32_t Panel = 0xFF2A2F3Au;
constexpr uint32_t Border = 0xFF8090A8u;
constexpr uint32_t TitleBar = 0xFF3C5A8Cu;
constexpr uint32_t Text = 0xFFF0F0F0u;
constexpr uint32_t Button = 0xFF4A5060u;
constexpr uint32_t ButtonHover = 0xFF5C6478u;
constexpr uint32_t ButtonPressed = 0xFF30343Eu;
constexpr uint32_t Focus = 0xFFFFD060u;
}  // namespace BoxColors

// Paints the box that layout places onto a width x height picture of 0xAARRGGBB words (resized and
// filled with the backdrop first): the bordered panel, the title bar with the caption in
// captionFont, the text lines and the buttons with their labels in textFont. The button under the
// pointer is lighter, the one held down darker, and the focused one framed. Parts outside the
// picture are clipped.
void PaintMessageBox(std::vector<uint32_t>& picture, int width, int height, const TMessageBoxLayout& layout,
                     const TMessageBoxChoice& choice, const IFont& textFont, const IFont& captionFont);
