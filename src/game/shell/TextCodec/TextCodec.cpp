/*
 * Text is turned into symbols of CodecAlphabet and back through a string of '0' and '1' digits.
 * Encoding writes each byte as 8 digits, then regroups them by 5. Decoding writes each symbol as 5
 * digits, then regroups them by 8. Each regrouping left-pads with zeros by starting its first
 * group part-filled, without inserting digits. SymbolValues is the inverse of CodecAlphabet, built
 * at compile time for the decoder.
 */
#include "game/shell/TextCodec/TextCodec.hpp"

#include <array>

namespace {

// Symbol value of every character code; -1 for characters outside the alphabet.
constexpr std::array<int, 256> MakeSymbolValues() {
    std::array<int, 256> values{};
    // Every code starts as -1, so any character the next loop does not assign stays marked as
    // outside the alphabet.
    for (int& v : values)
        v = -1;
    for (std::size_t i = 0; i < CodecAlphabet.size(); ++i)
        values[static_cast<unsigned char>(CodecAlphabet[i])] = static_cast<int>(i);
    return values;
}

constexpr std::array<int, 256> SymbolValues = MakeSymbolValues();

static_assert(CodecAlphabet.size() == 32);

}  // namespace

std::string TextToBits(std::string_view text) {
    std::string bits;
    bits.reserve(text.size() * 8);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        for (int bit = 7; bit >= 0; --bit)
            bits.push_back((byte >> bit) & 1 ? '1' : '0');
    }
    return bits;
}

std::string BitsToSymbols(std::string_view bits) {
    // The leading "0" padding is not materialised: the first group simply starts with that many zeros.
    const std::size_t padding = (5 - bits.size() % 5) % 5;
    std::string symbols;
    symbols.reserve((bits.size() + padding) / 5);
    int value = 0;
    int filled = static_cast<int>(padding);
    for (char digit : bits) {
        value = value * 2 + (digit != '0' ? 1 : 0);
        if (++filled == 5) {
            symbols.push_back(CodecAlphabet[static_cast<std::size_t>(value)]);
            value = 0;
            filled = 0;
        }
    }
    return symbols;
}

std::string SymbolsToBits(std::string_view symbols) {
    std::string bits;
    bits.reserve(symbols.size() * 5);
    for (char c : symbols) {
        const int value = SymbolValues[static_cast<unsigned char>(c)];
        // Foreign characters add no digits, so the later groups of 8 are formed as if they were
        // absent.
        if (value < 0)
            continue;
        for (int bit = 4; bit >= 0; --bit)
            bits.push_back((value >> bit) & 1 ? '1' : '0');
    }
    return bits;
}

std::string BitsToText(std::string_view bits) {
    // Example: 4 symbols give 20 digits; padding 4 makes 3 bytes. The first byte gets its 4 real
    // digits after the encoder's own zero padding, which is how the leading code-0 character
    // appears.
    const std::size_t padding = (8 - bits.size() % 8) % 8;
    std::string text;
    text.reserve((bits.size() + padding) / 8);
    int value = 0;
    int filled = static_cast<int>(padding);
    for (char digit : bits) {
        value = value * 2 + (digit == '1' ? 1 : 0);
        if (++filled == 8) {
            text.push_back(static_cast<char>(value));
            value = 0;
            filled = 0;
        }
    }
    return text;
}

std::string EncodeText(std::string_view text) {
    return BitsToSymbols(TextToBits(text));
}

std::string DecodeText(std::string_view symbols) {
    return BitsToText(SymbolsToBits(symbols));
}

std::string PadToMultipleOfFive(std::string text, char pad) {
    while (text.size() % 5 != 0)
        text.push_back(pad);
    return text;
}
