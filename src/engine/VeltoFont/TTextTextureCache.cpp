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

// Every pixel takes the largest coverage within spread pixels of it (a disc, so the grown shape
// keeps round corners); spread pixels at the borders must be free.
TCoverageBitmap Grown(const TCoverageBitmap& source, int spread) {
    TCoverageBitmap grown(source.Width, source.Height);
    const int reach = spread * spread + spread;
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            const uint8_t level = source.At(x, y);
            if (!level)
                continue;
            for (int dy = -spread; dy <= spread; ++dy) {
                for (int dx = -spread; dx <= spread; ++dx) {
                    if (dx * dx + dy * dy > reach)
                        continue;
                    uint8_t& target =
                        grown.Pixels[static_cast<size_t>(y + dy) * static_cast<size_t>(grown.Width) +
                                     (x + dx)];
                    target = std::max(target, level);
                }
            }
        }
    }
    return grown;
}

}  // namespace

size_t TTextTextureCache::TKeyHash::operator()(const TKey& key) const {
    return std::hash<std::string>{}(key.Text) ^ (static_cast<size_t>(key.Spread) * 0x9E3779B97F4A7C15ull);
}

const TTextTextureCache::TEntry* TTextTextureCache::Find(const std::string& text, const IFont& font,
                                                         IRenderDevice& device, int spread) {
    ++m_clock;
    spread = std::max(spread, 0);
    const TKey key{text, spread};
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.LastUse = m_clock;
        // A text the device refused is remembered as refused: painting it again every frame
        // would cost as much as the first time and give the same answer.
        return it->second.Texture ? &it->second : nullptr;
    }

    const TTextExtent extent = font.Extent(text);
    if (extent.PaintWidth <= 0 || extent.Height <= 0)
        return nullptr;
    // Slanted descenders and some first glyphs reach a little left of the pen.
    const int leftPad = std::max(2, font.LineHeight() / 8) + spread;
    TCoverageBitmap coverage(extent.PaintWidth + leftPad + spread, extent.Height + 2 * spread);
    font.Paint(text, coverage, leftPad, spread);
    if (spread > 0)
        coverage = Grown(coverage, spread);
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
    TEntry& entry = m_entries[key];
    entry = TEntry{std::move(texture), coverage.Width, coverage.Height, leftPad, spread, m_clock};
    return entry.Texture ? &entry : nullptr;
}

void TTextTextureCache::EvictOldest() {
    auto oldest = std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
        return a.second.LastUse < b.second.LastUse;
    });
    if (oldest != m_entries.end())
        m_entries.erase(oldest);
}
