#include "platform/software/TSoftwareTexture.hpp"

#include <cstring>

#include "platform/software/TexelFormat.hpp"

TSoftwareTexture::TSoftwareTexture(int width, int height, TTextureFormat format)
    : m_width(width), m_height(height), m_format(format) {}

std::shared_ptr<TSoftwareTexture> TSoftwareTexture::Create(int width, int height, TTextureFormat format,
                                                           const void* texels, int pitch) {
    if (width <= 0 || height <= 0 || texels == nullptr)
        return nullptr;
    std::shared_ptr<TSoftwareTexture> texture(new TSoftwareTexture(width, height, format));
    texture->m_argb.resize(static_cast<size_t>(width) * height);
    ExpandTexels(format, texels, pitch, width, height, texture->m_argb.data());
    if (format != TTextureFormat::A8R8G8B8) {
        const int rowBytes = width * BytesPerTexel(format);
        texture->m_raw.resize(static_cast<size_t>(rowBytes) * height);
        for (int y = 0; y < height; ++y) {
            std::memcpy(texture->m_raw.data() + static_cast<size_t>(y) * rowBytes,
                        static_cast<const uint8_t*>(texels) + static_cast<std::ptrdiff_t>(y) * pitch,
                        static_cast<size_t>(rowBytes));
        }
    }
    return texture;
}

const uint8_t* TSoftwareTexture::Texels() const {
    if (m_raw.empty())
        return reinterpret_cast<const uint8_t*>(m_argb.data());
    return m_raw.data();
}

int TSoftwareTexture::Pitch() const {
    return m_width * BytesPerTexel(m_format);
}
