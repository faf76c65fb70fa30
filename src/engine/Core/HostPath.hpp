#pragma once

#include <string>

// The game's file names are written with backslashes ("Data\\data.oil", "Sounds\\1.xm"). This is the
// one place that turns them into names of this platform: every backslash becomes a slash.
std::string HostPath(const std::string& gameName);
