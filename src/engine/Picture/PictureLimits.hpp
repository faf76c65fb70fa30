#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// How large a picture the decoders accept, checked on the header before anything is decoded or
// allocated, so that a small hostile file can neither take the machine's memory nor its time.
//
// - No side above kMaxPictureSide: no device takes a larger texture.
// - Up to kFreePixels (2048 x 2048) any file may describe.
// - Beyond that the file must be large enough to hold the pixels at the format's best compression:
//   pixelsPerByte is that ratio (a format without compression has its data checked exactly instead).
//
// So a picture costs at most 4 bytes per pixel, and no more pixels than
// max(kFreePixels, pixelsPerByte x file size), nor more than kMaxPictureSide squared.
namespace PictureLimits {

constexpr int kMaxPictureSide = 16384;
constexpr int64_t kFreePixels = int64_t{1} << 22;

// Empty when a width x height picture may come from a file of fileBytes; otherwise the reason.
std::string Check(int64_t width, int64_t height, size_t fileBytes, double pixelsPerByte);

}  // namespace PictureLimits
