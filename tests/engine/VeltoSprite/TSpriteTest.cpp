/*
 * Tests sprites on a headless screen: their starting values and setters, how frame numbers clamp
 * to a picture's tiles, and what Assign copies. It also covers pixel-precise collisions under
 * mirror, flip and frame offsets, drawing with camera offset and culling, and the messages shown
 * when a picture has no image list or a device reset is refused. Sprites are made with new and
 * join the engine's list at once, so no test deletes them; TProbe sprites record moves, hits and
 * frees in Log. Built loads a picture's texture before use, and Pixel makes a collidable,
 * pixel-checked probe.
 */
#include <gtest/gtest.h>

#include "SpriteProbe.hpp"
#include "engine/VeltoImageList/HeadlessScreen.hpp"
#include "engine/VeltoScreen/RecordingGraphics.hpp"

namespace {

// A pixel of this value counts as solid in the pixel checks below; Mask writes 0 for the others.
constexpr uint32_t kSolid = 0xFF808080;

// A w x h picture that is solid where solid(x, y) says.
std::vector<uint32_t> Mask(int w, int h, const std::function<bool(int, int)>& solid) {
    // The size is multiplied in size_t, so a large w * h cannot overflow int; pixels are stored
    // row by row at index y * w + x.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] = solid(x, y) ? kSolid : 0;
    return pixels;
}

struct TSpriteFixture : ::testing::Test {
    THeadlessScreen S;
    // Before the engine: the probes write into it while the engine frees them.
    std::vector<std::string> Log;
    TVeltoSprite Engine{&S.Form};

    // Adds the picture to the screen's list and loads its texture at once; with tw and th left at
    // 0, a sprite takes the whole picture's size, as the width of 6 in the Assign test shows.
    TImageListItem& Built(const std::string& name, int w, int h, std::vector<uint32_t> pixels, int tw = 0,
                          int th = 0) {
        TImageListItem& item = AddPicture(S.List, name, w, h, std::move(pixels), tw, th);
        item.LoadTexture();
        return item;
    }
    // A pixel-checked collidable sprite showing item at (x, y).
    TProbe* Pixel(const std::string& name, TImageListItem& item, float x, float y) {
        auto* p = new TProbe(Engine, Log, name);
        p->SetImage(&item);
        p->SetX(x);
        p->SetY(y);
        p->Collidable = true;
        p->PixelCheck = true;
        return p;
    }
};

}  // namespace

TEST(TSprite, StartsWithTheInitialValues) {
    TComponent form(nullptr);
    TVeltoSprite engine(&form);
    TSprite& s = *new TSprite(engine);
    EXPECT_EQ(&s.Engine(), &engine);
    EXPECT_EQ(engine.Items(0), &s);
    // The corners X2..Y4 describe a 10 x 10 box from the origin, while Bounds stays all zero until
    // a position setter runs.
    EXPECT_EQ(std::vector<float>({s.X(), s.Y(), s.X2, s.Y2, s.X3, s.Y3, s.X4, s.Y4, s.MidX, s.MidY}),
              std::vector<float>({0, 0, 10, 0, 10, 10, 0, 10, 0, 0}));
    EXPECT_EQ(std::vector<int>({s.Width(), s.Height(), s.Frame(), s.FrameLeft(), s.Z(), s.DrawMode}),
              std::vector<int>({10, 10, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>({s.Bounds().Left, s.Bounds().Top, s.Bounds().Right, s.Bounds().Bottom}),
              std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>({s.Red(), s.Green(), s.Blue(), s.Alpha()}),
              std::vector<int>({255, 255, 255, 255}));
    EXPECT_EQ(s.Color1 & s.Color2 & s.Color3 & s.Color4, 0xFFFFFFFFu);
    EXPECT_TRUE(s.Visible);
    EXPECT_FALSE(s.ScreenFixed || s.Mirror || s.Flip || s.Collidable || s.PixelCheck || s.PixelOnly ||
                 s.Dead());
    EXPECT_EQ(s.ScaleX * s.ScaleY, 1.0f);
    EXPECT_EQ(s.Image(), nullptr);
}

TEST(TSprite, PositionSizeAndColourSetters) {
    TComponent form(nullptr);
    TVeltoSprite engine(&form);
    TSprite& s = *new TSprite(engine);
    s.SetX(2.5f);
    s.SetY(-2.5f);
    // Traced: X 2.5 rounds to Left 3 and Right 3 + 10 = 13, and Y -2.5 rounds to Top -3 and Bottom
    // 7. The float corners and the middle keep the fractions: X2 = 2.5 + 10 and MidX = 2.5 + 5.
    EXPECT_EQ(s.Bounds().Left, 3);
    EXPECT_EQ(s.Bounds().Right, 13);
    EXPECT_EQ(s.Bounds().Top, -3);
    EXPECT_EQ(s.Bounds().Bottom, 7);
    EXPECT_FLOAT_EQ(s.X2, 12.5f);
    EXPECT_FLOAT_EQ(s.X3, 12.5f);
    EXPECT_FLOAT_EQ(s.X4, 2.5f);
    EXPECT_FLOAT_EQ(s.Y3, 7.5f);
    EXPECT_FLOAT_EQ(s.MidX, 7.5f);
    EXPECT_FLOAT_EQ(s.MidY, 2.5f);
    // The size setters move only the box edge.
    s.SetWidth(4);
    // Right becomes Left + 4 = 7; SetHeight(1) later gives Bottom -3 + 1 = -2.
    EXPECT_EQ(s.Bounds().Right, 7);
    EXPECT_FLOAT_EQ(s.X2, 12.5f);
    s.SetHeight(1);
    EXPECT_EQ(s.Bounds().Bottom, -2);

    s.Color2 = 0x12345678;
    s.SetRed(0x1AB);  // low byte only
    // Only the low byte 0xAB of 0x1AB is used, and it is written into all four colours, replacing
    // Color2's earlier value.
    EXPECT_EQ(s.Color1, 0xFFABFFFFu);
    EXPECT_EQ(s.Color2, 0xFFABFFFFu);
    s.SetAlpha(0);
    s.SetGreen(1);
    s.SetBlue(2);
    // Alpha, green and blue go into every colour the same way, giving alpha 00, red AB, green 01
    // and blue 02.
    EXPECT_EQ(s.Color4, 0x00AB0102u);
}

TEST_F(TSpriteFixture, FramesClampToTheTileCountAndFrameRectToTheLastTile) {
    // A 4 x 2 grid of 8 x 4 tiles: 8 tiles.
    TImageListItem& grid = Built("grid", 32, 8, std::vector<uint32_t>(256, kSolid), 8, 4);
    TSprite& s = *new TSprite(Engine);
    s.SetFrame(3);  // without an image only Frame is stored
    EXPECT_EQ(s.FrameLeft(), 0);
    s.SetImage(&grid);
    EXPECT_EQ(s.Width(), 8);
    EXPECT_EQ(s.Bounds().Right, 8);
    // Traced with 4 tiles per row: frame 5 is column 5 % 4 = 1 and row 5 / 4 = 1, so its offsets
    // are 8 and 4.
    s.SetFrame(5);
    EXPECT_EQ(s.FrameLeft(), 8);
    EXPECT_EQ(s.FrameTop(), 4);
    // Frame 8, equal to the tile count, is kept as set; 12 is held at 8.
    s.SetFrame(8);
    EXPECT_EQ(s.Frame(), 8);
    s.SetFrame(12);
    EXPECT_EQ(s.Frame(), 8);
    EXPECT_EQ(s.FrameLeft(), 0);  // the requested number's offsets
    EXPECT_EQ(s.FrameTop(), 12);
    TSpriteRect r;
    // GetFrameRect brings Frame down to the last tile, 7, and returns its rectangle: column 3
    // gives 24..32 and row 1 gives 4..8.
    s.GetFrameRect(r);
    EXPECT_EQ(s.Frame(), 7);
    EXPECT_EQ(std::vector<int>({r.Left, r.Top, r.Right, r.Bottom}), std::vector<int>({24, 4, 32, 8}));
    s.SetFrame(-1);
    EXPECT_EQ(s.Frame(), -1);
    // GetFrameRect also raises a negative frame to 0.
    s.GetFrameRect(r);
    EXPECT_EQ(s.Frame(), 0);
}

TEST_F(TSpriteFixture, AssignCopiesDrawingStateAndTakesTheTileSize) {
    TImageListItem& tile = Built("tile", 6, 4, std::vector<uint32_t>(24, kSolid));
    auto* src = new TProbe(Engine, Log, "src", 3);
    src->SetImage(&tile);
    src->SetX(1.5f);
    src->SetY(2);
    src->SetWidth(50);
    src->SetRed(7);
    src->Color3 = 0x11223344;
    src->Mirror = true;
    src->ScaleX = 2;
    src->PixelOnly = true;
    src->Kill();
    auto* dst = new TProbe(Engine, Log, "dst");
    // Traced: X 1.5 rounds to Left 2, and the width comes from the picture, 6, so Right is 8.
    // Name, Z, colours, flags and scale come over; the source's Kill does not.
    dst->Assign(*src);
    EXPECT_EQ(dst->Name(), "src");
    EXPECT_EQ(dst->Z(), 3);
    EXPECT_EQ(dst->Width(), 6);  // the hand-set width is not copied
    EXPECT_EQ(dst->Bounds().Left, 2);
    EXPECT_EQ(dst->Bounds().Right, 8);
    EXPECT_EQ(dst->Color1, 0xFF07FFFFu);
    EXPECT_EQ(dst->Color3, 0x11223344u);
    EXPECT_TRUE(dst->Mirror && dst->PixelOnly);
    EXPECT_EQ(dst->ScaleX, 2);
    EXPECT_FALSE(dst->Dead());
}

TEST_F(TSpriteFixture, PixelHitsReportTheFirstSolidPairRelativeToEachBox) {
    TImageListItem& solid = Built("solid", 4, 4, std::vector<uint32_t>(16, kSolid));
    TProbe* a = Pixel("a", solid, 0, 0);
    TProbe* b = Pixel("b", solid, 2, 1);
    // Both sprites are 4 x 4 and solid, with b at (2, 1): the overlap starts at a's (2, 1) and at
    // b's (0, 0), and each side gets its own OnCollision, a's first.
    a->Collide(*b);
    EXPECT_EQ(Log, (std::vector<std::string>{"a>b 2,1", "b>a 0,0"}));
    // One pixel of overlap is never a pixel hit; box-only it would be.
    Log.clear();
    b->SetX(3);
    // With b at 3, only column 3 of a overlaps.
    a->Collide(*b);
    EXPECT_TRUE(Log.empty());
    b->PixelCheck = false;
    a->Collide(*b);
    EXPECT_EQ(Log.size(), 2u);
    // PixelOnly with a partner that has no pixel mask: never.
    Log.clear();
    b->SetX(1);
    a->PixelOnly = true;
    // b no longer checks pixels, so a, with PixelOnly set, ignores the box overlap.
    a->Collide(*b);
    EXPECT_TRUE(Log.empty());
}

TEST_F(TSpriteFixture, MirrorAndFlipScanFromTheOtherEdge) {
    // Solid only in the right column (mirror case) or the bottom row (flip case).
    TImageListItem& right = Built("right", 4, 4, Mask(4, 4, [](int x, int) { return x == 3; }));
    TImageListItem& bottom = Built("bottom", 4, 4, Mask(4, 4, [](int, int y) { return y == 3; }));
    TImageListItem& solid = Built("solid", 4, 4, std::vector<uint32_t>(16, kSolid));
    TProbe* a = Pixel("a", right, 0, 0);
    TProbe* b = Pixel("b", solid, 0, 0);
    a->Collide(*b);
    a->Mirror = true;
    a->Collide(*b);
    a->SetImage(&bottom);
    a->Mirror = false;
    a->Collide(*b);
    // The bottom-row picture hits at y = 2 unflipped and at 0 flipped, just as the mirrored column
    // case does.
    a->Flip = true;
    a->Collide(*b);
    // Unmirrored the scan starts one texel in and reaches column 3 at x = 2; mirrored it starts there.
    EXPECT_EQ(Log, (std::vector<std::string>{"a>b 2,0", "b>a 2,0", "a>b 0,0", "b>a 0,0", "a>b 0,2", "b>a 0,2",
                                             "a>b 0,0", "b>a 0,0"}));
}

TEST_F(TSpriteFixture, FrameOffsetsPickTheTileAndReadsOutsideAreEmpty) {
    // Tile 0 empty, tile 1 solid.
    TImageListItem& strip = Built("strip", 8, 4, Mask(8, 4, [](int x, int) { return x >= 4; }), 4, 4);
    TImageListItem& solid = Built("solid", 4, 4, std::vector<uint32_t>(16, kSolid));
    TProbe* a = Pixel("a", strip, 0, 0);
    TProbe* b = Pixel("b", solid, 0, 0);
    // Frame 0 reads the empty left tile, so there is no hit; frame 1 reads the solid right tile
    // and both sides report.
    a->Collide(*b);
    EXPECT_TRUE(Log.empty());
    a->SetFrame(1);
    a->Collide(*b);
    EXPECT_EQ(Log.size(), 2u);
    Log.clear();
    a->SetFrame(7);  // offsets of tile 7 lie outside the picture
    a->Collide(*b);
    a->SetFrame(-3);
    a->Collide(*b);
    EXPECT_TRUE(Log.empty());
}

TEST_F(TSpriteFixture, DrawPlacesTheTileAndCullsInclusively) {
    TImageListItem& tile = Built("tile", 4, 4, std::vector<uint32_t>(16, 0xFFFF0000));
    auto* s = new TSprite(Engine);
    s->SetImage(&tile);
    s->SetX(10.5f);  // rounds to 11
    s->SetY(20.4f);  // rounds to 20
    auto red = [](uint32_t p) { return ((p >> 16) & 255) > 200; };
    // S.Frame renders DrawAll and returns the screen's pixels; the 4 x 4 tile covers x 11..14 and
    // y 20..23.
    auto pixels = S.Frame([&] { Engine.DrawAll(); });
    EXPECT_FALSE(red(THeadlessScreen::At(pixels, 10, 20)));
    EXPECT_TRUE(red(THeadlessScreen::At(pixels, 11, 20)));
    EXPECT_TRUE(red(THeadlessScreen::At(pixels, 14, 23)));
    EXPECT_FALSE(red(THeadlessScreen::At(pixels, 15, 20)));

    // The camera offset moves sprites that are not screen-fixed.
    Engine.WorldX = 5;
    pixels = S.Frame([&] { Engine.DrawAll(); });
    // Not screen-fixed, the sprite is drawn at 11 - WorldX = 6; once screen-fixed, it is back at
    // 11.
    EXPECT_TRUE(red(THeadlessScreen::At(pixels, 6, 20)));
    s->ScreenFixed = true;
    pixels = S.Frame([&] { Engine.DrawAll(); });
    EXPECT_TRUE(red(THeadlessScreen::At(pixels, 11, 20)));

    // Right edge sx + Width on DrawAreaX1 is still drawn; one further left is culled.
    Engine.DrawAreaX1 = 15, Engine.DrawAreaY1 = 0, Engine.DrawAreaX2 = 799, Engine.DrawAreaY2 = 599;
    // Traced: sx 11 plus width 4 is 15, equal to DrawAreaX1, so the sprite is drawn; at X 10 its
    // right edge, 14, lies left of the area and it is culled.
    pixels = S.Frame([&] { Engine.DrawAll(); });
    EXPECT_TRUE(red(THeadlessScreen::At(pixels, 11, 20)));
    s->SetX(10);
    pixels = S.Frame([&] { Engine.DrawAll(); });
    EXPECT_FALSE(red(THeadlessScreen::At(pixels, 10, 20)));
    // An invisible sprite is not drawn even inside the area.
    s->Visible = false;
    s->SetX(100);
    pixels = S.Frame([&] { Engine.DrawAll(); });
    EXPECT_FALSE(red(THeadlessScreen::At(pixels, 100, 20)));
    // None of these draws raised a message.
    EXPECT_TRUE(S.App.MessageBoxes().empty());
}

TEST_F(TSpriteFixture, AFrameAtTheCountDrawsTheLastTile) {
    TImageListItem& strip = Built(
        "strip", 4, 2,
        {0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00}, 2,
        2);
    auto* s = new TSprite(Engine);
    s->SetImage(&strip);
    // Frame 2 equals the tile count of this two-tile strip; it is stored as is, and drawing uses
    // the last tile, index 1.
    s->SetFrame(2);
    EXPECT_EQ(s->Frame(), 2);
    const auto pixels = S.Frame([&] { Engine.DrawAll(); });
    EXPECT_EQ((THeadlessScreen::At(pixels, 0, 0) >> 8) & 255, 253u);  // green, the last tile
}

TEST_F(TSpriteFixture, DrawingWithAnUnattachedImageAsksEveryFrame) {
    // A collection without an owner leaves its pictures attached to no image list.
    TImageListCollection loose(nullptr);
    TImageListItem& item = loose.Add();
    item.SetPicture(TPicture::FromPixels("TPNGObject", 2, 2, std::vector<uint32_t>(4, kSolid)));
    auto* s = new TSprite(Engine);
    s->SetImage(&item);
    Engine.DrawAll();
    Engine.DrawAll();
    // Each DrawAll opens its own OK/Cancel box, so two draws give two boxes.
    ASSERT_EQ(S.App.MessageBoxes().size(), 2u);
    EXPECT_EQ(S.App.MessageBoxes()[1].Text, "No VeltoImageList assigned to sprite!");
    EXPECT_EQ(S.App.MessageBoxes()[1].Caption, "Error");
    EXPECT_EQ(S.App.MessageBoxes()[1].Buttons, TMsgButtons::OKCancel);
}

// A refused reset (full screen turned down) takes every picture's renderer away until a reset
// succeeds. The player is told once; sprites draw nothing meanwhile (they used to open a box each,
// every frame) and show again after the reset.
TEST(TSpriteReset, FailedDeviceResetIsReportedOnceAndSpritesWaitForTheNextReset) {
    // The host joins the stepped clock, the headless application and the recording graphics; every
    // component below is created on this form after SetHost.
    TSteppedClock clock;
    THeadlessApplication app(clock);
    TRecordingGraphics graphics;
    TComponent form(nullptr);
    THost host;
    host.App = &app;
    host.Clock = &clock;
    host.Graphics = &graphics;
    form.SetHost(host);
    TVeltoImageList list(&form);
    auto screen = std::make_unique<TVeltoScreen>(&form);
    TVeltoSprite engine(&form);
    screen->Initialize();
    TImageListItem& item = AddPicture(list, "ship", 2, 2, std::vector<uint32_t>(4, kSolid));
    list.InitTextures();
    auto* sprite = new TSprite(engine);
    sprite->SetImage(&item);
    // Draws one frame and returns the back buffer's first pixel, which the 2 x 2 sprite at the
    // origin covers; a nonzero value shows the sprite was drawn.
    const auto frame = [&] {
        screen->Clear(0, 0, 0, 0);
        screen->BeginScene();
        engine.DrawAll();
        screen->EndScene();
        std::vector<uint32_t> pixels;
        screen->Device()->ReadBackBuffer(pixels);
        return pixels[0];
    };
    ASSERT_NE(frame(), 0u);

    graphics.Last->FailResets = true;
    // With resets refused, toggling full screen leaves the device needing a reset; three frames
    // still give one message box, and the picture is detached.
    screen->ToggleFullScreen();
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_EQ(app.MessageBoxes().size(), 1u);
    EXPECT_EQ(app.MessageBoxes()[0].Text, TVeltoScreen::kResetError);
    EXPECT_FALSE(item.Attached());

    graphics.Last->FailResets = false;
    frame();  // the reset runs in this frame, which is skipped
    EXPECT_NE(frame(), 0u);
    EXPECT_EQ(app.MessageBoxes().size(), 1u);
    // Destroys the screen here, while the engine and the image list still exist, instead of after
    // the engine as declaration order would.
    screen.reset();
}
