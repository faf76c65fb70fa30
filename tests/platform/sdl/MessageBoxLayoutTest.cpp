/*
 * Tests the message box's layout functions with a fixed-width measure, so every wrap and position
 * can be worked out by hand. WrapText breaks text into lines no wider than a limit.
 * LayOutMessageBox places the panel, title bar, caption, text lines and buttons inside a given
 * screen, shortening text that does not fit.
 */
#include "platform/sdl/MessageBoxLayout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Every character 10 pixels wide.
int Fixed(const std::string& line) {
    // A line of n characters measures n * 10, so a limit of 70 holds seven characters.
    return static_cast<int>(line.size()) * 10;
}
}  // namespace

TEST(MessageBoxLayout, TextIsWrappedAtSpacesLineEndsAndInsideLongWords) {
    // At 70, "one two" measures exactly 70 and fits. At 40, a word longer than four characters is
    // cut into four-character pieces. At 5 not even one character fits, yet each line still takes
    // one, so wrapping ends. A space at a break is dropped, but a leading space is kept.
    const struct {
        const char* text;
        int maxWidth;
        std::vector<std::string> expected;
    } cases[] = {
        {"short", 100, {"short"}},
        {"", 100, {""}},
        {"one two three", 70, {"one two", "three"}},
        {"one  two", 40, {"one", "two"}},
        {"a\nb\r\nc\rd", 100, {"a", "b", "c", "d"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"ab abcdefgh", 40, {"ab", "abcd", "efgh"}},
        {"xyz", 5, {"x", "y", "z"}},
        {" lead", 100, {" lead"}},
        {"exactly ten", 110, {"exactly ten"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.text, c.maxWidth, Fixed), c.expected) << '"' << c.text << "\" in " << c.maxWidth;
}

TEST(MessageBoxLayout, ThePanelIsCentredAndHoldsItsPartsWithoutOverlap) {
    const TMessageBoxLayout layout =
        LayOutMessageBox("Error", std::string(200, 'x'), {"Yes", "No", "Cancel"}, Fixed, 20, 800, 600);
    const TBoxRect& panel = layout.Panel;
    EXPECT_EQ(panel.X, 800 - panel.X - panel.Width) << "centred across";
    // Up and down may differ by one pixel, so an odd leftover height can split unevenly.
    EXPECT_LE(std::abs(panel.Y - (600 - panel.Y - panel.Height)), 1) << "centred up and down";
    EXPECT_LE(panel.Width, 800 - 80);
    ASSERT_EQ(layout.Lines.size(), 3u) << "200 characters wrapped to the widest panel";
    for (const std::string& line : layout.Lines)
        EXPECT_LE(layout.TextX + Fixed(line), panel.X + panel.Width - TMessageBoxLayout::Padding);
    EXPECT_GE(layout.TextY, layout.TitleBar.Y + layout.TitleBar.Height);
    ASSERT_EQ(layout.Buttons.size(), 3u);
    // The text ends three line heights below TextY, and every button must start at or below that.
    const int textBottom = layout.TextY + 3 * layout.LineHeight;
    for (size_t i = 0; i < layout.Buttons.size(); ++i) {
        const TBoxRect& b = layout.Buttons[i];
        EXPECT_GE(b.Y, textBottom);
        EXPECT_LE(b.Y + b.Height, panel.Y + panel.Height);
        EXPECT_GE(b.X, panel.X);
        EXPECT_LE(b.X + b.Width, panel.X + panel.Width);
        EXPECT_GE(b.Width, TMessageBoxLayout::MinButtonWidth);
        if (i > 0) {
            EXPECT_GT(b.X, layout.Buttons[i - 1].X + layout.Buttons[i - 1].Width) << "buttons overlap";
        }
        // ButtonAt maps each button's centre back to its index. A point just inside the panel's
        // corner maps to -1.
        EXPECT_EQ(layout.ButtonAt(b.X + b.Width / 2, b.Y + b.Height / 2), static_cast<int>(i));
    }
    EXPECT_EQ(layout.ButtonAt(panel.X + 1, panel.Y + 1), -1);
}

TEST(MessageBoxLayout, OverlongTextsAndCaptionsAreCutWithDots) {
    std::string many;
    for (int i = 0; i < 100; ++i)
        many += "line\n";
    // A hundred lines cannot fit in 600 pixels. The text is cut, its last kept line ends in dots,
    // and the panel still stays on screen.
    const TMessageBoxLayout tall = LayOutMessageBox("Caption", many, {"OK"}, Fixed, 20, 800, 600);
    EXPECT_LE(tall.Panel.Y + tall.Panel.Height, 600);
    EXPECT_GE(tall.Panel.Y, 0);
    ASSERT_LT(tall.Lines.size(), 100u);
    EXPECT_EQ(tall.Lines.back(), "line...");

    const TMessageBoxLayout wide =
        LayOutMessageBox(std::string(100, 'c'), "text", {"OK"}, Fixed, 20, 800, 600);
    EXPECT_LE(Fixed(wide.Caption), wide.Panel.Width - 2 * TMessageBoxLayout::Padding);
    EXPECT_EQ(wide.Caption.substr(wide.Caption.size() - 3), "...");
    EXPECT_EQ(LayOutMessageBox("Error", "text", {"OK"}, Fixed, 20, 800, 600).Caption, "Error");
}
