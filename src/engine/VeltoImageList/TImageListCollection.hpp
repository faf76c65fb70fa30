#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/VeltoImageList/TImageListItem.hpp"

class TVeltoImageList;

// The items of an image list, loaded from ".oil" data files. Owns its items; an item's address stays
// valid until it is deleted or the collection is cleared.
class TImageListCollection {
public:
    using TStreamFilter = std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)>;

    // owner may be nullptr (a collection on its own: no message boxes, no textures).
    explicit TImageListCollection(TVeltoImageList* owner) : m_owner(owner) {}
    TImageListCollection(const TImageListCollection&) = delete;
    TImageListCollection& operator=(const TImageListCollection&) = delete;

    TVeltoImageList* Owner() const { return m_owner; }

    // Replaces the items by copies of source's items (without textures).
    void Assign(const TImageListCollection& source);

    // Reads the whole file and loads it. A game name with backslashes is mapped to a host path.
    // A file that cannot be read: message box "Cannot be loaded - file error or file crypted!" and
    // the collection stays as it was.
    void LoadFromFile(const std::string& fileName);
    // Empties the collection and parses the stream (after StreamFilter when set). On a fault: message
    // box "The stream could not be loaded, either it is corrupt or encrypted!" (caption "Error!", OK
    // and Cancel); the items completed before the fault stay. Textures are not built here.
    void LoadFromStream(const std::vector<uint8_t>& stream);

    // The first item whose name equals name exactly (letter case counts); nullptr when none.
    TImageListItem* Find(const std::string& name) const;

    int Count() const { return static_cast<int>(m_items.size()); }
    // Throws std::out_of_range "List index out of bounds (<index>)" when index is not in
    // 0 .. Count - 1, as every collection of the engine does.
    TImageListItem& Items(int index) const;
    TImageListItem& Add();
    // Removing an item releases its texture, device reference and picture. Index errors as Items.
    void Delete(int index);
    void Clear() { m_items.clear(); }

    TStreamFilter StreamFilter;

private:
    void ShowMessage(const std::string& text, const std::string& caption, bool okCancel) const;

    TVeltoImageList* m_owner;
    std::vector<std::unique_ptr<TImageListItem>> m_items;
};
