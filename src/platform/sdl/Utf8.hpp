#pragma once

#include <string>
#include <string_view>

// Decodes UTF-8 text (as typed text arrives from the toolkit) into code points. A malformed or
// truncated sequence becomes one U+FFFD per offending byte, so no typed character is lost silently
// and decoding never reads past the end.
std::u32string DecodeUtf8(std::string_view text);
