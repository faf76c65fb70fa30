#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture as the image list stores it: the class it was written as ("TBitmap" for BMP files,
// "TPNGObject" for PNG files; "TIcon" and "TMetafile" are kept but not decoded), the original file bytes,
// and the decoded pixels as 0xAARRGGBB words, row-major from the top left.
//
// A picture is empty when it has no class. A non-empty picture may still lack pixels (an icon, a
// metafile): such a picture cannot become a texture.
//
// A picture whose pixels went into a texture may let them go (ReleasePixels) and keep only its file;
// Pixels() then decodes the file again when someone asks, which a running game never does.
class TPicture {
public:
    TPicture() = default;

    // Decodes a BMP ("TBitmap") or PNG ("TPNGObject") file; "TIcon" and "TMetafile" bytes are stored
    // without pixels. Returns false for an unknown class, undecodable bytes or a picture larger than
    // PictureLimits allow, and leaves the picture unchanged; error, when given, then says why.
    [[nodiscard]] bool LoadFromData(const std::string& className, std::vector<uint8_t> fileBytes,
                                    std::string* error = nullptr);

    // Builds a picture from pixels and encodes it as the class's file format ("TBitmap" or "TPNGObject").
    // pixels.size() must be width * height and both sizes at least 1.
    static TPicture FromPixels(const std::string& className, int width, int height,
                               std::vector<uint32_t> pixels);

    void Clear() { *this = TPicture(); }

    bool Empty() const { return m_className.empty(); }
    bool HasPixels() const { return m_width > 0 && m_height > 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& ClassName() const { return m_className; }
    // The file as it was loaded or encoded; what the picture writes into a data file.
    const std::vector<uint8_t>& FileBytes() const { return m_fileBytes; }
    const std::vector<uint32_t>& Pixels() const;
    uint32_t Pixel(int x, int y) const { return Pixels()[static_cast<size_t>(y) * m_width + x]; }
    // Frees the decoded pixels of a decodable picture; size, class and file bytes stay.
    void ReleasePixels();
    // Whether the decoded pixels are held in memory now.
    bool PixelsHeld() const { return !m_pixels.empty(); }

private:
    std::string m_className;
    std::vector<uint8_t> m_fileBytes;
    int m_width = 0;
    int m_height = 0;
    // Empty after ReleasePixels until Pixels() decodes the file again.
    mutable std::vector<uint32_t> m_pixels;
};
