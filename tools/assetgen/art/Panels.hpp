#pragma once

#include <cairo.h>

#include <string>

#include "Draw.hpp"

// The menu look: dark translucent glass with cyan edges, titles in the display face.

constexpr uint32_t EdgeCyan = 0x3FE0FF;
constexpr uint32_t BodyText = 0xC8D8F0;

// A glass panel filling (x, y, w, h); `bright` raises the edge and glow (hover state).
void GlassPanel(cairo_t* cr, double x, double y, double w, double h, double radius, bool bright = false);
// A panel title centred on cx with its baseline at y, plus a fading rule under it.
void PanelTitle(cairo_t* cr, const std::string& text, double cx, double y, double size);
// A small lamp socket where a menu light sits, centred at (x, y).
void LampSocket(cairo_t* cr, double x, double y);

// The window of the menu frame ("mainback"): everything drawn beneath the frame shows through it,
// and every menu button rests inside it (the lowest, the help and high-score buttons, end at y 563).
constexpr Box MenuWindow{50, 20, 700, 552};
// The dark strip that a help page, drawn over the frame at (50, 20), paints under the scrolling
// credits line, whose text the game starts at (330, 18) and keeps inside this strip (its letters
// reach from y 26 to 49). On the other screens the line runs over the frame's clear window.
constexpr Box CreditsStripRect{320, 20, 336, 32};
// Paints the credits strip at `r` (in the current user space).
void CreditsStrip(cairo_t* cr, const Box& r);
