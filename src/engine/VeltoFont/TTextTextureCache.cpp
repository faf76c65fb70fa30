#include "engine/VeltoFont/TTextTextureCache.hpp"

#include <algorithm>
#include <vector>

#include "engine/Core/Platform/FontSystem.hpp"
#include "engine/Core/Platform/RenderDevice.hpp"

namespace {

int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

}  // namespace

const TTextTextureCache::TEntry* TTextTextureCache::Find(const std::string& text, const IFont& font,
                                                         IRenderDevice& device) {
    ++m_clock;
    if (auto it = m_entries.find(text); it != m_entries.end()) {
        it->second.LastUse = m_clock;
        // A text the device refused is remembered as refused: painting it again every frame
        // would cost as much as the first time and give the same answer.
        return it->second.Texture ? &it->second : nullptr;
    }

    const TTextExtent extent = font.Extent(text);
    if (extent.PaintWidth <= 0 || extent.Height <= 0)
        return nullptr;
    // Slanted descenders and some first glyphs reach a little left of the pen.
    const int leftPad = std::max(2, font.LineHeight() / 8);
    TCoverageBitmap coverage(extent.PaintWidth + leftPad, extent.Height);
    font.Paint(text, coverage, leftPad, 0);
    ++m_paints;

    const int texWidth = PowerOfTwoAtLeast(coverage.Width), texHeight = PowerOfTwoAtLeast(coverage.Height);
    std::vector<uint32_t> texels(static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight), 0);
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            const uint32_t level = coverage.At(x, y);
            if (level)
                texels[static_cast<size_t>(y) * static_cast<size_t>(texWidth) + x] =
                    (level << 24) | 0x00FFFFFFu;
        }
    }
    std::shared_ptr<ITexture> texture =
        device.CreateTexture(texWidth, texHeight, TTextureFormat::A8R8G8B8, texels.data(), texWidth * 4);

    if (m_entries.size() >= kCapacity)
        EvictOldest();
    TEntry& entry = m_entries[text];
    entry = TEntry{std::move(texture), coverage.Width, coverage.Height, leftPad, m_clock};
    return entry.Texture ? &entry : nullptr;
}

void TTextTextureCache::EvictOldest() {
    auto oldest = std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
        return a.second.LastUse < b.second.LastUse;
    });
    if (oldest != m_entries.end())
        m_entries.erase(oldest);
}
