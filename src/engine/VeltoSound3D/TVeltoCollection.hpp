#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/ListIndexError.hpp"

class TVeltoSound3D;

// An ordered list of items owned by the sound component's collection. Items are created by Add and
// destroyed by Delete, Clear or the collection's destruction; pointers to an item stay valid until
// then. TItem is constructed from the owning TVeltoSound3D.
template <class TItem>
class TVeltoCollection {
public:
    explicit TVeltoCollection(TVeltoSound3D& owner) : m_owner(owner) {}
    TVeltoCollection(const TVeltoCollection&) = delete;
    TVeltoCollection& operator=(const TVeltoCollection&) = delete;

    int Count() const { return static_cast<int>(m_items.size()); }
    // Raises the list index error (ListIndexError.hpp) outside 0 .. Count() - 1.
    TItem& Items(int index) const {
        if (index < 0 || index >= Count())
            RaiseListIndexError(index);
        return *m_items[static_cast<size_t>(index)];
    }
    TItem& Add() {
        m_items.push_back(std::make_unique<TItem>(m_owner));
        return *m_items.back();
    }
    // The item is removed from the list before it is destroyed. Index errors as Items.
    void Delete(int index) {
        Items(index);
        std::unique_ptr<TItem> item = std::move(m_items[static_cast<size_t>(index)]);
        m_items.erase(m_items.begin() + index);
    }
    // Destroys the items from the last to the first.
    void Clear() {
        while (!m_items.empty())
            Delete(Count() - 1);
    }

protected:
    ~TVeltoCollection() { Clear(); }

    // Empties the list, then adds one item per item of source and lets copy(to, from) take over its
    // settings; the new items are built fresh, so nothing of source's playing state comes along.
    template <class TCopy>
    void AssignFrom(const TVeltoCollection& source, TCopy copy) {
        Clear();
        for (int i = 0; i < source.Count(); ++i)
            copy(Add(), static_cast<const TItem&>(source.Items(i)));
    }

    // The first item whose Name equals name exactly (letter case counts), or nullptr.
    TItem* FindByName(const std::string& name) const {
        for (const auto& item : m_items) {
            if (item->Name == name)
                return item.get();
        }
        return nullptr;
    }

private:
    TVeltoSound3D& m_owner;
    std::vector<std::unique_ptr<TItem>> m_items;
};
