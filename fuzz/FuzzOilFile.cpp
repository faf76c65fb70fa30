// The image list's whole path from the bytes of a data file to textures on the software device: the
// stream reader, the picture decoders, the items' tile setters, texture building, and one draw of
// every item, as the game does with a data file a player dropped in.
#include <memory>
#include <stdexcept>
#include <string>

#include "FuzzTarget.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/Picture/TPicture.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/THeadlessGraphics.hpp"

namespace {

// Message boxes are expected for most inputs; recording and printing them would slow the run down.
class TQuietApplication final : public THeadlessApplication {
public:
    using THeadlessApplication::THeadlessApplication;
    TMsgResult MessageBox(const std::string&, const std::string&, TMsgButtons, TMsgIcon) override {
        return TMsgResult::OK;
    }
    void HandleException(const std::exception&) override {}
};

// A form with an image list and a screen on the software device, made once for the whole run.
struct TRig {
    TSteppedClock Clock;
    TQuietApplication App{Clock};
    THeadlessGraphics Graphics;
    TComponent Form{nullptr};
    TVeltoImageList List{&Form};
    std::unique_ptr<TVeltoScreen> Screen;

    TRig() {
        THost host;
        host.App = &App;
        host.Clock = &Clock;
        host.Graphics = &Graphics;
        Form.SetHost(host);
        Screen = std::make_unique<TVeltoScreen>(&Form);
        Screen->Initialize();
    }
};

// Few draws per input keep the run fast; the fill of a quad is bounded by the 800 x 600 screen.
constexpr int kItemsDrawn = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TRig rig;
    TImageListCollection& items = rig.List.ImageList();
    items.LoadFromStream(std::vector<uint8_t>(data, data + size));
    try {
        rig.List.InitTextures();
    } catch (const std::runtime_error&) {
        // "Unknown picture file extension": the game shows it and goes on.
    }
    rig.Screen->BeginScene();
    for (int i = 0; i < items.Count() && i < kItemsDrawn; ++i) {
        items.Items(i).DrawEx(10, 20, 30, 0.5f, 0.5f, 1, 1, 0xFFFFFFFFu, false, true, 0, 1);
        items.Items(i).DrawPattern(-5, 7, -1);
    }
    rig.Screen->EndScene();
    items.Clear();
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint32_t> pixels(8 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i % 3 == 0) ? 0 : 0xFF000000u | static_cast<uint32_t>(i * 0x070503u);
    TOilItemData bitmap;
    bitmap.Name = "ship";
    bitmap.PictureClass = "TBitmap";
    bitmap.PictureBytes = TPicture::FromPixels("TBitmap", 8, 4, pixels).FileBytes();
    bitmap.TileWidth = 4;
    bitmap.TileHeight = 4;
    bitmap.Transparent = true;
    TOilItemData png;
    png.Name = "font";
    png.PictureClass = "TPNGObject";
    png.PictureBytes = TPicture::FromPixels("TPNGObject", 8, 4, pixels).FileBytes();
    png.TileWidth = 2;
    png.TileHeight = 2;
    png.TransparentColor = 0x00FF00FF;
    TOilItemData empty;
    empty.Name = "nothing";
    empty.Filepath = "missing.png";
    return {WriteOilFile({bitmap}), WriteOilFile({png, empty}), WriteOilFile({})};
}
