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
//
// A stream is parsed and its pictures decoded on other threads after LoadFromStream returns, in the
// order of the items. The collection answers as if every item were loaded: a question waits only for
// the pictures its answer depends on (Find and Items for the items up to the one asked for, Count for
// all), and a fault is reported by the question that reaches it. Use from one thread.
class TImageListCollection {
public:
    using TStreamFilter = std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)>;

    // owner may be nullptr (a collection on its own: no message boxes, no textures).
    explicit TImageListCollection(TVeltoImageList* owner);
    ~TImageListCollection();
    TImageListCollection(const TImageListCollection&) = delete;
    TImageListCollection& operator=(const TImageListCollection&) = delete;

    TVeltoImageList* Owner() const { return m_owner; }

    // Replaces the items by copies of source's items (without textures).
    void Assign(const TImageListCollection& source);

    // Reads the whole file and loads it. A game name with backslashes is mapped to a host path.
    // A file that cannot be read: message box "Cannot be loaded - file error or file crypted!" and
    // the collection stays as it was.
    void LoadFromFile(const std::string& fileName);
    // Empties the collection and loads the stream (after StreamFilter when set). On a fault: message
    // box "The stream could not be loaded, either it is corrupt or encrypted!" (caption "Error!", OK
    // and Cancel), shown by the first question that reaches the fault; the items completed before it
    // stay. Textures are not built here; the owner's list builds them as its items arrive
    // (TVeltoImageList::ItemLoaded).
    void LoadFromStream(const std::vector<uint8_t>& stream);

    // The first item whose name equals name exactly (letter case counts); nullptr when none.
    TImageListItem* Find(const std::string& name) const;

    int Count() const;
    // The items made so far, without waiting for pictures still being decoded.
    int CountLoaded() const { return static_cast<int>(m_items.size()); }
    // Throws std::out_of_range "List index out of bounds (<index>)" when index is not in
    // 0 .. Count - 1, as every collection of the engine does.
    TImageListItem& Items(int index) const;
    // The item at index, or nullptr when there is none.
    TImageListItem* ItemOrNull(int index) const;
    TImageListItem& Add();
    // Removing an item releases its texture, device reference and picture. Index errors as Items.
    void Delete(int index);
    void Clear();

    TStreamFilter StreamFilter;

private:
    struct TPendingPictures;

    void ShowMessage(const std::string& text, const std::string& caption, bool okCancel) const;
    // Makes items of the decoded records, in order, until count items exist or none is left. false
    // when a picture did not decode: the load ends there and the message box was shown.
    bool Settle(size_t count) const;
    void Load(std::vector<uint8_t> stream);

    TVeltoImageList* m_owner;
    // Items and pending pictures change while questions wait for pictures, hence mutable.
    mutable std::vector<std::unique_ptr<TImageListItem>> m_items;
    mutable std::unique_ptr<TPendingPictures> m_pending;
};
