/*
 * Builds software textures that keep only the top-left content rectangle of a level as 0xAARRGGBB
 * words, plus a tightly packed copy of the given texels when the format is not A8R8G8B8. Create
 * and CreatePicture both construct through the private constructor and then call KeepContent.
 * KeepContent scans each row from the right for its last texel that is not 0 and expands only that
 * rectangle. Texels then hands out the packed copy, the content words when they already cover the
 * level, or a zero-padded level that FullArgb lays out on the first call.
 */
#include "platform/software/TSoftwareTexture.hpp"

#include <algorithm>
#include <cstring>

#include "platform/software/TexelFormat.hpp"

TSoftwareTexture::TSoftwareTexture(int width, int height, TTextureFormat format)
    : m_width(width), m_height(height), m_format(format) {}

std::shared_ptr<TSoftwareTexture> TSoftwareTexture::Create(int width, int height, TTextureFormat format,
                                                           const void* texels, int pitch) {
    if (width <= 0 || height <= 0 || texels == nullptr)
        return nullptr;
    std::shared_ptr<TSoftwareTexture> texture(new TSoftwareTexture(width, height, format));
    // KeepContent scans all width x height texels here, so the content can be as large as the
    // whole level.
    texture->KeepContent(texels, pitch, width, height);
    if (format != TTextureFormat::A8R8G8B8) {
        const auto* rows = static_cast<const uint8_t*>(texels);
        // Rows are repacked without any padding the caller's pitch had, so m_raw has exactly the
        // Pitch() bytes per row that Pitch() reports.
        const int rowBytes = width * BytesPerTexel(format);
        texture->m_raw.resize(static_cast<size_t>(rowBytes) * height);
        for (int y = 0; y < height; ++y) {
            std::memcpy(texture->m_raw.data() + static_cast<size_t>(y) * rowBytes,
                        rows + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<size_t>(rowBytes));
        }
    }
    return texture;
}

std::shared_ptr<TSoftwareTexture> TSoftwareTexture::CreatePicture(int width, int height,
                                                                  const uint32_t* words, int pictureWidth,
                                                                  int pictureHeight) {
    if (width <= 0 || height <= 0 || words == nullptr || pictureWidth < 0 || pictureHeight < 0 ||
        pictureWidth > width || pictureHeight > height)
        return nullptr;
    std::shared_ptr<TSoftwareTexture> texture(new TSoftwareTexture(width, height, TTextureFormat::A8R8G8B8));
    // The words are packed, pictureWidth per row, hence a pitch of pictureWidth * 4. Only the
    // picture area is scanned because the rest of the level is 0 by definition; a picture of 0 x 0
    // leaves a content of 0 x 0.
    texture->KeepContent(words, pictureWidth * 4, pictureWidth, pictureHeight);
    return texture;
}

void TSoftwareTexture::KeepContent(const void* texels, int pitch, int rowsWidth, int rowsHeight) {
    const auto* rows = static_cast<const uint8_t*>(texels);
    const int bytes = BytesPerTexel(m_format);
    // The content: the rows and columns up to the last texel that is not 0.
    const auto isClear = [&](const uint8_t* texel) {
        if (m_format != TTextureFormat::A8R8G8B8)
            return ExpandTexel(m_format, texel) == 0;
        uint32_t word;
        std::memcpy(&word, texel, 4);
        return word == 0;
    };
    for (int y = 0; y < rowsHeight; ++y) {
        const uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * pitch;
        int last = rowsWidth - 1;
        // For a 4-texel row holding [a, b, 0, 0], last stops at 1, so the content is at least 2
        // texels wide.
        while (last >= 0 && isClear(row + last * bytes))
            --last;
        if (last >= 0) {
            m_contentWidth = std::max(m_contentWidth, last + 1);
            // Only a row with a texel that is not 0 moves the height, so trailing rows of 0 drop
            // out of the content.
            m_contentHeight = y + 1;
        }
    }
    m_argb.resize(static_cast<size_t>(m_contentWidth) * m_contentHeight);
    // The content is expanded straight from the caller's texels with the caller's pitch,
    // ContentWidth() words per row.
    ExpandTexels(m_format, texels, pitch, m_contentWidth, m_contentHeight, m_argb.data());
}

std::vector<uint32_t> TSoftwareTexture::FullArgb() const {
    // The level starts as all 0 so every texel outside the content reads as transparent black.
    std::vector<uint32_t> level(static_cast<size_t>(m_width) * m_height, 0u);
    for (int y = 0; y < m_contentHeight; ++y) {
        std::copy_n(m_argb.data() + static_cast<size_t>(y) * m_contentWidth, m_contentWidth,
                    level.data() + static_cast<size_t>(y) * m_width);
    }
    return level;
}

const uint8_t* TSoftwareTexture::Texels() const {
    if (!m_raw.empty())
        return m_raw.data();
    // When the content fills the level, m_argb already is the level and no copy is made.
    if (m_contentWidth == m_width && m_contentHeight == m_height)
        return reinterpret_cast<const uint8_t*>(m_argb.data());
    // call_once lays the level out at most once even with concurrent callers; later calls return
    // the same buffer.
    std::call_once(m_levelMade, [this] { m_level = FullArgb(); });
    return reinterpret_cast<const uint8_t*>(m_level.data());
}

int TSoftwareTexture::Pitch() const {
    return m_width * BytesPerTexel(m_format);
}
