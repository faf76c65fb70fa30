/*
 * Decodes UTF-8 into code points one sequence at a time. The lead byte fixes the sequence's length
 * and payload bits, and each continuation byte adds six more bits. A sequence that fails any check
 * yields U+FFFD and decoding resumes at the very next byte.
 */
#include "platform/sdl/Utf8.hpp"

namespace {
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // A lead byte that matches no form (a stray continuation, or F8 to FF) keeps length 0. A
        // sequence cut off by the end fails here, before any byte past the end is read.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = IsContinuation(byte);
            cp = (cp << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (cp < minimum[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            valid = false;
        if (valid) {
            result.push_back(cp);
            i += length;
        } else {
            // Skipping only the lead byte lets the bytes after it start again. C0 AF decodes to
            // 0x2F, which is overlong, so C0 gives U+FFFD; then AF, a bare continuation, gives a
            // second one.
            result.push_back(Replacement);
            ++i;
        }
    }
    return result;
}
