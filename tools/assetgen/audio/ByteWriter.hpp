#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Appends little-endian integers and fixed-width texts to a growing byte vector; the file formats
// written here (WAV, XM) are all little-endian.
class ByteWriter {
public:
    void U8(std::uint8_t v) { m_bytes.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Text(std::string_view text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }
    // Writes text cut or zero-padded to exactly width bytes.
    void Field(std::string_view text, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
        }
    }
    void Zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    [[nodiscard]] std::size_t Size() const { return m_bytes.size(); }
    [[nodiscard]] std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};
