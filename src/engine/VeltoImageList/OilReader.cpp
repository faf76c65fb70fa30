/*
 * Parses a data file in one forward pass. It checks and skips the resource wrapper, reads the
 * stream signature and the carrier object's properties, and fills the items from its "List"
 * collection. TStreamReader holds the read position over the caller's bytes. Every fault throws
 * TOilError, which only ReadOilFile catches. On a fault, Items keeps the items already pushed and
 * Ok stays false. Picture payloads form a nested stream, read by a second TStreamReader over the
 * binary value's own bytes.
 */
#include <cstring>
#include <stdexcept>

#include "engine/VeltoImageList/OilColors.hpp"
#include "engine/VeltoImageList/OilFile.hpp"

namespace {

// The byte before each value tells how its payload is laid out. The writer emits these same
// numbers as literals, so the two files must agree on them.
enum TValueTag : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
};

// The header reader looks no further than this for the end of the resource name.
constexpr size_t kMaxHeaderBytes = 79;

// The only exception ReadOilFile catches; others, such as a failed allocation, pass out of it.
struct TOilError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins a high surrogate followed by a low one into one code point: D83D DE00 gives 0x1F600, which
// becomes the four bytes F0 9F 98 80. A surrogate without its partner is encoded as three bytes of
// its own value.
std::string Utf16ToUtf8(const std::vector<uint16_t>& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Reads the stream front to back; every fault throws TOilError.
class TStreamReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit TStreamReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    size_t Pos() const { return m_pos; }
    // No bounds check here; SkipResourceHeader, its only caller, compares Pos with the size right
    // after, since Remaining would wrap below zero past the end.
    void Seek(size_t pos) { m_pos = pos; }

    size_t Remaining() const { return m_bytes.size() - m_pos; }

    // Every length and count read from the stream passes through here (or Need) before anything is
    // allocated for it, so a length field larger than the file is a stream error, not an allocation.
    void Need(uint64_t n) const {
        if (n > Remaining())
            throw TOilError("stream ends early");
    }
    // Returns a pointer into the caller's bytes, which stays valid while that vector is unchanged.
    const uint8_t* Take(uint64_t n) {
        Need(n);
        const uint8_t* at = m_bytes.data() + m_pos;
        m_pos += static_cast<size_t>(n);
        return at;
    }
    uint8_t Byte() { return *Take(1); }
    // Throws at the end just like Take, so loops that test EndOfList cannot run past a truncated
    // stream.
    uint8_t PeekByte() const {
        if (m_pos >= m_bytes.size())
            throw TOilError("stream ends early");
        return m_bytes[m_pos];
    }
    // Little-endian: the byte at the highest offset is shifted in first, so 34 12 read with size 2
    // gives 0x1234.
    uint64_t Unsigned(int size) {
        const uint8_t* at = Take(static_cast<size_t>(size));
        uint64_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | at[i];
        return v;
    }
    std::string Chars(uint64_t n) {
        const uint8_t* at = Take(n);
        return std::string(reinterpret_cast<const char*>(at), static_cast<size_t>(n));
    }
    std::string ShortString() { return Chars(Byte()); }

    // A value's payload after its integer tag.
    int64_t IntegerPayload(uint8_t tag) {
        // Casting to the signed type of the payload's width sign-extends it, so vaInt8 followed by
        // FF gives -1.
        switch (tag) {
            case vaInt8:
                return static_cast<int8_t>(Unsigned(1));
            case vaInt16:
                return static_cast<int16_t>(Unsigned(2));
            case vaInt32:
                return static_cast<int32_t>(Unsigned(4));
            case vaInt64:
                return static_cast<int64_t>(Unsigned(8));
            default:
                throw TOilError("not an integer value");
        }
    }
    int32_t Integer() {
        const int64_t v = IntegerPayload(Byte());
        // A vaInt64 is accepted only when its value fits in 32 bits: 5 gives 5, while 2^32 throws.
        if (v < INT32_MIN || v > INT32_MAX)
            throw TOilError("integer out of range");
        return static_cast<int32_t>(v);
    }
    std::string String() {
        const uint8_t tag = Byte();
        // Short forms (vaString, vaIdent) carry a length byte, and long ones a 4-byte length; both
        // are copied as raw bytes. vaWString counts 16-bit units and is converted to UTF-8.
        switch (tag) {
            case vaString:
            case vaIdent:
                return ShortString();
            case vaLString:
            case vaUTF8String:
                return Chars(Unsigned(4));
            case vaWString: {
                const uint64_t count = Unsigned(4);
                // Checked before the vector is made, so a count beyond the remaining bytes throws
                // instead of allocating. The count is below 2^32, so doubling it cannot overflow.
                Need(count * 2);
                std::vector<uint16_t> units(count);
                for (auto& u : units)
                    u = static_cast<uint16_t>(Unsigned(2));
                return Utf16ToUtf8(units);
            }
            default:
                throw TOilError("not a string value");
        }
    }
    bool Boolean() {
        const uint8_t tag = Byte();
        if (tag != vaFalse && tag != vaTrue)
            throw TOilError("not a boolean value");
        return tag == vaTrue;
    }
    uint32_t Color() {
        // Anything but an identifier must be an integer, whose 32-bit pattern is kept, so -1
        // becomes 0xFFFFFFFF.
        if (PeekByte() != vaIdent)
            return static_cast<uint32_t>(Integer());
        Byte();
        const std::string name = ShortString();
        const auto color = ColorFromIdent(name);
        if (!color)
            throw TOilError("unknown colour identifier " + name);
        return *color;
    }
    std::vector<uint8_t> Binary() {
        if (Byte() != vaBinary)
            throw TOilError("not a binary value");
        const uint64_t size = Unsigned(4);
        const uint8_t* at = Take(size);
        return std::vector<uint8_t>(at, at + size);
    }
    // Only peeks; callers consume the vaNull themselves.
    bool EndOfList() const { return PeekByte() == vaNull; }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_pos = 0;
};

// The payload of "Picture.Data": the class name, then the class's own data.
void ReadPicture(const std::vector<uint8_t>& data, TOilItemData& item) {
    // Cleared first, so a repeated Picture.Data replaces the earlier one and an unknown class
    // leaves the item without a picture.
    item.PictureClass.clear();
    item.PictureBytes.clear();
    if (data.empty())
        return;
    TStreamReader in(data);
    const std::string className = in.ShortString();
    // Bitmaps and icons carry a 4-byte size before their file, and bytes after that size are
    // ignored. PNG and metafile data run to the end of the payload.
    if (className == "TBitmap" || className == "TIcon") {
        const uint64_t size = in.Unsigned(4);
        const uint8_t* at = in.Take(size);
        item.PictureBytes.assign(at, at + size);
    } else if (className == "TPNGObject" || className == "TMetafile") {
        item.PictureBytes.assign(data.begin() + static_cast<std::ptrdiff_t>(in.Pos()), data.end());
    } else {
        return;
    }
    item.PictureClass = className;
}

void ReadItemProperty(TStreamReader& in, TOilItemData& item) {
    // Properties may come in any order, and a repeated one overwrites the earlier value.
    const std::string name = in.ShortString();
    if (name == "Name") {
        item.Name = in.String();
    } else if (name == "Picture.Data") {
        ReadPicture(in.Binary(), item);
    } else if (name == "TileHeight" || name == "TileWidth") {
        const int32_t value = in.Integer();
        // The setter divides the picture size by the tile size.
        if (value == 0)
            throw TOilError(name + " of 0");
        (name == "TileHeight" ? item.TileHeight : item.TileWidth) = value;
    } else if (name == "TransparentColor") {
        item.TransparentColor = in.Color();
    } else if (name == "Transparent") {
        item.Transparent = in.Boolean();
    } else if (name == "Filepath") {
        item.Filepath = in.String();
    } else {
        throw TOilError("unknown item property " + name);
    }
}

void ReadCollection(TStreamReader& in, std::vector<TOilItemData>& items) {
    if (in.Byte() != vaCollection)
        throw TOilError("List is not a collection");
    // Cleared only when the collection holds items, so an empty later List keeps the items of an
    // earlier one.
    if (!in.EndOfList())
        items.clear();
    while (!in.EndOfList()) {
        const uint8_t tag = in.PeekByte();
        // An optional index before an item is read and dropped; items are stored in stream order
        // regardless of it.
        if (tag == vaInt8 || tag == vaInt16 || tag == vaInt32)
            in.IntegerPayload(in.Byte());
        if (in.Byte() != vaList)
            throw TOilError("collection item does not start with a list");
        TOilItemData item;
        while (!in.EndOfList())
            ReadItemProperty(in, item);
        // Consumes the vaNull that ends the item's properties.
        in.Byte();
        items.push_back(std::move(item));
    }
    in.Byte();
}

// The wrapper: 0xFF, type 10, a zero-ended name, flags and size; the stream starts after them.
void SkipResourceHeader(TStreamReader& in, const std::vector<uint8_t>& bytes) {
    // The type word is little-endian at offsets 1 and 2.
    if (bytes.size() < 3 || bytes[0] != 0xFF || (bytes[1] | (bytes[2] << 8)) != 10)
        throw TOilError("not a raw-data resource header");
    // The name's zero must lie within the first 79 bytes, or within the file when it is shorter.
    const size_t limit = std::min(bytes.size(), kMaxHeaderBytes);
    const void* zero = std::memchr(bytes.data() + 3, 0, limit - 3);
    if (!zero)
        throw TOilError("resource name does not end");
    const size_t nameLength = static_cast<const uint8_t*>(zero) - (bytes.data() + 3);
    // The stream starts 10 bytes past the name: the 0xFF, two type bytes, the zero, two flag bytes
    // and four size bytes. A 29-character name puts it at 39. The size field is never read.
    in.Seek(10 + nameLength);
    if (in.Pos() > bytes.size())
        throw TOilError("stream ends early");
}

void ReadCarrier(TStreamReader& in, std::vector<TOilItemData>& items) {
    if (in.Chars(4) != "TPF0")
        throw TOilError("no stream signature");
    // A prefix byte whose high nibble is all ones carries flags; when flag bit 2 is set, an
    // integer follows and is dropped.
    if ((in.PeekByte() & 0xF0) == 0xF0) {
        const uint8_t flags = in.Byte() & 0x0F;
        if (flags & 2)
            in.Integer();
    }
    in.ShortString();  // class name, not compared
    in.ShortString();  // object name
    while (!in.EndOfList()) {
        const std::string name = in.ShortString();
        if (name == "List") {
            ReadCollection(in, items);
        } else if (name == "Name") {
            in.String();
        } else if (name == "Tag") {
            in.Integer();
        } else {
            throw TOilError("unknown property " + name);
        }
    }
    // First the vaNull ending the properties, then the one ending the child list, which must be
    // empty.
    in.Byte();
    if (in.Byte() != vaNull)
        throw TOilError("unexpected child components");
}

}  // namespace

TOilReadResult ReadOilFile(const std::vector<uint8_t>& bytes) {
    TOilReadResult result;
    TStreamReader in(bytes);
    try {
        SkipResourceHeader(in, bytes);
        ReadCarrier(in, result.Items);
        // Reached only when both steps return, so Error stays empty on success.
        result.Ok = true;
    } catch (const TOilError& error) {
        result.Error = error.what();
    }
    return result;
}
