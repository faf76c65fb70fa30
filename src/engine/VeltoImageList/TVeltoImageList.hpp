#pragma once

#include <memory>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoImageList/TImageListCollection.hpp"
#include "engine/VeltoRenderer/TVeltoRenderer.hpp"

class TVeltoScreen;

// The engine's store of pictures: a collection of named items with their textures on the screen's
// device, and the one renderer that all items draw through. A component beside the screen: the
// screen calls DeviceInit (InitTextures) after its device was made or reset and DeviceRelease
// (ReleaseTextures(false)) before a reset and at shutdown.
class TVeltoImageList : public TComponent {
public:
    explicit TVeltoImageList(TComponent* owner);
    ~TVeltoImageList() override;

    TImageListCollection& ImageList() { return m_imageList; }
    const TImageListCollection& ImageList() const { return m_imageList; }
    // Copies the items of collection (without textures).
    void SetImageList(const TImageListCollection& collection) { m_imageList.Assign(collection); }

    // The screen set by SetVeltoScreen, else the first screen beside the list (nullptr when none).
    // A screen set explicitly must outlive the list or be reset to nullptr before it goes.
    TVeltoScreen* VeltoScreen() const;
    void SetVeltoScreen(TVeltoScreen* screen) { m_screen = screen; }

    TVeltoRenderer& Renderer() { return m_renderer; }

    // Attaches the renderer to the screen and, when the screen has a device, builds every item's
    // texture in order, and those of items still loading as they arrive. An item's "Unknown picture
    // file extension" error propagates and leaves the remaining items without textures.
    void InitTextures();
    // Unbinds every item from renderer and device; drops the textures too when dropTextures is set.
    void ReleaseTextures(bool dropTextures);
    // The collection made an item of a picture that finished loading.
    void ItemLoaded(TImageListItem& item);

    TDeviceRole DeviceRole() const override { return TDeviceRole::ImageList; }
    void DeviceInit() override { InitTextures(); }
    void DeviceRelease() override { ReleaseTextures(false); }

private:
    TImageListCollection m_imageList{this};
    TVeltoScreen* m_screen = nullptr;
    TVeltoRenderer m_renderer;
    // Between InitTextures with a device and ReleaseTextures: arriving items build their textures.
    bool m_texturesBound = false;
};
