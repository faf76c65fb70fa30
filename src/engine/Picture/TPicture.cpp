#include "engine/Picture/TPicture.hpp"

#include <cassert>
#include <optional>

#include "engine/Picture/BmpCodec.hpp"
#include "engine/Picture/PngCodec.hpp"

bool TPicture::LoadFromData(const std::string& className, std::vector<uint8_t> fileBytes, std::string* error) {
    std::optional<TPixelImage> image;
    if (className == "TBitmap") {
        image = DecodeBmp(fileBytes, error);
    } else if (className == "TPNGObject") {
        image = DecodePng(fileBytes, error);
    } else if (className == "TIcon" || className == "TMetafile") {
        // Kept so that a data file keeps them, but never decoded: they cannot become textures.
        image = TPixelImage{};
    } else if (error) {
        *error = "unknown picture class " + className;
    }
    if (!image)
        return false;
    m_className = className;
    m_fileBytes = std::move(fileBytes);
    m_width = image->Width;
    m_height = image->Height;
    m_pixels = std::move(image->Pixels);
    return true;
}

TPicture TPicture::FromPixels(const std::string& className, int width, int height,
                              std::vector<uint32_t> pixels) {
    assert(width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height);
    assert(className == "TBitmap" || className == "TPNGObject");
    TPixelImage image{width, height, std::move(pixels)};
    TPicture picture;
    picture.m_className = className;
    picture.m_fileBytes = className == "TBitmap" ? EncodeBmp(image) : EncodePng(image);
    picture.m_width = width;
    picture.m_height = height;
    picture.m_pixels = std::move(image.Pixels);
    return picture;
}
