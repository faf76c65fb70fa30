#include "engine/Picture/PngCodec.hpp"

#include <png.h>

std::optional<TPixelImage> DecodePng(const std::vector<uint8_t>& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return std::nullopt;
    // BGRA bytes in memory are little-endian 0xAARRGGBB words.
    png.format = PNG_FORMAT_BGRA;
    TPixelImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.Pixels.resize(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> EncodePng(const TPixelImage& image) {
    if (image.Width <= 0 || image.Height <= 0)
        return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width);
    png.height = static_cast<png_uint_32>(image.Height);
    png.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, image.Pixels.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.Pixels.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}
