/*
 * Builds a data file in two writers. The component stream is assembled first, and then a second
 * writer puts the resource wrapper in front, because the wrapper's size field needs the finished
 * stream's length. Each item is a list of properties ended by a zero byte, written with the tag
 * numbers the reader expects.
 */
#include <cassert>

#include "engine/VeltoImageList/OilFile.hpp"

namespace {

constexpr const char* kCarrierClass = "TImageListCollectionComponent";
constexpr const char* kResourceName = "TIMAGELISTCOLLECTIONCOMPONENT";
constexpr uint16_t kResourceTypeRawData = 10;
// Fills the wrapper's flag field, which the reader skips unread.
constexpr uint16_t kMemoryFlags = 0x1030;

class TStreamWriter {
public:
    std::vector<uint8_t> Bytes;

    void Byte(uint8_t b) { Bytes.push_back(b); }
    // Lowest byte first: 0x1234 at size 2 gives 34 12.
    void Unsigned(uint64_t v, int size) {
        for (int i = 0; i < size; ++i)
            Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Chars(const std::string& s) { Bytes.insert(Bytes.end(), s.begin(), s.end()); }
    void ShortString(const std::string& s) {
        // Names and class names must fit a length byte; the check runs only in debug builds.
        assert(s.size() <= 255);
        Byte(static_cast<uint8_t>(s.size()));
        Chars(s);
    }
    void Integer(int32_t v) {
        // Picks the smallest tag that holds the value: 100 is tag 2 with one byte, 300 is tag 3
        // with 2C 01, and 70000 is tag 4.
        if (v >= INT8_MIN && v <= INT8_MAX) {
            Byte(2), Unsigned(static_cast<uint8_t>(v), 1);
        } else if (v >= INT16_MIN && v <= INT16_MAX) {
            Byte(3), Unsigned(static_cast<uint16_t>(v), 2);
        } else {
            Byte(4), Unsigned(static_cast<uint32_t>(v), 4);
        }
    }
    void String(const std::string& s) {
        // Up to 255 bytes is a short string (tag 6); anything longer becomes a long string (tag
        // 12) with a 4-byte length.
        if (s.size() <= 255) {
            Byte(6), ShortString(s);
        } else {
            Byte(12), Unsigned(s.size(), 4), Chars(s);
        }
    }
    void Boolean(bool b) { Byte(b ? 9 : 8); }
    void Binary(const std::vector<uint8_t>& data) {
        Byte(10), Unsigned(data.size(), 4);
        Bytes.insert(Bytes.end(), data.begin(), data.end());
    }
};

// "Picture.Data": the class name, then the class's data (bitmaps and icons with a size in front).
std::vector<uint8_t> PicturePayload(const TOilItemData& item) {
    TStreamWriter out;
    out.ShortString(item.PictureClass);
    // Only these two classes get the 4-byte size that ReadPicture expects in front of their bytes.
    if (item.PictureClass == "TBitmap" || item.PictureClass == "TIcon")
        out.Unsigned(item.PictureBytes.size(), 4);
    out.Bytes.insert(out.Bytes.end(), item.PictureBytes.begin(), item.PictureBytes.end());
    return std::move(out.Bytes);
}

void WriteItem(TStreamWriter& out, const TOilItemData& item) {
    out.Byte(1);
    if (!item.Name.empty())
        out.ShortString("Name"), out.String(item.Name);
    if (!item.PictureClass.empty())
        out.ShortString("Picture.Data"), out.Binary(PicturePayload(item));
    // Tile sizes, the colour and Transparent are always written, even at defaults. A tile size of
    // 0 would be written but refused on reading.
    out.ShortString("TileHeight"), out.Integer(item.TileHeight);
    out.ShortString("TileWidth"), out.Integer(item.TileWidth);
    // Written as its 32-bit pattern, so a system colour becomes a negative vaInt32 that the reader
    // turns back into the same value.
    out.ShortString("TransparentColor"), out.Integer(static_cast<int32_t>(item.TransparentColor));
    out.ShortString("Transparent"), out.Boolean(item.Transparent);
    if (!item.Filepath.empty())
        out.ShortString("Filepath"), out.String(item.Filepath);
    out.Byte(0);
}

}  // namespace

std::vector<uint8_t> WriteOilFile(const std::vector<TOilItemData>& items) {
    TStreamWriter stream;
    stream.Chars("TPF0");
    stream.ShortString(kCarrierClass);
    stream.ShortString("");
    stream.ShortString("List");
    stream.Byte(14);
    for (const TOilItemData& item : items)
        WriteItem(stream, item);
    stream.Byte(0);  // end of the collection
    stream.Byte(0);  // end of the carrier's properties
    stream.Byte(0);  // end of the (empty) child list

    TStreamWriter file;
    file.Byte(0xFF);
    file.Unsigned(kResourceTypeRawData, 2);
    file.Chars(kResourceName);
    file.Byte(0);
    file.Unsigned(kMemoryFlags, 2);
    // Counts the stream alone, not the wrapper.
    file.Unsigned(stream.Bytes.size(), 4);
    file.Bytes.insert(file.Bytes.end(), stream.Bytes.begin(), stream.Bytes.end());
    return std::move(file.Bytes);
}
