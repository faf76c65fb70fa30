/*
 * Checks TVeltoScreen's settings: the defaults of a new screen, setters that replace values they
 * do not accept, and the blend factors of each mode. It also checks how SubmitVertices colours and
 * transforms vertices using the screen colour, centre, rotation, scale and offset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/VeltoScreen/ScreenFixture.hpp"

using ScreenSettings = ScreenFixture;

TEST_F(ScreenSettings, DefaultsOfANewScreen) {
    TVeltoScreen& s = MakeScreen();
    EXPECT_EQ(s.Pool(), TPoolType::plManaged);
    EXPECT_EQ(s.ScaleX(), 1.f);
    EXPECT_EQ(s.CenterX(), 0);
    EXPECT_EQ(s.Color(), 0xFFFFFFFFu);
    EXPECT_TRUE(s.ShowMouseCursor());
    EXPECT_EQ(s.RenderMode(), TRenderMode::rmHardware);
    EXPECT_EQ(s.Width(), 800);
    EXPECT_EQ(s.Height(), 600);
    EXPECT_EQ(s.bpp(), 16);
    EXPECT_TRUE(s.ZBuffer());
    EXPECT_FALSE(s.FullScreen());
    EXPECT_EQ(s.Frequency(), 0u);
    EXPECT_EQ(s.BBCount(), 0);
    EXPECT_EQ(s.BlendMode(), 0);
    EXPECT_EQ(s.Device(), nullptr);
    EXPECT_EQ(s.Window(), &App.MainWindow());
}

TEST_F(ScreenSettings, SettersKeepOnlyValidValues) {
    TVeltoScreen& s = MakeScreen();
    struct TBppCase {
        int Given, Stored;
    };
    // Only 16 and 32 are kept. Anything else stores 16, not the previous value, as 8 right after
    // 32 shows.
    for (const TBppCase c : {TBppCase{24, 16}, TBppCase{32, 32}, TBppCase{8, 16}, TBppCase{16, 16}}) {
        s.SetBpp(c.Given);
        EXPECT_EQ(s.bpp(), c.Stored) << c.Given;
    }
    struct TRateCase {
        uint32_t Given, Stored;
    };
    // A rate that is not accepted stores 0, not the previous value: 59 right after 56 gives 0.
    for (const TRateCase c : {TRateCase{65, 0}, TRateCase{60, 60}, TRateCase{240, 240}, TRateCase{56, 56},
                              TRateCase{59, 0}, TRateCase{1000, 0}}) {
        s.SetFrequency(c.Given);
        EXPECT_EQ(s.Frequency(), c.Stored) << c.Given;
    }
    s.SetRed(0x12);
    s.SetGreen(0x34);
    s.SetBlue(0x56);
    s.SetAlpha(0x78);
    // The colour packs alpha in the top byte, then red, green and blue.
    EXPECT_EQ(s.Color(), 0x78123456u);
}

TEST_F(ScreenSettings, BlendModesSetTheirFactorsThroughTheCache) {
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    IRenderDevice& d = *s.Device();
    using F = TBlendFactor;
    const std::pair<F, F> table[14] = {
        {F::SrcAlpha, F::InvSrcAlpha},
        {F::One, F::One},
        {F::SrcAlpha, F::One},
        {F::SrcColor, F::InvSrcColor},
        {F::SrcColor, F::One},
        {F::Zero, F::SrcColor},
        {F::Zero, F::SrcAlpha},
        {F::Zero, F::InvSrcColor},
        {F::Zero, F::InvSrcAlpha},
        {F::InvDestColor, F::Zero},
        {F::SrcColor, F::SrcColor},
        {F::DestColor, F::DestColor},
        {F::InvSrcColor, F::InvSrcColor},
        {F::InvDestColor, F::InvDestColor},
    };
    // Counting down from 13 makes each call differ from the mode before it, so the cache never
    // skips a write.
    for (int mode = 13; mode >= 0; --mode) {
        s.SetBlendMode(mode);
        EXPECT_EQ(s.BlendMode(), mode);
        EXPECT_EQ(d.SourceBlend(), table[mode].first) << mode;
        EXPECT_EQ(d.DestBlend(), table[mode].second) << mode;
    }
    // The current mode and -1 leave whatever the device has, even a factor set behind the cache.
    d.SetDestBlend(F::One);
    s.SetBlendMode(0);
    s.SetBlendMode(-1);
    EXPECT_EQ(d.DestBlend(), F::One);
    EXPECT_EQ(s.BlendMode(), 0);
    // An unknown mode behaves like 0 but is what the cache remembers.
    s.SetBlendMode(11);
    s.SetBlendMode(20);
    EXPECT_EQ(s.BlendMode(), 20);
    EXPECT_EQ(d.SourceBlend(), F::SrcAlpha);
    EXPECT_EQ(d.DestBlend(), F::InvSrcAlpha);
    s.SetBlendMode(0);
    EXPECT_EQ(s.BlendMode(), 0);
}

TEST_F(ScreenSettings, ScreenColourScalesEveryChannelByItsValueOver256) {
    TVeltoScreen& s = MakeScreen();
    TVertex v[2];
    v[0].Diffuse = 0xFFFFFFFFu;
    v[1].Diffuse = 0x80402010u;
    s.SubmitVertices(v, 2);
    // Each channel becomes channel x colour channel / 256, rounded down. For example, 0xFF x 0xFF
    // / 256 = 254 = 0xFE and 0x80 x 0xFF / 256 = 127 = 0x7F. The array passed in and the stream
    // both hold the result.
    EXPECT_EQ(v[0].Diffuse, 0xFEFEFEFEu);
    EXPECT_EQ(v[1].Diffuse, 0x7F3F1F0Fu);
    EXPECT_EQ(s.Stream()[1].Diffuse, 0x7F3F1F0Fu);
    // The stage fade starts from a black screen colour: only alpha survives.
    s.SetRed(0);
    s.SetGreen(0);
    s.SetBlue(0);
    TVertex w;
    s.SubmitVertices(&w, 1);
    EXPECT_EQ(w.Diffuse, 0xFE000000u);
}

TEST_F(ScreenSettings, ViewTransformRotatesAndScalesAboutTheCentreThenOffsets) {
    TVeltoScreen& s = MakeScreen();
    struct TCase {
        int CenterX, CenterY, OffsetX, OffsetY;
        float Rotation, ScaleX, ScaleY;
        float X, Y, ExpectedX, ExpectedY;
    };
    // Case 4: (110, 90) is (10, -10) from the centre, scaled to (20, -30), back to (120, 70), then
    // offset by (10, -20) to (130, 50). Case 3: (500, 300) is (100, 0) from the centre, and a
    // quarter turn gives (0, 100), so (400, 400).
    const TCase cases[] = {
        {400, 300, 0, 0, 180, 1, 1, 0, 0, 800, 600},              // half a turn about the middle
        {400, 300, 0, 0, 0, 1, 1, 123.5f, 45.5f, 123.5f, 45.5f},  // the form's settings: identity
        {400, 300, 0, 0, 90, 1, 1, 500, 300, 400, 400},           // clockwise on screen
        {100, 100, 10, -20, 0, 2, 3, 110, 90, 130, 50},           // scale about the centre, then offset
    };
    // Every case sets all seven values, so nothing carries over from the case before.
    for (const TCase& c : cases) {
        s.SetCenterX(c.CenterX);
        s.SetCenterY(c.CenterY);
        s.SetOffsetX(c.OffsetX);
        s.SetOffsetY(c.OffsetY);
        s.SetRotation(c.Rotation);
        s.SetScaleX(c.ScaleX);
        s.SetScaleY(c.ScaleY);
        TVertex v;
        v.x = c.X;
        v.y = c.Y;
        s.SubmitVertices(&v, 1);
        EXPECT_NEAR(v.x, c.ExpectedX, 1e-3) << c.Rotation;
        EXPECT_NEAR(v.y, c.ExpectedY, 1e-3) << c.Rotation;
    }
}
