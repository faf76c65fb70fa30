#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"

// A texture of the software device (and the CPU copy of a GL texture). It keeps the texels as
// given, for Texels(), and an 0xAARRGGBB copy for sampling; for A8R8G8B8 both are the same words.
class TSoftwareTexture : public ITexture {
public:
    // Copies width x height texels laid out with pitch bytes per row. nullptr when the size is not
    // positive or texels is nullptr.
    static std::shared_ptr<TSoftwareTexture> Create(int width, int height, TTextureFormat format,
                                                    const void* texels, int pitch);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    TTextureFormat Format() const override { return m_format; }
    const uint8_t* Texels() const override;
    int Pitch() const override;

    // Row-major 0xAARRGGBB words, Width() x Height().
    const uint32_t* Argb() const { return m_argb.data(); }

private:
    TSoftwareTexture(int width, int height, TTextureFormat format);

    int m_width;
    int m_height;
    TTextureFormat m_format;
    std::vector<uint32_t> m_argb;
    // The given words for 16-bit and alpha-less formats; empty when m_argb holds them already.
    std::vector<uint8_t> m_raw;
};
