#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class IFont;
class IRenderDevice;
class ITexture;

// Painted texts of one font on one device, most recently drawn kept. A text is painted as white
// with its coverage in alpha (A8R8G8B8), so any colour can be applied by the vertex colour and the
// same texture serves every colour of that text.
class TTextTextureCache {
public:
    // Where a painted text lies: the texture, the painted size, and how far left of the text's
    // origin the picture starts (room for glyphs reaching left of their pen position).
    struct TEntry {
        std::shared_ptr<ITexture> Texture;
        int Width = 0;
        int Height = 0;
        int LeftPad = 0;
        // How far above the text's top the picture starts (the spread of an outline, else 0).
        int TopPad = 0;
        uint64_t LastUse = 0;
    };

    // Texts kept at most; a HUD shows a handful at once, the score tables a few dozen.
    static constexpr size_t kCapacity = 96;

    // The painted text, painting it on first use (and dropping the least recently used text when
    // full). nullptr when the text has nothing to paint or the device cannot make the texture; a
    // refused text is kept as refused (and not painted again) until it leaves the cache.
    // With spread > 0 the picture is the text's outline instead: its shape grown by spread pixels
    // on every side (round at the corners), kept apart from the text itself.
    const TEntry* Find(const std::string& text, const IFont& font, IRenderDevice& device, int spread = 0);
    void Clear() { m_entries.clear(); }
    size_t Count() const { return m_entries.size(); }
    // How many texts were painted since construction (tests check that unchanged text is reused).
    uint64_t PaintCount() const { return m_paints; }

private:
    struct TKey {
        std::string Text;
        int Spread = 0;

        bool operator==(const TKey&) const = default;
    };
    struct TKeyHash {
        size_t operator()(const TKey& key) const;
    };

    void EvictOldest();

    std::unordered_map<TKey, TEntry, TKeyHash> m_entries;
    uint64_t m_clock = 0;
    uint64_t m_paints = 0;
};
