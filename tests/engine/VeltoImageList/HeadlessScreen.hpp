#pragma once

#include <memory>
#include <vector>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/THeadlessGraphics.hpp"

// A form with an image list and a screen on the software device, as the game sets them up: the list
// is created first, then the screen, whose Initialize builds the list's textures.
struct THeadlessScreen {
    TSteppedClock Clock;
    THeadlessApplication App{Clock};
    THeadlessGraphics Graphics;
    TComponent Form{nullptr};
    TVeltoImageList List{&Form};
    std::unique_ptr<TVeltoScreen> Screen;

    THeadlessScreen() {
        THost host;
        host.App = &App;
        host.Clock = &Clock;
        host.Graphics = &Graphics;
        Form.SetHost(host);
        Screen = std::make_unique<TVeltoScreen>(&Form);
        Screen->Initialize();
    }
    ~THeadlessScreen() { Screen.reset(); }

    // The back buffer after the drawing in frame, over a black clear.
    std::vector<uint32_t> Frame(const std::function<void()>& frame) {
        Screen->Clear(0, 0, 0, 0);
        Screen->BeginScene();
        frame();
        Screen->EndScene();
        std::vector<uint32_t> pixels;
        (void)Screen->Device()->ReadBackBuffer(pixels);
        return pixels;
    }
    static uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) { return pixels[y * 800 + x]; }
};

// A picture item named name with the given pixels, added to list.
inline TImageListItem& AddPicture(TVeltoImageList& list, const std::string& name, int width, int height,
                                  std::vector<uint32_t> pixels, int tileWidth = 0, int tileHeight = 0) {
    TImageListItem& item = list.ImageList().Add();
    item.SetName(name);
    item.SetPicture(TPicture::FromPixels("TPNGObject", width, height, std::move(pixels)));
    if (tileWidth)
        (void)item.SetTileWidth(tileWidth);
    if (tileHeight)
        (void)item.SetTileHeight(tileHeight);
    return item;
}
