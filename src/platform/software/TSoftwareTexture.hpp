#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"

// A texture of the software device (and the CPU copy of a GL texture). It keeps 0xAARRGGBB words for
// sampling, and the texels as given for Texels() where the format is not A8R8G8B8.
//
// Pictures lie at the top left of power-of-two textures whose other texels are 0 (transparent black).
// The words are kept only for the content, the top-left rectangle outside which every texel is 0;
// a sampler reads 0 beyond it. A texture of a 1218 x 599 picture so keeps 2.9 MB, not the 8 MB of
// its 2048 x 1024 level.
//
// Made only by Create, always owned by a shared_ptr: the software device keeps the textures of the
// draws it has not drawn yet (shared_from_this).
class TSoftwareTexture : public ITexture, public std::enable_shared_from_this<TSoftwareTexture> {
public:
    // Copies width x height texels laid out with pitch bytes per row. nullptr when the size is not
    // positive or texels is nullptr.
    static std::shared_ptr<TSoftwareTexture> Create(int width, int height, TTextureFormat format,
                                                    const void* texels, int pitch);
    // An A8R8G8B8 texture of width x height texels whose top-left pictureWidth x pictureHeight texels
    // are the given words (pictureWidth per row) and all others 0, as IRenderDevice's
    // CreatePictureTexture describes. nullptr when a size is not positive, the picture does not fit
    // or words is nullptr.
    static std::shared_ptr<TSoftwareTexture> CreatePicture(int width, int height, const uint32_t* words,
                                                           int pictureWidth, int pictureHeight);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    TTextureFormat Format() const override { return m_format; }
    // The whole level. For an A8R8G8B8 texture with a margin of 0 texels the level is laid out on the
    // first call (the pixel collision test's; drawing never needs it).
    const uint8_t* Texels() const override;
    int Pitch() const override;

    // The content: every texel at or right of column ContentWidth(), or at or below row
    // ContentHeight(), is 0. Both are 0 for a texture of 0 texels only.
    int ContentWidth() const { return m_contentWidth; }
    int ContentHeight() const { return m_contentHeight; }
    // Row-major 0xAARRGGBB words of the content, ContentWidth() per row.
    const uint32_t* Argb() const { return m_argb.data(); }
    // The whole level as 0xAARRGGBB words, row-major, Width() per row.
    std::vector<uint32_t> FullArgb() const;

private:
    TSoftwareTexture(int width, int height, TTextureFormat format);
    // Finds the content among the given rowsWidth x rowsHeight texels at the level's top left (the
    // rest of the level being 0) and keeps its words.
    void KeepContent(const void* texels, int pitch, int rowsWidth, int rowsHeight);

    int m_width;
    int m_height;
    TTextureFormat m_format;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    std::vector<uint32_t> m_argb;
    // The given words for 16-bit and alpha-less formats; empty for A8R8G8B8.
    std::vector<uint8_t> m_raw;
    // The whole A8R8G8B8 level, laid out by the first Texels() when the content is smaller.
    mutable std::vector<uint32_t> m_level;
    mutable std::once_flag m_levelMade;
};
