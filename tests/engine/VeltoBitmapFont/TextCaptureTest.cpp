// A headless frame with the play screen's captions and an edit box of bitmap-font text, written to
// "text_capture.png" in the test's working folder for a look by eye.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "engine/Core/Color.hpp"
#include "engine/Picture/PngCodec.hpp"
#include "engine/Picture/TPicture.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoFont/FontTestRig.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"

namespace {

struct TInkBox {
    int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
    bool Empty() const { return Right < 0; }
    int CentreX() const { return (Left + Right + 1) / 2; }
};

// The box of pixels in [x0, x1) x [y0, y1) that differ from the background.
TInkBox InkBox(const std::vector<uint32_t>& frame, uint32_t background, int x0, int y0, int x1, int y1) {
    TInkBox box;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if ((frame[static_cast<size_t>(y) * 800 + x] & 0x00FFFFFFu) == (background & 0x00FFFFFFu))
                continue;
            box.Left = std::min(box.Left, x);
            box.Right = std::max(box.Right, x);
            box.Top = std::min(box.Top, y);
            box.Bottom = std::max(box.Bottom, y);
        }
    }
    return box;
}

}  // namespace

TEST(TextCaptureTest, HudCaptionsAndEditBoxText) {
    TFontTestRig rig;
    TVeltoImageList images(&rig.Form);
    TImageListItem& box = images.ImageList().Add();
    box.SetName("editbox");
    box.SetPicture(TPicture::FromPixels("TPNGObject", 264, 32, std::vector<uint32_t>(264 * 32, 0xFFD8D8D0u)));
    TVeltoFont hud(&rig.Form);
    TVeltoFont credits(&rig.Form);
    TVeltoFont title(&rig.Form);
    TVeltoBitmapFont bitmapFont(&rig.Form);
    rig.Screen->Initialize();

    hud.SetFont("DS Crystal", 16, 0);
    hud.SetColor(MakeARGB(200, 200, 200, 255));
    credits.SetFont("DS Crystal", 18, 0);
    title.SetFont("Friday13", 30, 0);
    bitmapFont.CreateFromSystemFont("DS Crystal", "", 20, 0);

    const uint32_t background = 0xFF101830u;
    const std::string stage = "Stage: 12", score = "Score: 1200";
    const auto frame = rig.Frame(
        [&] {
            hud.TextOut(745 - hud.TextWidth(stage) / 2, 5, stage);
            hud.TextOut(400 - hud.TextWidth(score) / 2, 5, score);
            hud.TextOut(20, 5, "Lives: 3");
            hud.TextOut(610, 568, "Health: ");
            credits.TextOut(330, 40, "ZARNIX - CODE, ART AND MUSIC BY THE TEAM ");
            title.TextOut(300, 200, "Zarnix");
            box.DrawPattern(268, 388, 0);
            bitmapFont.TextOut(271, 392, 0, 1, 1, 0xFF000000u, "Player One.", 0);
            bitmapFont.TextOut(271, 440, 0, 1, 1, 0xFFFFFFFFu, "Name: ~!@#$%^&*()_+{}|:<>?", 0);
        },
        background);

    TPixelImage image{800, 600, frame};
    const std::vector<uint8_t> png = EncodePng(image);
    ASSERT_FALSE(png.empty());
    std::ofstream("text_capture.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::cout << "wrote text_capture.png (" << png.size() << " bytes)\n";

    // Every caption is where the layout puts it: centred captions centred, the rest from their x.
    const int lh = 25;
    const TInkBox stageInk = InkBox(frame, background, 600, 5, 800, 5 + lh);
    const TInkBox scoreInk = InkBox(frame, background, 250, 5, 550, 5 + lh);
    const TInkBox livesInk = InkBox(frame, background, 0, 5, 200, 5 + lh);
    const TInkBox healthInk = InkBox(frame, background, 560, 560, 800, 600);
    ASSERT_FALSE(stageInk.Empty() || scoreInk.Empty() || livesInk.Empty() || healthInk.Empty());
    EXPECT_NEAR(stageInk.CentreX(), 745, 3);
    EXPECT_NEAR(scoreInk.CentreX(), 400, 3);
    EXPECT_NEAR(livesInk.Left, 20, 3);
    EXPECT_NEAR(healthInk.Left, 610, 3);
    EXPECT_LE(healthInk.Right, 680);  // left of the health bar's frame at x 681
    // The edit box's black text lies inside the box (whose picture arrives through the screen colour).
    const uint32_t boxColor = frame[static_cast<size_t>(389) * 800 + 269];
    const TInkBox editText = InkBox(frame, boxColor, 268, 388, 268 + 264, 388 + 32);
    ASSERT_FALSE(editText.Empty());
    EXPECT_GE(editText.Left, 271);
}
