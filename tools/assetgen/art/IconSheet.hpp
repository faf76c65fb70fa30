#pragma once

#include <string>
#include <vector>

#include "ArtItem.hpp"

// The icon at each of its sizes, for review: every size at 1:1 on a dark and on a light desktop, then
// the smallest sizes enlarged pixel for pixel. Returns false when the file cannot be written.
[[nodiscard]] bool WriteIconSheet(const std::vector<ArtImage>& icons, const std::string& path);
