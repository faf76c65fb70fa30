/*
 * Checks what TVeltoGUI::Paint puts in the back buffer. Each test sets up buttons or an edit on
 * the rig's list, renders a frame cleared to black, and sorts pixels with TGUITestRig::At into
 * black, white or one of the four look colours. Buttons use the looks picture, whose tiles 0 to 3
 * are the normal, hover, pressed and checked colours, and captions use the all-white 8 x 10 glyph
 * tiles, so a pixel's colour tells which state or text covers it.
 */
#include <gtest/gtest.h>

#include "GUITestRig.hpp"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kNormal = TGUITestRig::kLookColors[0];
constexpr uint32_t kHover = TGUITestRig::kLookColors[1];
constexpr uint32_t kPressed = TGUITestRig::kLookColors[2];
constexpr uint32_t kChecked = TGUITestRig::kLookColors[3];

class VeltoGUIPaint : public ::testing::Test {
protected:
    // Every call renders a new frame, so each call is also one draw for animated looks.
    uint32_t PixelAt(int x, int y) {
        return TGUITestRig::At(rig.Frame([this] { rig.GUI->Paint(); }), x, y);
    }

    TGUITestRig rig;
};

}  // namespace

TEST_F(VeltoGUIPaint, APressedButtonLooksPressedOnlyWhileTheMouseIsOverIt) {
    TVeltoButton& button = rig.AddButton(100, 100);
    EXPECT_EQ(PixelAt(110, 107), kNormal);
    rig.Move(110, 107);
    EXPECT_EQ(PixelAt(110, 107), kHover);
    rig.Button(true, 110, 107);
    EXPECT_EQ(PixelAt(110, 107), kPressed);
    // Moving off while the left button is still held goes back to the normal tile, and moving back
    // in shows pressed again because the button never went up.
    rig.Move(300, 300);
    EXPECT_EQ(PixelAt(110, 107), kNormal);
    rig.Move(110, 107);
    EXPECT_EQ(PixelAt(110, 107), kPressed);
    rig.Button(false, 110, 107);
    EXPECT_EQ(PixelAt(110, 107), kHover);

    // Without a pressed picture a pressed button shows its normal one, not the hover one.
    button.SetStateImage(TVeltoGUIComponent::stPressed, nullptr);
    // With stPressed cleared, the held button falls back to the normal tile even though the mouse
    // is over it.
    rig.Button(true, 110, 107);
    EXPECT_EQ(PixelAt(110, 107), kNormal);
}

TEST_F(VeltoGUIPaint, ThePictureIsStretchedIntoTheRectangleAndHiddenControlsAreNotDrawn) {
    TVeltoButton& button = rig.AddButton(100, 100, 40, 30);
    std::vector<uint32_t> frame = rig.Frame([this] { rig.GUI->Paint(); });
    EXPECT_EQ(TGUITestRig::At(frame, 101, 101), kNormal);
    // The 20 x 15 tile is stretched to 40 x 30, so (138, 128) near the far corner is still normal
    // and (142, 132) just past it is black.
    EXPECT_EQ(TGUITestRig::At(frame, 138, 128), kNormal);
    EXPECT_EQ(TGUITestRig::At(frame, 142, 132), kBlack);
    button.Visible = false;
    EXPECT_EQ(PixelAt(110, 110), kBlack);
    button.Visible = true;
    // Hiding the list also hides its button, even though the button's own Visible is true.
    rig.List->Visible = false;
    EXPECT_EQ(PixelAt(110, 110), kBlack);
}

TEST_F(VeltoGUIPaint, ACheckedButtonShowsItsOverlayAtItsOwnSize) {
    TVeltoButton& button = rig.AddButton(100, 100, 40, 30);
    button.SetStateImage(TVeltoGUIComponent::stChecked, rig.Looks());
    button.SetStateFrame(TVeltoGUIComponent::stChecked, 3);
    EXPECT_EQ(PixelAt(105, 105), kNormal);
    button.Checked = true;
    std::vector<uint32_t> frame = rig.Frame([this] { rig.GUI->Paint(); });
    EXPECT_EQ(TGUITestRig::At(frame, 105, 105), kChecked);
    // The checked tile is drawn over the normal one at its own 20 x 15 size from (100, 100), so
    // (130, 125), outside it, shows the normal colour beneath.
    EXPECT_EQ(TGUITestRig::At(frame, 130, 125), kNormal);
}

TEST_F(VeltoGUIPaint, TheCaptionIsCentredOrAQuarterIn) {
    // Glyphs are 8 x 10 white tiles: "AB" is 16 x 10.
    TVeltoButton& button = rig.AddButton(100, 100, 40, 30);
    // Clearing States leaves no picture behind the caption, so only the white glyphs show on
    // black.
    button.States = {};
    button.Caption = "AB";
    struct Case {
        bool centered;
        int offsetX, offsetY;
        int left, top;
    };
    const Case cases[] = {
        {true, 0, 0, 112, 110},   // 40 div 2 - 16 div 2, 30 div 2 - 10 div 2
        {false, 0, 0, 110, 110},  // 40 div 4
        {true, 3, -4, 115, 106},
    };
    // Points 1 px inside the 16 x 10 caption box must be white, and points 2 px outside on the
    // left, right and top must be black. The third case moves the centred spot by the offsets: 112
    // + 3 and 110 - 4.
    for (const Case& c : cases) {
        button.CenterCaption = c.centered;
        button.CaptionOffsetX = c.offsetX;
        button.CaptionOffsetY = c.offsetY;
        std::vector<uint32_t> frame = rig.Frame([this] { rig.GUI->Paint(); });
        EXPECT_EQ(TGUITestRig::At(frame, c.left + 1, c.top + 1), kWhite) << c.left;
        EXPECT_EQ(TGUITestRig::At(frame, c.left + 14, c.top + 8), kWhite) << c.left;
        EXPECT_EQ(TGUITestRig::At(frame, c.left - 2, c.top + 5), kBlack) << c.left;
        EXPECT_EQ(TGUITestRig::At(frame, c.left + 18, c.top + 5), kBlack) << c.left;
        EXPECT_EQ(TGUITestRig::At(frame, c.left + 5, c.top - 2), kBlack) << c.left;
    }
}

TEST_F(VeltoGUIPaint, AFocusedEditShowsItsCaretAfterTheCharactersBeforeIt) {
    TVeltoEdit& edit = rig.AddEdit(100, 100);  // 100 x 20: text row from y = 10 + 100 - 10 div 2
    edit.Text = "AB";
    // With CursorPos 2, the caret starts 16 px, the width of "AB", after the text, so it covers x
    // 125 but not x 130.
    edit.CursorText = "A";
    edit.CursorPos = 1;
    const int textY = 105;
    std::vector<uint32_t> frame = rig.Frame([this] { rig.GUI->Paint(); });
    EXPECT_EQ(TGUITestRig::At(frame, 106, textY + 5), kWhite);  // text from X + TextMargin
    EXPECT_EQ(TGUITestRig::At(frame, 125, textY + 5), kBlack);  // no caret without the focus
    rig.GUI->Mouse.FocusID = edit.ID;
    edit.CursorPos = 2;
    frame = rig.Frame([this] { rig.GUI->Paint(); });
    EXPECT_EQ(TGUITestRig::At(frame, 125, textY + 5), kWhite);  // caret at 105 + 16
    EXPECT_EQ(TGUITestRig::At(frame, 130, textY + 5), kBlack);
    // ShowCursor false hides the caret even while the edit has the focus.
    edit.ShowCursor = false;
    EXPECT_EQ(PixelAt(125, textY + 5), kBlack);
}

TEST_F(VeltoGUIPaint, AnAnimatedLookStepsOncePerDrawAndRestartsWhenTheMouseComes) {
    TVeltoButton& button = rig.AddButton(100, 100);
    TGUIState& normal = button.States[TVeltoGUIComponent::stNormal];
    normal.Animate = true;
    normal.FirstFrame = 0;
    normal.FrameCount = 2;
    normal.Reset();
    EXPECT_EQ(PixelAt(110, 107), kNormal);
    // The first draw shows tile 0 and the second shows tile 1, which is green in the looks
    // picture. After two steps Frame reads 2.
    EXPECT_EQ(PixelAt(110, 107), kHover);  // tile 1
    EXPECT_EQ(normal.Frame, 2);
    // The hover picture is removed so that, once the mouse is over the button, the normal look's
    // own restart is what gets drawn.
    button.SetStateImage(TVeltoGUIComponent::stHover, nullptr);
    rig.Move(110, 107);  // entering restarts every look
    EXPECT_EQ(normal.Frame, 0);
    EXPECT_EQ(PixelAt(110, 107), kNormal);
}
