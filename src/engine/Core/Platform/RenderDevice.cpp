/*
 * Holds the out-of-line parts of the render device interface: a default picture texture that lays
 * out the whole level and hands it to CreateTexture, and each format's texel size.
 */
#include "engine/Core/Platform/RenderDevice.hpp"

#include <algorithm>
#include <vector>

std::shared_ptr<ITexture> IRenderDevice::CreatePictureTexture(int width, int height, const uint32_t* words,
                                                              int pictureWidth, int pictureHeight) {
    if (width <= 0 || height <= 0 || pictureWidth > width || pictureHeight > height || !words)
        return nullptr;
    // E.g. a 3 x 2 picture in a 4 x 4 texture fills texels 0-2 and 4-6; the other ten stay 0.
    std::vector<uint32_t> level(static_cast<size_t>(width) * height, 0u);
    for (int y = 0; y < pictureHeight; ++y) {
        std::copy_n(words + static_cast<size_t>(y) * pictureWidth, pictureWidth,
                    level.data() + static_cast<size_t>(y) * width);
    }
    return CreateTexture(width, height, TTextureFormat::A8R8G8B8, level.data(), width * 4);
}

int BytesPerTexel(TTextureFormat format) {
    switch (format) {
        case TTextureFormat::R8G8B8:
        case TTextureFormat::A8R8G8B8:
        case TTextureFormat::X8R8G8B8:
            return 4;
        case TTextureFormat::R5G6B5:
        case TTextureFormat::X1R5G5B5:
        case TTextureFormat::A1R5G5B5:
        case TTextureFormat::A4R4G4B4:
            return 2;
    }
    // Reached only for a value outside the listed formats.
    return 4;
}
