#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Host.hpp"
#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/Picture/TPicture.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/THeadlessGraphics.hpp"

// A headless form with a screen on the software device, an image list, a bitmap font in image mode
// and the GUI hooked to the main window. Input goes through the headless application as the window
// would deliver it; each input call first moves the clock on by 10 ms, so no mouse move is left to
// the form unless a test wants that.
struct TGUITestRig {
    // The colours of the tiles of the "looks" picture (20 x 15 each): normal, hover, pressed, checked.
    static constexpr uint32_t kLookColors[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    // The characters the font has tiles for.
    static constexpr const char* kFontCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 \xC4\xE4\xD1";

    TSteppedClock Clock;
    THeadlessApplication App{Clock};
    THeadlessGraphics Graphics;
    TComponent Form{nullptr};
    std::unique_ptr<TVeltoScreen> Screen;
    std::unique_ptr<TVeltoImageList> Images;
    std::unique_ptr<TVeltoBitmapFont> Font;
    std::unique_ptr<TVeltoGUI> GUI;
    TVeltoGUIList* List = nullptr;

    TGUITestRig() {
        THost host;
        host.App = &App;
        host.Clock = &Clock;
        host.Graphics = &Graphics;
        Form.SetHost(host);
        Clock.AdvanceSeconds(1);
        Screen = std::make_unique<TVeltoScreen>(&Form);
        Images = std::make_unique<TVeltoImageList>(&Form);
        AddPicture("font", GlyphPicture(), 8, 10);
        AddPicture("looks", LooksPicture(), 20, 15);
        Font = std::make_unique<TVeltoBitmapFont>(&Form);
        Font->SetVeltoImageList(Images.get());
        Font->SetVeltoImageIndex(0);
        Font->SetCharacters(kFontCharacters);
        GUI = std::make_unique<TVeltoGUI>(&Form);
        GUI->SetVeltoScreen(Screen.get());
        GUI->SetVeltoBitmapFont(Font.get());
        // Makes the device; the image list builds its textures and the GUI hooks the window.
        Screen->Initialize();
        List = &GUI->CreateList();
    }

    ~TGUITestRig() {
        GUI.reset();
        Font.reset();
        Images.reset();
        Screen.reset();
    }

    TImageListItem* Looks() { return Images->ImageList().Find("looks"); }

    // A button of the "looks" picture with its normal, hover and pressed tiles.
    TVeltoButton& AddButton(int x, int y, int width = 20, int height = 15, TVeltoGUIList* list = nullptr) {
        TVeltoButton& button = (list ? *list : *List).Add<TVeltoButton>();
        button.X = x;
        button.Y = y;
        button.Width = width;
        button.Height = height;
        button.Caption.clear();
        for (int s = 0; s < 3; ++s) {
            button.SetStateImage(s, Looks());
            button.SetStateFrame(s, s);
        }
        return button;
    }

    TVeltoEdit& AddEdit(int x, int y) {
        TVeltoEdit& edit = List->Add<TVeltoEdit>();
        edit.X = x;
        edit.Y = y;
        edit.Width = 100;
        edit.Height = 20;
        return edit;
    }

    void Step(double seconds = 0.010) {
        Clock.AdvanceSeconds(seconds);
        App.Step();
    }
    void Move(int x, int y) {
        App.PostMouseMove(x, y);
        Step();
    }
    void Button(bool down, int x, int y, TMouseButton button = TMouseButton::Left) {
        App.PostMouseButton(button, down, x, y);
        Step();
    }
    void Click(int x, int y) {
        Button(true, x, y);
        Button(false, x, y);
    }
    void KeyDown(int vk) {
        App.PostKeyDown(vk);
        Step();
    }
    void Type(const std::string& text) {
        for (unsigned char c : text)
            App.PostChar(c);
        Step();
    }

    // One frame cleared to black with draw in it; the back buffer as 0xAARRGGBB.
    std::vector<uint32_t> Frame(const std::function<void()>& draw) {
        Screen->Clear(0, 0, 0, 0);
        Screen->BeginScene();
        draw();
        std::vector<uint32_t> pixels;
        (void)Screen->Device()->ReadBackBuffer(pixels);
        Screen->EndScene();
        return pixels;
    }
    // The pixel at (x, y) as the nearest of black, white and the four look colours: the screen's
    // colour modulation darkens drawn colours by a step or two.
    static uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) {
        const uint32_t pixel = pixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
        const uint32_t candidates[] = {0xFF000000u,    0xFFFFFFFFu,    kLookColors[0],
                                       kLookColors[1], kLookColors[2], kLookColors[3]};
        uint32_t best = candidates[0];
        int bestDistance = 1 << 30;
        for (uint32_t c : candidates) {
            int distance = 0;
            for (int shift : {0, 8, 16}) {
                const int d =
                    static_cast<int>((pixel >> shift) & 0xFFu) - static_cast<int>((c >> shift) & 0xFFu);
                distance += d * d;
            }
            if (distance < bestDistance) {
                bestDistance = distance;
                best = c;
            }
        }
        return best;
    }

private:
    void AddPicture(const std::string& name, const TPicture& picture, int tileWidth, int tileHeight) {
        TImageListItem& item = Images->ImageList().Add();
        item.SetName(name);
        item.SetPicture(picture);
        (void)item.SetTileWidth(tileWidth);
        (void)item.SetTileHeight(tileHeight);
    }

    // One opaque white 8 x 10 tile per character (16 columns, 5 rows).
    static TPicture GlyphPicture() {
        std::vector<uint32_t> pixels(128 * 50, 0xFFFFFFFFu);
        return TPicture::FromPixels("TPNGObject", 128, 50, pixels);
    }

    static TPicture LooksPicture() {
        std::vector<uint32_t> pixels(80 * 15);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 80; ++x)
                pixels[static_cast<size_t>(y) * 80 + x] = kLookColors[x / 20];
        }
        return TPicture::FromPixels("TPNGObject", 80, 15, pixels);
    }
};
