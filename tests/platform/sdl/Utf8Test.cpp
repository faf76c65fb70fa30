#include <gtest/gtest.h>

#include "platform/sdl/Utf8.hpp"

TEST(Utf8, DecodesTypedTextAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"", U""},
        {"Az~", U"Az~"},
        {"\xC3\xA4\xC3\xB1", U"\u00E4\u00F1"},              // two-byte: a and n with marks
        {"\xE2\x82\xAC", U"\u20AC"},                        // three-byte: euro sign
        {"\xF0\x9F\x98\x80", U"\U0001F600"},                // four-byte
        {"\xC3", U"\uFFFD"},                                // truncated at the end
        {"\xC3x", U"\uFFFDx"},                              // continuation missing
        {"\x80", U"\uFFFD"},                                // stray continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}
