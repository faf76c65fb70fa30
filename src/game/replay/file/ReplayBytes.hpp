#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The replay file's small pieces: unsigned varints (7 bits a byte, low first), signed numbers
// zigzagged into them, and doubles as their 8 bytes, low first.

// Appends to the file being written.
class TReplayByteWriter {
public:
    void Byte(uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void Unsigned(uint64_t value) {
        while (value >= 0x80) {
            Byte(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        Byte(static_cast<uint8_t>(value));
    }
    void Signed(int64_t value) {
        Unsigned((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
    }
    void Double(double value) {
        const auto bits = std::bit_cast<uint64_t>(value);
        for (int shift = 0; shift < 64; shift += 8)
            Byte(static_cast<uint8_t>(bits >> shift));
    }
    void Text(std::string_view text) {
        Unsigned(text.size());
        m_bytes.append(text);
    }
    std::string& Bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// A damaged file: the reason, without the "damaged replay: " in front.
struct TReplayDamaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a file's bytes; every read past the end throws TReplayDamaged("ends early").
class TReplayByteReader {
public:
    explicit TReplayByteReader(std::string_view bytes) : m_bytes(bytes) {}

    size_t Left() const { return m_bytes.size() - m_at; }
    uint8_t Byte() {
        if (m_at >= m_bytes.size())
            throw TReplayDamaged("ends early");
        return static_cast<uint8_t>(m_bytes[m_at++]);
    }
    uint64_t Unsigned() {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t byte = Byte();
            // The tenth byte holds the top bit alone.
            if (shift == 63 && byte > 1)
                throw TReplayDamaged("a number is too long");
            value |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                // One way to write each number: a verifier compares what it read with what it writes.
                if (byte == 0 && shift > 0)
                    throw TReplayDamaged("a number written too long");
                return value;
            }
        }
        throw TReplayDamaged("a number is too long");
    }
    int64_t Signed() {
        const uint64_t zigzag = Unsigned();
        return static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
    }
    // A signed number that must lie in [low, high]; `what` names it in the error.
    int Int(int64_t low, int64_t high, const char* what) {
        const int64_t value = Signed();
        if (value < low || value > high)
            throw TReplayDamaged(std::string(what) + " out of range");
        return static_cast<int>(value);
    }
    double Double() {
        uint64_t bits = 0;
        for (int shift = 0; shift < 64; shift += 8)
            bits |= static_cast<uint64_t>(Byte()) << shift;
        return std::bit_cast<double>(bits);
    }
    std::string_view Text(size_t maxLength, const char* what) {
        const uint64_t length = Unsigned();
        if (length > maxLength)
            throw TReplayDamaged(std::string(what) + " too long");
        if (length > Left())
            throw TReplayDamaged("ends early");
        const std::string_view text = m_bytes.substr(m_at, static_cast<size_t>(length));
        m_at += static_cast<size_t>(length);
        return text;
    }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};
