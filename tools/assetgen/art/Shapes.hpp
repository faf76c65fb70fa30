#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

// A path symmetric about x = cx, given as its right half (x offsets from the centre line, y) in order;
// the left half is its mirror image, walked back.
void MirrorPath(cairo_t* cr, double cx, std::initializer_list<std::pair<double, double>> half);

// Strokes the current path with a thin dark outline (keeps nothing).
void Outline(cairo_t* cr, double width = 1.3);
