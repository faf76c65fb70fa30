#pragma once

#include <cstdint>
#include <vector>

#include "XmModule.hpp"

// Serialises a module to the FastTracker 2 XM format, version 0x0104: a 336-byte module header
// (whose size field, 276, counts from offset 60), packed patterns (header length 9; packed size 0 for
// an empty pattern), and one 263-byte instrument header with one 40-byte sample header and
// delta-encoded 16-bit sample data per instrument (lengths and loops in bytes).
// The module must be consistent (asserted): 1..32 channels, at most 256 orders and patterns, every
// order naming an existing pattern with that channel count, restart position inside the order list.
[[nodiscard]] std::vector<std::uint8_t> EncodeXm(const XmModule& module);
