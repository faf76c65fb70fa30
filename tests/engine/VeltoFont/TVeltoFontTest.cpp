#include "engine/VeltoFont/TVeltoFont.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

#include "engine/Core/Platform/FontSystem.hpp"
#include "engine/VeltoFont/FontTestRig.hpp"

namespace {

constexpr int kWidth = 800;

class VeltoFontTest : public ::testing::Test {
protected:
    // The brightest pixel of a frame, by its red channel (text on black).
    static uint32_t Brightest(const std::vector<uint32_t>& frame) {
        return *std::max_element(frame.begin(), frame.end(), [](uint32_t a, uint32_t b) {
            return TFontTestRig::Red(a) + TFontTestRig::Green(a) <
                   TFontTestRig::Red(b) + TFontTestRig::Green(b);
        });
    }
    static long Ink(const std::vector<uint32_t>& frame) {
        long sum = 0;
        for (uint32_t p : frame)
            sum += TFontTestRig::Red(p) + TFontTestRig::Green(p) + TFontTestRig::Blue(p);
        return sum;
    }

    TFontTestRig rig;
};

}  // namespace

TEST_F(VeltoFontTest, PointsArePixelsAt96Dpi) {
    const struct {
        int points, pixels;
    } cases[] = {{10, 13}, {16, 21}, {18, 24}, {20, 27}, {27, 36},
                 {30, 40}, {35, 47}, {45, 60}, {0, 0},   {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TVeltoFont::PointsToPixels(c.points), c.pixels) << c.points;
}

TEST_F(VeltoFontTest, TextOutBeforeTheDeviceDrawsNothingThenTheDeviceStepEnablesIt) {
    TVeltoFont font(&rig.Form);
    EXPECT_EQ(font.VeltoScreen(), rig.Screen.get());
    EXPECT_TRUE(font.SetFont("Arial", 16, 0));
    font.TextOut(10, 10, "Score: 1200");
    EXPECT_FALSE(font.HasDeviceFont());
    EXPECT_EQ(font.Cache().PaintCount(), 0u);
    // Measuring needs no device.
    EXPECT_GT(font.TextWidth("Score: 1200"), 0);

    // Making the device runs the screen's device step for every font beside it.
    rig.Screen->Initialize();
    EXPECT_TRUE(font.HasDeviceFont());
    EXPECT_GT(Ink(rig.Frame([&] { font.TextOut(10, 10, "Score: 1200"); })), 0);
}

TEST_F(VeltoFontTest, TextLandsPixelExactAtItsTopLeftCorner) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    ASSERT_TRUE(font.SetFont("DS Crystal", 16, 0));
    const std::string text = "Lives: 3\nStage: 12";
    const auto frame = rig.Frame([&] { font.TextOut(20, 5, text); });

    // White text at full alpha over black leaves exactly the glyph coverage in every channel.
    std::unique_ptr<IFont> same = rig.Fonts.CreateFont({"DS Crystal", 21, 0});
    const TTextExtent extent = same->Extent(text);
    TCoverageBitmap expected(kWidth, 600);
    same->Paint(text, expected, 20, 5);
    int mismatches = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = frame[static_cast<size_t>(y) * kWidth + x];
            mismatches +=
                TFontTestRig::Red(p) != expected.At(x, y) || TFontTestRig::Blue(p) != expected.At(x, y);
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(extent.Height, same->LineHeight());  // two lines really were drawn
}

TEST_F(VeltoFontTest, ColorAppliesUntilSetFontResetsToOpaqueWhite) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("Arial", 30, 0);
    font.SetColor(0x80FF0000u);
    EXPECT_EQ(font.Red, 255);
    EXPECT_EQ(font.Green, 0);
    EXPECT_EQ(font.Blue, 0);
    EXPECT_EQ(font.Alpha, 128);
    uint32_t p = Brightest(rig.Frame([&] { font.TextOut(100, 100, "IIII"); }));
    EXPECT_NEAR(TFontTestRig::Red(p), 128, 1);
    EXPECT_EQ(TFontTestRig::Green(p), 0u);
    EXPECT_EQ(TFontTestRig::Blue(p), 0u);
    // Half-transparent: over white the background shows through.
    p = Brightest(rig.Frame([&] { font.TextOut(100, 100, "IIII"); }, 0xFFFFFFFFu));
    const auto whiteFrame = rig.Frame([&] { font.TextOut(100, 100, "IIII"); }, 0xFFFFFFFFu);
    const uint32_t reddest = *std::min_element(
        whiteFrame.begin(), whiteFrame.end(),
        [](uint32_t a, uint32_t b) { return TFontTestRig::Green(a) < TFontTestRig::Green(b); });
    EXPECT_EQ(TFontTestRig::Red(reddest), 255u);
    EXPECT_NEAR(TFontTestRig::Green(reddest), 127, 1);

    font.SetFont("Arial", 30, 0);
    EXPECT_EQ(font.Color, 0xFFFFFFFFu);
    p = Brightest(rig.Frame([&] { font.TextOut(100, 100, "IIII"); }));
    EXPECT_EQ(p & 0x00FFFFFFu, 0x00FFFFFFu);
}

TEST_F(VeltoFontTest, NeitherTheScreenColourNorTheViewTransformApplies) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("DS Crystal", 16, 0);
    const auto plain = rig.Frame([&] { font.TextOut(610, 568, "Health: "); });
    // A stage fading in from black, with a view that would move and turn everything else.
    rig.Screen->SetRed(0);
    rig.Screen->SetGreen(0);
    rig.Screen->SetBlue(0);
    rig.Screen->SetCenterX(400);
    rig.Screen->SetCenterY(300);
    rig.Screen->SetRotation(180);
    rig.Screen->SetOffsetX(30);
    const auto faded = rig.Frame([&] { font.TextOut(610, 568, "Health: "); });
    EXPECT_GT(Ink(plain), 0);
    EXPECT_EQ(plain, faded);
}

TEST_F(VeltoFontTest, DrawsWithAlphaBlendingAndRestoresTheDevicesBlendFactors) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("Arial", 30, 0);
    font.SetColor(0x80FF0000u);
    // Additive blending would turn red text over white into white.
    rig.Screen->SetBlendMode(1);
    const auto frame = rig.Frame([&] { font.TextOut(100, 100, "IIII"); }, 0xFFFFFFFFu);
    const uint32_t reddest = *std::min_element(frame.begin(), frame.end(), [](uint32_t a, uint32_t b) {
        return TFontTestRig::Green(a) < TFontTestRig::Green(b);
    });
    EXPECT_NEAR(TFontTestRig::Green(reddest), 127, 1);
    EXPECT_EQ(rig.Screen->Device()->SourceBlend(), TBlendFactor::One);
    EXPECT_EQ(rig.Screen->Device()->DestBlend(), TBlendFactor::One);
}

TEST_F(VeltoFontTest, UnchangedTextIsPaintedOnce) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("DS Crystal", 16, 0);
    for (int frame = 0; frame < 3; ++frame) {
        rig.Frame([&] {
            font.TextOut(20, 5, "Lives: 3");
            font.TextOut(610, 568, "Health: ");
            font.TextOutColor(20, 40, "Lives: 3", 255, 0, 0, 255);  // another colour, same texture
        });
    }
    EXPECT_EQ(font.Cache().PaintCount(), 2u);
    // A new font paints again.
    font.SetFont("DS Crystal", 18, 0);
    EXPECT_EQ(font.Cache().Count(), 0u);
    rig.Frame([&] { font.TextOut(20, 5, "Lives: 3"); });
    EXPECT_EQ(font.Cache().PaintCount(), 3u);
}

TEST_F(VeltoFontTest, CacheDropsTheLeastRecentlyDrawnTextWhenFull) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("verdana", 10, 0);
    const size_t capacity = TTextTextureCache::kCapacity;
    rig.Frame([&] {
        for (size_t i = 0; i <= capacity; ++i) {
            font.TextOut(0, 0, std::to_string(i));
            font.TextOut(0, 0, "0");  // kept fresh
        }
    });
    EXPECT_EQ(font.Cache().Count(), capacity);
    const uint64_t painted = font.Cache().PaintCount();
    rig.Frame([&] { font.TextOut(0, 0, "0"); });
    EXPECT_EQ(font.Cache().PaintCount(), painted);
    rig.Frame([&] { font.TextOut(0, 0, "1"); });  // the oldest, dropped
    EXPECT_EQ(font.Cache().PaintCount(), painted + 1);
}

TEST_F(VeltoFontTest, ReleaseAndResetRebuildTheFont) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("Arial", 16, 0);
    rig.Frame([&] { font.TextOut(10, 10, "Score: 0"); });
    font.DeviceRelease();
    EXPECT_FALSE(font.HasDeviceFont());
    EXPECT_EQ(font.TextWidth("Score: 0"), 0);
    EXPECT_EQ(Ink(rig.Frame([&] { font.TextOut(10, 10, "Score: 0"); })), 0);

    ASSERT_TRUE(rig.Screen->ResetDevice());
    EXPECT_TRUE(font.HasDeviceFont());
    EXPECT_GT(Ink(rig.Frame([&] { font.TextOut(10, 10, "Score: 0"); })), 0);
}

TEST_F(VeltoFontTest, AFontThatCannotBeMadeDrawsNothing) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    EXPECT_TRUE(font.SetFont("Arial", 0, 0));
    EXPECT_FALSE(font.HasDeviceFont());
    EXPECT_EQ(Ink(rig.Frame([&] { font.TextOut(10, 10, "Score"); })), 0);
    EXPECT_EQ(font.TextWidth("Score"), 0);
}

TEST_F(VeltoFontTest, TextWidthIsTheWidestLine) {
    TVeltoFont font(&rig.Form);
    font.SetFont("verdana", 10, 0);
    const int score = font.TextWidth("Score: 1200");
    EXPECT_GT(score, font.TextWidth("Score"));
    EXPECT_EQ(font.TextWidth("ab\r\nScore: 1200"), score);
    EXPECT_EQ(font.TextWidth(""), 0);
    // Bold is wider.
    TVeltoFont bold(&rig.Form);
    bold.SetFont("verdana", 10, FontStyle::Bold);
    EXPECT_GT(bold.TextWidth("Score: 1200"), score);
}

// The HUD and credits layout was made for the original LCD face; these are the limits its
// stand-in must keep. Prints the figures.
TEST_F(VeltoFontTest, DigitalFaceStandInFitsTheLayout) {
    TVeltoFont hud(&rig.Form);
    hud.SetFont("DS Crystal", 16, 0);
    TVeltoFont credits(&rig.Form);
    credits.SetFont("DS Crystal", 18, 0);
    const int health = hud.TextWidth("Health: ");
    const int stage = hud.TextWidth("Stage: 12");
    // The 41-character window of the credits line, at its widest (capitals and digits).
    const std::string window41 = "ZARNIX 2.0 - CODE, ART AND MUSIC BY THE Z";
    ASSERT_EQ(window41.size(), 41u);
    const int strip = credits.TextWidth(window41);
    std::cout << "DS Crystal stand-in: " << rig.Fonts.CreateFont({"DS Crystal", 21, 0})->FamilyName() << "\n"
              << "  \"Health: \" at 16: " << health << " px (room 71)\n"
              << "  \"Stage: 12\" at 16: " << stage << " px (room 110)\n"
              << "  41 characters at 18 from x 330: ends at " << 330 + strip << " (screen 800)\n";
    EXPECT_LE(health, 71);
    EXPECT_LE(stage, 110);
    EXPECT_LE(330 + strip, 800);
}

TEST_F(VeltoFontTest, ATextTheDeviceRefusesIsPaintedOnceNotEveryFrame) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("verdana", 10, 0);
    // Wider than any texture the device makes (a damaged settings file's name once was).
    const std::string huge(6000, 'W');
    for (int frame = 0; frame < 3; ++frame) {
        rig.Frame([&] {
            font.TextOut(0, 0, huge);
            font.TextOut(0, 20, "fine");
        });
    }
    EXPECT_EQ(font.Cache().PaintCount(), 2u);
    EXPECT_EQ(Ink(rig.Frame([&] { font.TextOut(0, 0, huge); })), 0);
}

namespace {

// The bounding box of the pixels of a frame that pass a test: left, top, right, bottom (exclusive).
struct TInkBox {
    int Left = kWidth, Top = 600, Right = 0, Bottom = 0;
};

TInkBox BoxOf(const std::vector<uint32_t>& frame, const std::function<bool(uint32_t)>& inked) {
    TInkBox box;
    for (size_t i = 0; i < frame.size(); ++i) {
        if (!inked(frame[i]))
            continue;
        const int x = static_cast<int>(i % kWidth), y = static_cast<int>(i / kWidth);
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
               std::max(box.Bottom, y + 1)};
    }
    return box;
}

}  // namespace

// On a grey as light as the text, the outlined text shows as a dark rim: every pixel the text
// covers fully is drawn as TextOut draws it, and the rim reaches no farther than its spread past the
// text's own ink.
TEST_F(VeltoFontTest, AnOutlinedTextLiesOnADarkRimOfItsSpread) {
    rig.Screen->Initialize();
    TVeltoFont font(&rig.Form);
    font.SetFont("DS Crystal", 16, 0);
    constexpr uint32_t kGrey = 0xC8C8C8;
    const std::vector<uint32_t> plain = rig.Frame([&] { font.TextOut(100, 100, "Score: 1170"); }, kGrey);
    const std::vector<uint32_t> outlined =
        rig.Frame([&] { font.TextOutOutlined(100, 100, "Score: 1170", 0xFF000000u, 2); }, kGrey);
    // Fully covered: white on the grey; drawn over the rim, coverage within 2 of full is near white.
    const auto white = [](uint32_t p) { return TFontTestRig::Red(p) >= 250; };
    const auto dark = [](uint32_t p) { return TFontTestRig::Red(p) < 100; };
    int fullyCovered = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (TFontTestRig::Red(plain[i]) == 255) {
            ++fullyCovered;
            EXPECT_TRUE(white(outlined[i])) << "pixel " << i;
        }
    }
    ASSERT_GT(fullyCovered, 20);
    // Without the rim nothing on the grey is dark.
    EXPECT_EQ(BoxOf(plain, dark).Right, 0);
    const TInkBox text = BoxOf(plain, [](uint32_t p) { return TFontTestRig::Red(p) > 0xC8; });
    const TInkBox rim = BoxOf(outlined, dark);
    EXPECT_GE(rim.Left, text.Left - 2);
    EXPECT_GE(rim.Top, text.Top - 2);
    EXPECT_LE(rim.Right, text.Right + 2);
    EXPECT_LE(rim.Bottom, text.Bottom + 2);
    EXPECT_LT(rim.Left, text.Left);
    EXPECT_GT(rim.Bottom, text.Bottom);
    // The rim and the text are painted once each and kept: another frame paints nothing.
    EXPECT_EQ(font.Cache().PaintCount(), 2u);
    (void)rig.Frame([&] { font.TextOutOutlined(100, 100, "Score: 1170", 0xFF000000u, 2); });
    EXPECT_EQ(font.Cache().PaintCount(), 2u);
}
