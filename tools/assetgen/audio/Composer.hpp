#pragma once

#include "SongPlan.hpp"
#include "XmModule.hpp"

// Turns a song plan into a module: one four-bar pattern (64 rows of sixteenth notes, speed 6) per
// section, identical sections sharing one pattern, the plan's restart position for the loop, and the
// instrument bank's instruments. Only the parts some section uses get a channel.
[[nodiscard]] XmModule Compose(const SongPlan& song);
