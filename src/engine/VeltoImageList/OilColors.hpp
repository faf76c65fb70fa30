#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The named colours a data file may use for TransparentColor: the fixed colours (0x00BBGGRR), the
// system colours (0xFF000000 + index) and clNone / clDefault. Names match exactly (letter case counts).
std::optional<uint32_t> ColorFromIdent(const std::string& name);
