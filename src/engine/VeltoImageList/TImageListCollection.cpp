#include "engine/VeltoImageList/TImageListCollection.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "engine/Core/HostPath.hpp"
#include "engine/Core/ListIndexError.hpp"
#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"

namespace {

// A record's picture, decoded; nullopt when the record has no picture, false when it does not decode.
struct TDecodedPicture {
    bool Ok = true;
    std::optional<TPicture> Picture;
};

// Decodes the pictures of all records, several at once: they are independent of each other, and
// decoding them is most of the time a data file takes to load.
std::vector<TDecodedPicture> DecodePictures(std::vector<TOilItemData>& records) {
    std::vector<TDecodedPicture> decoded(records.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < records.size(); i = next++) {
            TOilItemData& data = records[i];
            if (data.PictureClass.empty())
                continue;
            TPicture picture;
            decoded[i].Ok = picture.LoadFromData(data.PictureClass, std::move(data.PictureBytes));
            if (decoded[i].Ok)
                decoded[i].Picture = std::move(picture);
        }
    };
    const size_t helpers =
        std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, records.size());
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    return decoded;
}

// Moves one record into a fresh item the way the stream reader sets properties.
void FillItem(TImageListItem& item, TOilItemData& data, TDecodedPicture& decoded) {
    item.SetName(data.Name);
    if (decoded.Picture)
        item.ReadPicture(std::move(*decoded.Picture));
    // The reader refuses tile sizes of 0, so both setters succeed.
    const bool tilesOk = item.SetTileHeight(data.TileHeight) && item.SetTileWidth(data.TileWidth);
    assert(tilesOk);
    (void)tilesOk;
    item.SetTransparentColor(data.TransparentColor);
    item.SetTransparent(data.Transparent);
    item.SetFilepath(data.Filepath);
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
    std::vector<TDecodedPicture> pictures = DecodePictures(result.Items);
    // Items up to the first picture that does not decode.
    for (size_t i = 0; i < result.Items.size(); ++i) {
        if (!pictures[i].Ok) {
            ok = false;
            break;
        }
        auto item = std::make_unique<TImageListItem>(*this);
        FillItem(*item, result.Items[i], pictures[i]);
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
