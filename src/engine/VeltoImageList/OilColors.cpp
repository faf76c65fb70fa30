/*
 * Maps the colour identifiers a data file may write for TransparentColor to their numeric values,
 * using a linear search through one fixed table of name and value pairs.
 */
#include "engine/VeltoImageList/OilColors.hpp"

#include <array>
#include <utility>

namespace {

// Base of the system colours; each system entry adds its index to it, so clMenu is 0xFF000004.
constexpr uint32_t kSystem = 0xFF000000u;

// Fixed colours are 0x00BBGGRR, so clRed keeps its 0xFF in the low byte and clBlue in the third.
// The array size must equal the number of entries written, because extra slots would hold null
// names that the comparison below would read.
constexpr std::array<std::pair<const char*, uint32_t>, 52> kColors = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", kSystem + 0},
    {"clBackground", kSystem + 1},
    {"clActiveCaption", kSystem + 2},
    {"clInactiveCaption", kSystem + 3},
    {"clMenu", kSystem + 4},
    {"clWindow", kSystem + 5},
    {"clWindowFrame", kSystem + 6},
    {"clMenuText", kSystem + 7},
    {"clWindowText", kSystem + 8},
    {"clCaptionText", kSystem + 9},
    {"clActiveBorder", kSystem + 10},
    {"clInactiveBorder", kSystem + 11},
    {"clAppWorkSpace", kSystem + 12},
    {"clHighlight", kSystem + 13},
    {"clHighlightText", kSystem + 14},
    {"clBtnFace", kSystem + 15},
    {"clBtnShadow", kSystem + 16},
    {"clGrayText", kSystem + 17},
    {"clBtnText", kSystem + 18},
    {"clInactiveCaptionText", kSystem + 19},
    {"clBtnHighlight", kSystem + 20},
    {"cl3DDkShadow", kSystem + 21},
    {"cl3DLight", kSystem + 22},
    {"clInfoText", kSystem + 23},
    {"clInfoBk", kSystem + 24},
    {"clHotLight", kSystem + 26},
    {"clGradientActiveCaption", kSystem + 27},
    {"clGradientInactiveCaption", kSystem + 28},
    {"clMenuHighlight", kSystem + 29},
    {"clMenuBar", kSystem + 30},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

}  // namespace

// Compares names byte for byte, so letter case counts. Each name occurs once, so the first match
// is the only one. An empty or unknown name gives nullopt, which the reader's Color turns into an
// error.
std::optional<uint32_t> ColorFromIdent(const std::string& name) {
    for (const auto& [ident, value] : kColors) {
        if (name == ident)
            return value;
    }
    return std::nullopt;
}
