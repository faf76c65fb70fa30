#pragma once

#include <string>
#include <vector>

// A text's own lines: "\r\n", "\n" and "\r" each end a line. An empty text is one empty line.
std::vector<std::string> SplitLines(const std::string& text);
