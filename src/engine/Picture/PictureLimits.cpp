/*
 * Checks a header's width and height before any decoding. It returns a reason when the picture has
 * no pixels, when a side exceeds the cap, or when the file could not hold that many pixels;
 * otherwise it returns an empty string.
 */
#include "engine/Picture/PictureLimits.hpp"

namespace PictureLimits {

std::string Check(int64_t width, int64_t height, size_t fileBytes, double pixelsPerByte) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width < 1 || height < 1)
        return "picture of " + size + " pixels has no pixels";
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        return "picture of " + size + " pixels is larger than " + std::to_string(kMaxPictureSide) + " x " +
               std::to_string(kMaxPictureSide);
    }
    // Both sides are at most kMaxPictureSide here, so the product cannot overflow int64.
    const int64_t pixels = width * height;
    if (pixels > kFreePixels && static_cast<double>(pixels) > pixelsPerByte * static_cast<double>(fileBytes))
        return "picture of " + size + " pixels cannot come from a file of " + std::to_string(fileBytes) +
               " bytes";
    return {};
}

}  // namespace PictureLimits
