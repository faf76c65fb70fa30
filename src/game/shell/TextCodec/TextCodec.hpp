#pragma once

#include <string>
#include <string_view>

// The game's 5-bit text codec. It turns any text into symbols of CodecAlphabet and back; the settings
// file writes every line through it and the score report travels in it, so the score server links this
// same code to read reports.
//
// EncodeText(text) = BitsToSymbols(TextToBits(text)); DecodeText(symbols) =
// BitsToText(SymbolsToBits(symbols)). A text of n characters encodes to ceil(8n / 5) symbols. It decodes back
// exactly when n is a multiple of 5; otherwise the padding bits come back as one leading character of code 0
// ("true" decodes to
// "\0true"). Callers that need exact round trips pad their texts to a multiple of 5 (PadToMultipleOfFive).
//
// Every function accepts any input (binary bytes, foreign characters) and runs in linear time; none
// throws except for lack of memory.

// The 32 symbols: the symbol of the 5-bit value v is CodecAlphabet[v]. Capital letters and digits, all
// different. Files and reports written with one table can be read only with the same table, so this
// value never changes.
inline constexpr std::string_view CodecAlphabet = "QH7W2XK9BMZ4TR0CVN5YEJ3GPL8DFS6A";

// Each byte of text as 8 binary digits, most significant first.
std::string TextToBits(std::string_view text);
// Left-pads bits with "0" to a multiple of 5, then maps each group of 5 (first digit most significant)
// to its symbol. Any digit other than '0' counts as 1.
std::string BitsToSymbols(std::string_view bits);
// Each symbol as its 5 binary digits; characters that are not in CodecAlphabet are skipped.
std::string SymbolsToBits(std::string_view symbols);
// Left-pads bits with "0" to a multiple of 8, then maps each group of 8 to the byte of that value. Only
// the digit '1' counts as 1. Empty bits give an empty text.
std::string BitsToText(std::string_view bits);

std::string EncodeText(std::string_view text);
std::string DecodeText(std::string_view symbols);

// Appends pad until the length is a multiple of 5 (an empty text stays empty).
std::string PadToMultipleOfFive(std::string text, char pad);
