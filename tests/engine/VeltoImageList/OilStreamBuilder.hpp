#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds component streams byte by byte, so that tests can write what our writer never does.
struct TOilStreamBuilder {
    std::vector<uint8_t> Out;

    TOilStreamBuilder& Byte(uint8_t b) {
        Out.push_back(b);
        return *this;
    }
    TOilStreamBuilder& U16(uint32_t v) { return Byte(v & 0xFF).Byte((v >> 8) & 0xFF); }
    TOilStreamBuilder& U32(uint64_t v) { return U16(v & 0xFFFF).U16((v >> 16) & 0xFFFF); }
    TOilStreamBuilder& Bytes(const std::vector<uint8_t>& b) {
        Out.insert(Out.end(), b.begin(), b.end());
        return *this;
    }
    TOilStreamBuilder& Short(const std::string& s) {
        Byte(static_cast<uint8_t>(s.size()));
        Out.insert(Out.end(), s.begin(), s.end());
        return *this;
    }

    // "TPF0", the carrier's class name and an empty object name; properties follow.
    static TOilStreamBuilder Begin() {
        TOilStreamBuilder s;
        s.Bytes({'T', 'P', 'F', '0'}).Short("TImageListCollectionComponent").Short("");
        return s;
    }
    // Closes the collection, the carrier's properties and the child list, and wraps the stream.
    std::vector<uint8_t> End();
};

// The resource wrapper around a stream, as the game's files carry it.
inline std::vector<uint8_t> WrapResource(const std::vector<uint8_t>& stream) {
    TOilStreamBuilder h;
    h.Byte(0xFF).U16(10);
    const std::string name = "TIMAGELISTCOLLECTIONCOMPONENT";
    h.Out.insert(h.Out.end(), name.begin(), name.end());
    h.Byte(0).U16(0x1030).U32(stream.size()).Bytes(stream);
    return h.Out;
}

inline std::vector<uint8_t> TOilStreamBuilder::End() {
    Byte(0).Byte(0).Byte(0);
    return WrapResource(Out);
}
