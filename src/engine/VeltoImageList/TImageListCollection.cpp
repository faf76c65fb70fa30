#include "engine/VeltoImageList/TImageListCollection.hpp"

#include <cassert>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Core/HostPath.hpp"
#include "engine/Core/ListIndexError.hpp"
#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"

namespace {

// Moves one record into a fresh item the way the stream reader sets properties. false when the
// record cannot be an item (a picture that does not decode).
bool FillItem(TImageListItem& item, TOilItemData& data) {
    item.SetName(data.Name);
    if (!data.PictureClass.empty()) {
        TPicture picture;
        if (!picture.LoadFromData(data.PictureClass, std::move(data.PictureBytes)))
            return false;
        item.ReadPicture(std::move(picture));
    }
    // The reader refuses tile sizes of 0, so both setters succeed.
    const bool tilesOk = item.SetTileHeight(data.TileHeight) && item.SetTileWidth(data.TileWidth);
    assert(tilesOk);
    (void)tilesOk;
    item.SetTransparentColor(data.TransparentColor);
    item.SetTransparent(data.Transparent);
    item.SetFilepath(data.Filepath);
    return true;
}

}  // namespace

void TImageListCollection::Assign(const TImageListCollection& source) {
    if (&source == this)
        return;
    Clear();
    for (const auto& item : source.m_items)
        Add().Assign(*item);
}

void TImageListCollection::LoadFromFile(const std::string& fileName) {
    const std::string path = HostPath(fileName);
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error))
        file.open(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (file.is_open())
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        // A plain box: the application's title as caption, OK only.
        const std::string title = m_owner && m_owner->Host().App ? m_owner->Host().App->Title() : "";
        ShowMessage("Cannot be loaded - file error or file crypted!", title, false);
        return;
    }
    LoadFromStream(bytes);
}

void TImageListCollection::LoadFromStream(const std::vector<uint8_t>& stream) {
    Clear();
    TOilReadResult result = ReadOilFile(StreamFilter ? StreamFilter(stream) : stream);
    bool ok = result.Ok;
    for (TOilItemData& data : result.Items) {
        auto item = std::make_unique<TImageListItem>(*this);
        if (!FillItem(*item, data)) {
            ok = false;
            break;
        }
        m_items.push_back(std::move(item));
    }
    if (!ok)
        ShowMessage("The stream could not be loaded, either it is corrupt or encrypted!", "Error!", true);
}

TImageListItem* TImageListCollection::Find(const std::string& name) const {
    for (const auto& item : m_items) {
        if (item->Name() == name)
            return item.get();
    }
    return nullptr;
}

TImageListItem& TImageListCollection::Items(int index) const {
    if (index < 0 || index >= Count())
        RaiseListIndexError(index);
    return *m_items[static_cast<size_t>(index)];
}

TImageListItem& TImageListCollection::Add() {
    m_items.push_back(std::make_unique<TImageListItem>(*this));
    return *m_items.back();
}

void TImageListCollection::Delete(int index) {
    Items(index);
    m_items.erase(m_items.begin() + index);
}

void TImageListCollection::ShowMessage(const std::string& text, const std::string& caption,
                                       bool okCancel) const {
    if (!m_owner || !m_owner->Host().App)
        return;
    m_owner->Host().App->MessageBox(text, caption, okCancel ? TMsgButtons::OKCancel : TMsgButtons::OK);
}
