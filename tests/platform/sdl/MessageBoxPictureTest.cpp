/*
 * Paints a message box into an 800 by 600 picture with real FreeType fonts and checks colours at
 * points the layout names. It checks the backdrop, the border, ink in the caption and text, and an
 * empty strip above the buttons. It also checks the frames and fills that show focus, pointer
 * hover and a pressed button. TMessageBoxChoice carries the focus and pointer state that
 * PaintMessageBox draws.
 */
#include "platform/sdl/MessageBoxPicture.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/fonts/TFreeTypeFontSystem.hpp"

namespace {

class MessageBoxPicture : public ::testing::Test {
protected:
    void SetUp() override {
        text = fonts.CreateFont({"sans-serif", 16, 0});
        caption = fonts.CreateFont({"sans-serif", 16, FontStyle::Bold});
        // Tests are skipped when either sans-serif font cannot be created.
        if (!text || !caption)
            GTEST_SKIP() << "no font installed";
    }
    // The picture is stored row by row: pixel (x, y) is at index y * W + x.
    uint32_t At(int x, int y) const { return picture[static_cast<size_t>(y) * W + static_cast<size_t>(x)]; }
    // How many pixels of r are not the colour.
    int Other(const TBoxRect& r, uint32_t colour) const {
        // Zero means the whole rectangle is that one colour. A count above zero means something,
        // such as glyphs, was drawn there.
        int count = 0;
        for (int y = r.Y; y < r.Y + r.Height; ++y) {
            for (int x = r.X; x < r.X + r.Width; ++x)
                count += At(x, y) != colour;
        }
        return count;
    }

    static constexpr int W = 800, H = 600;
    TFreeTypeFontSystem fonts{""};
    std::unique_ptr<IFont> text, caption;
    std::vector<uint32_t> picture;
};

}  // namespace

TEST_F(MessageBoxPicture, PanelCaptionTextAndButtonsLandWhereTheLayoutPutsThem) {
    // The layout measures with the same font that paints, so positions match the drawn glyphs.
    const TTextWidth width = [this](const std::string& line) { return text->Extent(line).Width; };
    const TMessageBoxLayout layout = LayOutMessageBox("Error", "The screen could not be reset.",
                                                      {"OK", "Cancel"}, width, text->LineHeight(), W, H);
    TMessageBoxChoice choice(BoxButtonsOf(TMsgButtons::OKCancel));
    // The pointer moves onto Cancel while focus stays on OK, so the two buttons show different
    // states.
    choice.PointerMove(1);
    PaintMessageBox(picture, W, H, layout, choice, *text, *caption);
    ASSERT_EQ(picture.size(), static_cast<size_t>(W * H));

    EXPECT_EQ(At(0, 0), BoxColors::Backdrop);
    EXPECT_EQ(At(W - 1, H - 1), BoxColors::Backdrop);
    EXPECT_EQ(At(layout.Panel.X, layout.Panel.Y + layout.Panel.Height - 1), BoxColors::Border);
    // Written parts hold ink; the panel's empty edge between the text and the buttons does not.
    EXPECT_GT(Other({layout.CaptionX, layout.CaptionY, 40, layout.LineHeight}, BoxColors::TitleBar), 0);
    EXPECT_GT(Other({layout.TextX, layout.TextY, 200, layout.LineHeight}, BoxColors::Panel), 0);
    // The three rows just above the buttons, inset from the border, must be plain panel colour.
    EXPECT_EQ(
        Other({layout.Panel.X + 2, layout.Buttons[0].Y - 4, layout.Panel.Width - 4, 3}, BoxColors::Panel), 0);

    const TBoxRect& ok = layout.Buttons[0];
    const TBoxRect& cancel = layout.Buttons[1];
    EXPECT_EQ(At(ok.X, ok.Y), BoxColors::Focus) << "the focused button is framed";
    EXPECT_EQ(At(ok.X + 1, ok.Y + ok.Height / 2), BoxColors::Focus);
    EXPECT_EQ(At(cancel.X, cancel.Y), BoxColors::Border);
    EXPECT_EQ(At(ok.X + 3, ok.Y + 3), BoxColors::Button);
    EXPECT_EQ(At(cancel.X + 3, cancel.Y + 3), BoxColors::ButtonHover) << "the button under the pointer";
    // A label inside OK's frame leaves pixels that are not the button colour.
    EXPECT_GT(Other({ok.X + 2, ok.Y + 2, ok.Width - 4, ok.Height - 4}, BoxColors::Button), 0) << "no label";

    // Pressing the left button over Cancel repaints it in the pressed colour instead of the hover
    // colour.
    choice.LeftButton(1, true);
    PaintMessageBox(picture, W, H, layout, choice, *text, *caption);
    EXPECT_EQ(At(cancel.X + 3, cancel.Y + 3), BoxColors::ButtonPressed);
}
