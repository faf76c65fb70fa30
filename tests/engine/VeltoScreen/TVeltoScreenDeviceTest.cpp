/*
 * Tests how TVeltoScreen finds, configures and keeps its render device, using TRecordingGraphics
 * to refuse device types, record every request, and lose the device or fail resets on demand.
 * DrawFrame clears, begins a scene, submits a 10 x 10 white square through the screen, draws it
 * and ends the scene. Pixel then reads the back buffer. Fatal setups are checked through the halt
 * exception and the recorded message boxes, or through a std::runtime_error when there is no
 * application.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/Picture/PngCodec.hpp"
#include "engine/VeltoScreen/RecordingGraphics.hpp"
#include "engine/VeltoScreen/ScreenFixture.hpp"

class ScreenDevice : public ScreenFixture {
protected:
    // Set in the constructor, so that every MakeScreen in these tests uses the recording graphics.
    ScreenDevice() { Graphics = &Recording; }

    // One frame that fills a 10 x 10 square at the top left with white: 254 in every channel after
    // the screen colour, so 254 x 254 / 255 = 253 after blend mode 0 over black.
    void DrawFrame(TVeltoScreen& s) {
        s.Clear(0, 0, 0, 0);
        s.BeginScene();
        TVertex v[4];
        // Edges at -0.5 and 9.5 cover the pixel centres 0 to 9, so pixel (9, 9) is filled and (10,
        // 10) is not.
        const float xs[4] = {-0.5f, 9.5f, 9.5f, -0.5f}, ys[4] = {-0.5f, -0.5f, 9.5f, 9.5f};
        for (int i = 0; i < 4; ++i) {
            v[i].x = xs[i];
            v[i].y = ys[i];
        }
        s.SubmitVertices(v, 4);
        s.Device()->DrawTriangleFan(s.Stream(), 4);
        s.EndScene();
    }

    uint32_t Pixel(TVeltoScreen& s, int x, int y) {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(s.Device()->ReadBackBuffer(pixels));
        // The back buffer is read row by row, with BackBufferWidth pixels to a row.
        return pixels[static_cast<size_t>(y) * s.Device()->BackBufferWidth() + x];
    }

    TRecordingGraphics Recording;
};

TEST_F(ScreenDevice, HardwareRequestFallsBackToSoftware) {
    Recording.Refuse = {TDeviceType::Hardware};
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    // The hardware request is refused, so exactly one software request follows, for the
    // application's main window, and no message is shown.
    ASSERT_EQ(Recording.Requests.size(), 2u);
    EXPECT_EQ(Recording.Requests[0].Type, TDeviceType::Hardware);
    EXPECT_EQ(Recording.Requests[1].Type, TDeviceType::Software);
    EXPECT_EQ(Recording.Requests[1].Window, &App.MainWindow());
    EXPECT_EQ(s.RenderMode(), TRenderMode::rmSoftware);
    EXPECT_NE(s.Device(), nullptr);
    EXPECT_TRUE(App.MessageBoxes().empty());
}

TEST_F(ScreenDevice, ReferenceModeAsksForTheReferenceDeviceOnly) {
    TVeltoScreen& s = MakeScreen();
    s.SetRenderMode(TRenderMode::rmReference);
    s.Initialize();
    ASSERT_EQ(Recording.Requests.size(), 1u);
    EXPECT_EQ(Recording.Requests[0].Type, TDeviceType::Reference);
}

TEST_F(ScreenDevice, NoDeviceAtAllIsFatal) {
    Recording.Refuse = {TDeviceType::Hardware, TDeviceType::Software};
    TVeltoScreen& s = MakeScreen();
    try {
        s.Initialize();
        FAIL() << "Initialize returned";
    } catch (const THaltException& halt) {
        EXPECT_EQ(halt.ExitCode(), 1);
    }
    // Each fatal error shows two boxes, the reason and then the exit notice, and the system cursor
    // is shown again.
    ASSERT_EQ(App.MessageBoxes().size(), 2u);
    EXPECT_EQ(App.MessageBoxes()[0].Text, "Could not find any compatible Direct3D\ndevices.");
    EXPECT_EQ(App.MessageBoxes()[1].Text, "This application will now exit.");
    for (const TRecordedMessageBox& box : App.MessageBoxes()) {
        EXPECT_EQ(box.Caption, "Error");
        EXPECT_EQ(box.Buttons, TMsgButtons::OKCancel);
    }
    EXPECT_TRUE(App.Window().SystemCursorShown());
}

TEST_F(ScreenDevice, NoGraphicsAtAllIsFatalAtConstruction) {
    Graphics = nullptr;
    try {
        MakeScreen();
        FAIL() << "constructed";
    } catch (const THaltException& halt) {
        EXPECT_EQ(halt.ExitCode(), 1);
    }
    ASSERT_EQ(App.MessageBoxes().size(), 2u);
    EXPECT_EQ(App.MessageBoxes()[0].Text,
              "Could not initialize Direct3D. You may\nwant to check that the latest version of\nDirectX is "
              "correctly installed on your\nsystem.  Also make sure that this program\nwas compiled with "
              "header files that match\nthe installed DirectX DLLs.");
    EXPECT_EQ(App.MessageBoxes()[1].Text, "This application will now exit.");
    // A screen whose construction fails is not left among the form's components.
    EXPECT_TRUE(Form.Components().empty());
}

// Without an application nobody can show the text, and the screen may not end the process: the
// error reaches whoever made the screen, and the process goes on.
TEST_F(ScreenDevice, FatalWithoutAnApplicationThrowsItsText) {
    THost host;
    Form.SetHost(host);
    try {
        TVeltoScreen screen(&Form);
        FAIL() << "constructed";
    } catch (const std::runtime_error& error) {
        // rfind with position 0 can only match at the start, so this checks that the message
        // begins with the text.
        EXPECT_EQ(std::string(error.what()).rfind("Could not initialize Direct3D.", 0), 0u) << error.what();
    }
    EXPECT_TRUE(App.MessageBoxes().empty());
}

TEST_F(ScreenDevice, FullScreenSizeMustBeAStandardMode) {
    struct TCase {
        int Width, Height, ExpectedWidth, ExpectedHeight, Beeps;
    };
    // 1000 x 700 is not accepted for full screen and becomes 800 x 600 with one beep; 1024 x 768
    // and 320 x 200 pass unchanged.
    for (const TCase c :
         {TCase{1000, 700, 800, 600, 1}, TCase{1024, 768, 1024, 768, 0}, TCase{320, 200, 320, 200, 0}}) {
        // A fresh graphics object for each case keeps Requests, Beeps and Last separate.
        // Screen.reset() at the end of the case destroys the screen while this graphics object
        // still exists.
        TRecordingGraphics graphics;
        Graphics = &graphics;
        TVeltoScreen& s = MakeScreen();
        s.SetWidth(c.Width);
        s.SetHeight(c.Height);
        s.SetFullScreen(true);
        s.SetBpp(32);
        s.SetFrequency(75);
        s.SetVSYNC(true);
        s.Initialize();
        const TPresentParams& p = graphics.Requests.back().Params;
        EXPECT_EQ(p.Width, c.ExpectedWidth);
        EXPECT_EQ(p.Height, c.ExpectedHeight);
        EXPECT_EQ(graphics.Beeps, c.Beeps);
        EXPECT_FALSE(p.Windowed);
        EXPECT_EQ(p.BitsPerPixel, 32);
        EXPECT_EQ(p.RefreshRate, 75);
        EXPECT_TRUE(p.VSync);
        EXPECT_EQ(s.Device()->BackBufferWidth(), c.ExpectedWidth);
        // BBCount is raised in the property too.
        EXPECT_EQ(s.BBCount(), 1);
        EXPECT_EQ(p.BackBufferCount, 1);
        Screen.reset();
    }
}

TEST_F(ScreenDevice, AWindowTakesAnySizeAndIgnoresFullScreenSettings) {
    TVeltoScreen& s = MakeScreen();
    s.SetWidth(1000);
    s.SetHeight(700);
    s.SetFrequency(60);
    s.SetVSYNC(true);
    s.Initialize();
    const TPresentParams& p = Recording.Requests.back().Params;
    EXPECT_EQ(p.Width, 1000);
    EXPECT_TRUE(p.Windowed);
    // In a window the refresh rate is 0 and VSync is off even though both were set, and BBCount
    // stays 0.
    EXPECT_EQ(p.RefreshRate, 0);
    EXPECT_FALSE(p.VSync);
    EXPECT_EQ(Recording.Beeps, 0);
    EXPECT_EQ(s.BBCount(), 0);
}

TEST_F(ScreenDevice, FrameDrawsAndPresents) {
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    DrawFrame(s);
    EXPECT_EQ(Pixel(s, 9, 9), 0xFDFDFDFDu);
    EXPECT_EQ(Pixel(s, 10, 10), 0u);
    EXPECT_EQ(Recording.Last->Presents, 1);
}

TEST_F(ScreenDevice, LostDeviceSkipsFramesUntilItCanBeReset) {
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    TLosableDevice& d = *Recording.Last;
    int inits = 0;
    s.OnInit = [&] { ++inits; };
    const uint32_t texel = 0xFF00FF00u;
    auto texture = d.CreateTexture(1, 1, TTextureFormat::A8R8G8B8, &texel, 4);

    // While the device reports Lost, it ignores clearing and drawing, so the back buffer stays
    // black, nothing is presented, and the screen tries no reset.
    d.State = TDeviceState::Lost;
    DrawFrame(s);
    EXPECT_EQ(d.Presents, 0);
    EXPECT_EQ(d.Resets, 0);
    d.State = TDeviceState::Ok;
    EXPECT_EQ(Pixel(s, 0, 0), 0u);

    // Can be reset: the reset runs inside BeginScene and that frame is skipped too.
    d.State = TDeviceState::NotReset;
    DrawFrame(s);
    EXPECT_EQ(d.Resets, 1);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(d.Presents, 0);
    EXPECT_EQ(Pixel(s, 0, 0), 0u);

    DrawFrame(s);
    EXPECT_EQ(d.Presents, 1);
    EXPECT_EQ(Pixel(s, 0, 0), 0xFDFDFDFDu);
    // The texture made before the reset still holds its texel.
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(texture->Texels()), 0xFF00FF00u);
}

TEST_F(ScreenDevice, FailedResetIsRetriedByLaterFrames) {
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    TLosableDevice& d = *Recording.Last;
    d.FailResets = true;
    // The direct call is the first reset. Each of the next two frames tries again, making 3,
    // although the device still reports Ok, so the screen keeps the failed reset pending on its
    // own. Once resets work, the next frame resets (4) and is skipped, and the one after presents.
    EXPECT_FALSE(s.ResetDevice());
    DrawFrame(s);
    DrawFrame(s);
    EXPECT_EQ(d.Resets, 3);
    EXPECT_EQ(d.Presents, 0);
    d.FailResets = false;
    DrawFrame(s);
    DrawFrame(s);
    EXPECT_EQ(d.Resets, 4);
    EXPECT_EQ(d.Presents, 1);
}

TEST_F(ScreenDevice, ToggleFullScreenResetsIntoTheOtherModeKeepingStates) {
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    TLosableDevice& d = *Recording.Last;
    s.SetBlendMode(1);
    s.SetFiltering(true);
    s.ToggleFullScreen();
    EXPECT_TRUE(s.FullScreen());
    // One reset switches modes, and the blend factors of mode 1 are set again after it.
    EXPECT_EQ(d.Resets, 1);
    EXPECT_FALSE(d.LastParams.Windowed);
    EXPECT_EQ(d.SourceBlend(), TBlendFactor::One);
    EXPECT_EQ(d.DestBlend(), TBlendFactor::One);
    s.ToggleFullScreen();
    EXPECT_FALSE(s.FullScreen());
    EXPECT_TRUE(d.LastParams.Windowed);
    // Back in a window, the screen uses the application's main window again and frames are
    // presented.
    EXPECT_EQ(s.Window(), &App.MainWindow());
    DrawFrame(s);
    EXPECT_EQ(d.Presents, 1);
}

TEST_F(ScreenDevice, CursorFollowsShowMouseCursorAndReturnsAtDestruction) {
    TVeltoScreen& s = MakeScreen();
    s.SetShowMouseCursor(false);
    s.Initialize();
    EXPECT_FALSE(App.Window().SystemCursorShown());
    Screen.reset();
    // Destroying the screen shows the system cursor again.
    EXPECT_TRUE(App.Window().SystemCursorShown());
}

TEST_F(ScreenDevice, FinalizeReleasesTheDeviceAndStopsFrames) {
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    s.Finalize();
    EXPECT_EQ(s.Device(), nullptr);
    // Without a device these calls do nothing, yet the blend mode is still stored.
    s.Clear(1, 2, 3, 4);
    s.BeginScene();
    s.EndScene();
    s.SetBlendMode(3);
    EXPECT_EQ(s.BlendMode(), 3);
}

TEST_F(ScreenDevice, ScreenshotIsTakenAtEndSceneAsPng) {
    TVeltoScreen& s = MakeScreen();
    s.Initialize();
    const std::string file = ::testing::TempDir() + "zarnix_screenshot.png";
    // Removed first so that a file left by an earlier run cannot pass the test.
    std::remove(file.c_str());
    s.RequestScreenshot(file);
    DrawFrame(s);
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto image = DecodePng(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 800);
    EXPECT_EQ(image->Height, 600);
    // The back buffer pixel 0xFDFDFDFD is saved with alpha 0xFF, and the pixel at (10, 10),
    // outside the square, is saved as opaque black.
    EXPECT_EQ(image->Pixels[0], 0xFFFDFDFDu);
    EXPECT_EQ(image->Pixels[10 * 800 + 10], 0xFF000000u);
    // Taken once.
    std::remove(file.c_str());
    DrawFrame(s);
    EXPECT_FALSE(std::ifstream(file).good());
}
