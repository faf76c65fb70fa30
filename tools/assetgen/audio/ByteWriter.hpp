#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Appends little-endian integers and fixed-width texts to a growing byte vector; the file formats
// written here (WAV, XM) are all little-endian.
class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    // Writes text cut or zero-padded to exactly width bytes.
    void Field(std::string_view text, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
        }
    }
    void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    [[nodiscard]] std::size_t Size() const { return bytes_.size(); }
    [[nodiscard]] std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};
