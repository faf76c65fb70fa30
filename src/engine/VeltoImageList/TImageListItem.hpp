#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/Picture/TPicture.hpp"

class TImageListCollection;
class TVeltoImageList;
class TVeltoRenderer;

// One picture of an image list, cut into equal tiles numbered row by row from the top left. Owned by
// its collection; the texture is built by LoadTexture once the list's screen has a device and drawn
// with the Draw family through the list's renderer.
//
// Draw calls do nothing while the item has no texture or renderer, or when a tile is asked for and the
// tile is larger than the picture (TileRows or TileColumns 0).
class TImageListItem {
public:
    explicit TImageListItem(TImageListCollection& collection) : m_collection(collection) {}
    TImageListItem(const TImageListItem&) = delete;
    TImageListItem& operator=(const TImageListItem&) = delete;

    // Copies the stored properties (name, picture, tile sizes, colour key, file path) of another
    // item; the texture is not copied.
    void Assign(const TImageListItem& source);

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    const TPicture& Picture() const { return m_picture; }
    // Copies the picture and makes it one tile: image and tile sizes become the picture's size, the
    // texture size follows the power-of-two rule.
    void SetPicture(const TPicture& picture);
    // Stores a picture as a data file does: sizes and tiles are left alone.
    void ReadPicture(TPicture picture) { m_picture = std::move(picture); }

    int TileWidth() const { return m_tileWidth; }
    int TileHeight() const { return m_tileHeight; }
    // Stores the tile size and recounts the tile columns (rows). A size of 0 cannot divide the picture:
    // false, and the item is unchanged.
    [[nodiscard]] bool SetTileWidth(int value);
    [[nodiscard]] bool SetTileHeight(int value);
    int TileColumns() const { return m_tileColumns; }
    int TileRows() const { return m_tileRows; }

    int ImageWidth() const { return m_imageWidth; }
    int ImageHeight() const { return m_imageHeight; }
    int TextureWidth() const { return m_textureWidth; }
    int TextureHeight() const { return m_textureHeight; }

    // 0x00BBGGRR or a system colour; applied when Transparent is set.
    uint32_t TransparentColor() const { return m_transparentColor; }
    void SetTransparentColor(uint32_t color) { m_transparentColor = color; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value) { m_transparent = value; }
    // An external picture file that replaces the embedded picture at every LoadTexture.
    const std::string& Filepath() const { return m_filepath; }
    void SetFilepath(const std::string& path) { m_filepath = path; }

    // Texels: A8R8G8B8, the picture at the top left, every other texel 0; nullptr until built.
    // LoadTexture only prepares a device texture: it is made here, on first use, so that a screen
    // shows its first frame without waiting for pictures it does not draw yet.
    const ITexture* Texture() const;
    // Set while the item is bound to its list's renderer (after LoadTexture with a device). An item
    // whose list has a screen is unbound while that screen's device is being reset.
    bool Attached() const { return m_renderer != nullptr; }
    // The item's list has a screen (an item of a loose collection has none).
    bool HasScreen() const;

    // Builds the texture on the list's screen device (see the .cpp for the steps). Throws
    // std::runtime_error "Unknown picture file extension (.ext)" for a Filepath of another kind.
    // When the device refuses the texture: message box "Error creating texture <Name>" and the
    // application is asked to terminate.
    void LoadTexture();
    // Unbinds renderer and device; also drops the texture when dropTexture is set.
    void ReleaseTexture(bool dropTexture);

    // --- Drawing. Positions are screen pixels, Angle degrees clockwise, Center a fraction of the
    // tile (or picture) size relative to (X, Y), Scale 0 means 1, colours 0xAARRGGBB, PatternIndex a
    // tile number or -1 for the whole picture, BlendMode a screen blend mode or -1 to keep it.
    void DrawCorners(int X, int Y, int TopRightX, int TopRightY, int BottomRightX, int BottomRightY,
                     int BottomLeftX, int BottomLeftY, float Angle, float CenterX, float CenterY,
                     float ScaleX, float ScaleY, uint32_t ColorTopLeft, uint32_t ColorTopRight,
                     uint32_t ColorBottomRight, uint32_t ColorBottomLeft, bool Flip, bool Mirror,
                     int PatternIndex, int BlendMode);
    void DrawColors(int X, int Y, float Angle, float CenterX, float CenterY, float ScaleX, float ScaleY,
                    uint32_t Color1, uint32_t Color2, uint32_t Color3, uint32_t Color4, bool Flip,
                    bool Mirror, int PatternIndex, int BlendMode);
    void DrawEx(int X, int Y, float Angle, float CenterX, float CenterY, float ScaleX, float ScaleY,
                uint32_t Color, bool Flip, bool Mirror, int PatternIndex, int BlendMode);
    void DrawPattern(int X, int Y, int PatternIndex);
    // Sets the device's destination blend factor first (one when Additive, else inverse source
    // alpha); it stays in force until the screen applies a different blend mode.
    void DrawAlpha(int X, int Y, float Angle, float CenterX, float CenterY, float ScaleX, float ScaleY,
                   uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha, bool Additive, int PatternIndex,
                   int BlendMode);
    // Stretches the tile onto the rectangle (left, top, right, bottom) moved by the offset.
    void DrawStretch(int Left, int Top, int Right, int Bottom, int OffsetX, int OffsetY, float Angle,
                     float CenterX, float CenterY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                     uint8_t Blue, uint8_t Alpha, bool Flip, bool Mirror, int PatternIndex, int BlendMode);

private:
    TVeltoImageList* ImageList() const;
    bool LoadFilepathPicture();
    [[nodiscard]] bool CreateTexture() const;
    // Whether the device can take the picture: its pixels are there and it fits the texture limit.
    bool CanCreateTexture() const;
    void ReportTextureFailure() const;
    void PowerOfTwoTextureSize();

    TImageListCollection& m_collection;
    int m_tileRows = 0;
    int m_tileColumns = 0;
    std::string m_name;
    TVeltoRenderer* m_renderer = nullptr;
    std::shared_ptr<IRenderDevice> m_device;
    // Made on first use (Texture()), the picture's pixels going then; until then m_texturePending.
    mutable std::shared_ptr<ITexture> m_texture;
    mutable TPicture m_picture;
    mutable bool m_texturePending = false;
    int m_imageHeight = 0;
    int m_imageWidth = 0;
    int m_tileHeight = 1;
    int m_tileWidth = 1;
    int m_textureHeight = 0;
    int m_textureWidth = 0;
    std::string m_filepath;
    uint32_t m_transparentColor = 0;
    bool m_transparent = false;
};
