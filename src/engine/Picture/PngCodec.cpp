#include "engine/Picture/PngCodec.hpp"

#include <png.h>

#include <cmath>
#include <cstring>
#include <new>

#include "engine/Picture/PictureLimits.hpp"

namespace {

// Deflate cannot expand a byte into more than 1032 bytes, so a PNG cannot hold more filtered rows
// than this many times its own size.
constexpr double kInflateRatio = 1032;
// Ancillary chunks (text, colour profiles) are read but never used; none may take more than this.
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;

// What the read callbacks and the setjmp frame share. It lives in the caller's frame, so that a
// longjmp out of libpng skips no destructor.
struct TPngRead {
    const std::vector<uint8_t>* File = nullptr;
    size_t Pos = 0;
    TPixelImage* Image = nullptr;
    std::vector<png_bytep>* Rows = nullptr;
    std::string Error;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto& read = *static_cast<TPngRead*>(png_get_io_ptr(png));
    if (count > read.File->size() - read.Pos)
        png_error(png, "PNG file ends early");
    std::memcpy(out, read.File->data() + read.Pos, count);
    read.Pos += count;
}

void OnError(png_structp png, png_const_charp message) {
    auto& read = *static_cast<TPngRead*>(png_get_error_ptr(png));
    read.Error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Bytes of the filtered rows the header describes, as they come out of the inflater.
double FilteredBytes(png_structp png, png_infop info) {
    const double width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const double bitsPerPixel = double(png_get_channels(png, info)) * png_get_bit_depth(png, info);
    return height * (1 + std::ceil(width * bitsPerPixel / 8));
}

// The decode proper. Nothing with a destructor may live in this frame: libpng leaves it by longjmp.
bool Decode(png_structp png, png_infop info, TPngRead& read) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &read, ReadBytes);
    // Sizes are judged by PictureLimits below, with our own message; libpng's own limit is lifted.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    read.Error = PictureLimits::Check(width, height, read.File->size(),
                                      kInflateRatio * double(width) * height / FilteredBytes(png, info));
    if (!read.Error.empty())
        return false;

    // Texels exactly as stored: no gamma or colour-space conversion. Palettes, grey levels below 8
    // bits and tRNS colour keys expand to 8-bit RGBA; 16-bit channels round to 8 bits.
    const int colorType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // BGRA bytes in memory are little-endian 0xAARRGGBB words.
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{width} * 4)
        png_error(png, "unexpected PNG row layout");

    read.Image->Width = static_cast<int>(width);
    read.Image->Height = static_cast<int>(height);
    read.Image->Pixels.assign(size_t{width} * height, 0);
    read.Rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        (*read.Rows)[y] = reinterpret_cast<png_bytep>(read.Image->Pixels.data() + size_t{y} * width);
    png_read_image(png, read.Rows->data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<TPixelImage> DecodePng(const std::vector<uint8_t>& file, std::string* error) {
    TPixelImage image;
    std::vector<png_bytep> rows;
    TPngRead read{&file, 0, &image, &rows, {}};
    bool ok = false;
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) {
        read.Error = "not a PNG file";
    } else if (png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning)) {
        png_infop info = png_create_info_struct(png);
        try {
            ok = info && Decode(png, info, read);
        } catch (const std::bad_alloc&) {
            read.Error = "no memory for the PNG picture";
        }
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    } else {
        read.Error = "PNG reader cannot start";
    }
    if (!ok) {
        if (error)
            *error = read.Error;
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
