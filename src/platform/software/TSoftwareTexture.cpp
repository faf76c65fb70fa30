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
    const auto* rows = static_cast<const uint8_t*>(texels);
    const int bytes = BytesPerTexel(format);
    // The content: the rows and columns up to the last texel that is not 0.
    const auto isClear = [&](const uint8_t* texel) {
        if (format != TTextureFormat::A8R8G8B8)
            return ExpandTexel(format, texel) == 0;
        uint32_t word;
        std::memcpy(&word, texel, 4);
        return word == 0;
    };
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * pitch;
        int last = width - 1;
        while (last >= 0 && isClear(row + last * bytes))
            --last;
        if (last >= 0) {
            texture->m_contentWidth = std::max(texture->m_contentWidth, last + 1);
            texture->m_contentHeight = y + 1;
        }
    }
    const int cw = texture->m_contentWidth, ch = texture->m_contentHeight;
    texture->m_argb.resize(static_cast<size_t>(cw) * ch);
    ExpandTexels(format, texels, pitch, cw, ch, texture->m_argb.data());
    if (format != TTextureFormat::A8R8G8B8) {
        const int rowBytes = width * bytes;
        texture->m_raw.resize(static_cast<size_t>(rowBytes) * height);
        for (int y = 0; y < height; ++y) {
            std::memcpy(texture->m_raw.data() + static_cast<size_t>(y) * rowBytes,
                        rows + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<size_t>(rowBytes));
        }
    }
    return texture;
}

std::vector<uint32_t> TSoftwareTexture::FullArgb() const {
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
    if (m_contentWidth == m_width && m_contentHeight == m_height)
        return reinterpret_cast<const uint8_t*>(m_argb.data());
    std::call_once(m_levelMade, [this] { m_level = FullArgb(); });
    return reinterpret_cast<const uint8_t*>(m_level.data());
}

int TSoftwareTexture::Pitch() const {
    return m_width * BytesPerTexel(m_format);
}
