#pragma once

#include <cairo.h>

#include <string>

// The menu look: dark translucent glass with cyan edges, titles in the display face.

constexpr uint32_t EdgeCyan = 0x3FE0FF;
constexpr uint32_t BodyText = 0xC8D8F0;

// A glass panel filling (x, y, w, h); `bright` raises the edge and glow (hover state).
void GlassPanel(cairo_t* cr, double x, double y, double w, double h, double radius, bool bright = false);
// A panel title centred on cx with its baseline at y, plus a fading rule under it.
void PanelTitle(cairo_t* cr, const std::string& text, double cx, double y, double size);
// A small lamp socket where a menu light sits, centred at (x, y).
void LampSocket(cairo_t* cr, double x, double y);
