/*
 * Loads a picture by sending its class name to the BMP or PNG decoder, then keeps the file bytes
 * beside the decoded pixels. The pixels can be dropped and later rebuilt from the file on demand.
 * FromPixels goes the other way, encoding given pixels into the class's file format.
 */
#include "engine/Picture/TPicture.hpp"

#include <cassert>
#include <optional>

#include "engine/Picture/BmpCodec.hpp"
#include "engine/Picture/PngCodec.hpp"

bool TPicture::LoadFromData(const std::string& className, std::vector<uint8_t> fileBytes,
                            std::string* error) {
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
    // A failed decode or an unknown class returns here before any member is assigned, so the
    // picture keeps its previous contents.
    if (!image)
        return false;
    m_className = className;
    m_fileBytes = std::move(fileBytes);
    // Icons and metafiles get a 0 x 0 size here, so HasPixels() stays false and Pixels() never
    // tries to decode them.
    m_width = image->Width;
    m_height = image->Height;
    m_pixels = std::move(image->Pixels);
    return true;
}

const std::vector<uint32_t>& TPicture::Pixels() const {
    if (m_pixels.empty() && HasPixels()) {
        // The file decoded once already, so it decodes the same way again.
        std::optional<TPixelImage> image =
            m_className == "TBitmap" ? DecodeBmp(m_fileBytes, nullptr) : DecodePng(m_fileBytes, nullptr);
        assert(image && image->Width == m_width && image->Height == m_height);
        // If the decode does fail with asserts off, a zero-filled width x height buffer keeps
        // Pixel(x, y) inside the vector.
        m_pixels =
            image ? std::move(image->Pixels)
                  : std::vector<uint32_t>(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0u);
    }
    return m_pixels;
}

void TPicture::ReleasePixels() {
    // With no file bytes to decode again, the pixels are kept, because they could not be rebuilt.
    if (!m_fileBytes.empty())
        std::vector<uint32_t>().swap(m_pixels);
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
