#pragma once

#include "game/TestGameFolder.hpp"

// The game's files (the build's pictures and sounds) in a private folder that is the current
// directory for a test's lifetime, so the settings a run writes stay with that run.
class InGameFolder : public TestGameFolder {};
