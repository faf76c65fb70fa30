#include "engine/VeltoImageList/TImageListCollection.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Core/HostPath.hpp"
#include "engine/Core/ListIndexError.hpp"
#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"

namespace {

const char* const kStreamFault = "The stream could not be loaded, either it is corrupt or encrypted!";

// A record's picture, decoded; nullopt when the record has no picture, false when it does not decode.
struct TDecodedPicture {
    bool Ok = true;
    std::optional<TPicture> Picture;
};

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

// A loaded stream, parsed and its pictures decoded in item order on threads of their own: reading the
// records and decoding their pictures is most of the time a data file takes to load, and the first
// items are usually all that the first frames need.
struct TImageListCollection::TPendingPictures {
    explicit TPendingPictures(std::vector<uint8_t> stream) : Stream(std::move(stream)) {
        // One core stays with the program, which goes on to its first frames meanwhile.
        const size_t threads = std::max(2u, std::thread::hardware_concurrency()) - 1;
        for (size_t i = 0; i < threads; ++i)
            Threads.emplace_back([this, i] { Work(i == 0); });
    }
    ~TPendingPictures() {
        Stop = true;
        Ready.notify_all();
        Threads.clear();
    }

    void Work(bool parses) {
        if (parses) {
            TOilReadResult result = ReadOilFile(Stream);
            Stream = {};
            const std::lock_guard lock(Mutex);
            Records = std::move(result.Items);
            StreamOk = result.Ok;
            Decoded.resize(Records.size());
            Done.assign(Records.size(), 0);
            Parsed = true;
            Ready.notify_all();
        } else {
            std::unique_lock lock(Mutex);
            Ready.wait(lock, [this] { return Parsed || Stop; });
            if (!Parsed)
                return;
        }
        for (size_t i = Next++; i < Records.size() && !Stop; i = Next++)
            DecodeOne(i);
    }

    void DecodeOne(size_t i) {
        TOilItemData& data = Records[i];
        if (!data.PictureClass.empty()) {
            TPicture picture;
            try {
                Decoded[i].Ok = picture.LoadFromData(data.PictureClass, std::move(data.PictureBytes));
            } catch (const std::exception&) {
                Decoded[i].Ok = false;
            }
            if (Decoded[i].Ok)
                Decoded[i].Picture = std::move(picture);
        }
        const std::lock_guard lock(Mutex);
        Done[i] = 1;
        Ready.notify_all();
    }

    // Waits until the stream is parsed and, when there is a record i, until its picture is decoded,
    // decoding the next pictures itself meanwhile. Whether there is a record i.
    bool WaitFor(size_t i) {
        {
            std::unique_lock lock(Mutex);
            Ready.wait(lock, [this] { return Parsed; });
            if (i >= Records.size())
                return false;
            if (Done[i])
                return true;
        }
        for (size_t next = Next++; next < Records.size(); next = Next++) {
            DecodeOne(next);
            const std::lock_guard lock(Mutex);
            if (Done[i])
                return true;
        }
        std::unique_lock lock(Mutex);
        Ready.wait(lock, [&] { return Done[i] != 0; });
        return true;
    }

    std::vector<uint8_t> Stream;  // until parsed
    // Set once when parsed (under Mutex), then read by the collection and the decoding threads.
    std::vector<TOilItemData> Records;
    std::vector<TDecodedPicture> Decoded;
    bool StreamOk = true;
    // The record that becomes an item next (the collection's thread only).
    size_t Taken = 0;
    std::mutex Mutex;
    std::condition_variable Ready;
    bool Parsed = false;     // guarded by Mutex
    std::vector<char> Done;  // guarded by Mutex
    std::atomic<size_t> Next = 0;
    std::atomic<bool> Stop = false;
    // Last: the threads end before the rest goes.
    std::vector<std::jthread> Threads;
};

TImageListCollection::TImageListCollection(TVeltoImageList* owner) : m_owner(owner) {}

TImageListCollection::~TImageListCollection() = default;

void TImageListCollection::Clear() {
    m_pending.reset();
    m_items.clear();
}

bool TImageListCollection::Settle(size_t count) const {
    while (m_pending && m_items.size() < count) {
        TPendingPictures& pending = *m_pending;
        const size_t i = pending.Taken;
        if (!pending.WaitFor(i)) {
            // Every record is an item; a fault in the stream after them is told now.
            const bool streamOk = pending.StreamOk;
            m_pending.reset();
            if (!streamOk)
                ShowMessage(kStreamFault, "Error!", true);
            return streamOk;
        }
        if (!pending.Decoded[i].Ok) {
            // Items up to the first picture that does not decode.
            m_pending.reset();
            ShowMessage(kStreamFault, "Error!", true);
            return false;
        }
        // The collection hands its items a reference to itself; only the waiting is const.
        auto item = std::make_unique<TImageListItem>(const_cast<TImageListCollection&>(*this));
        FillItem(*item, pending.Records[i], pending.Decoded[i]);
        ++pending.Taken;
        m_items.push_back(std::move(item));
        if (m_owner)
            m_owner->ItemLoaded(*m_items.back());
    }
    return true;
}

int TImageListCollection::Count() const {
    Settle(SIZE_MAX);
    return static_cast<int>(m_items.size());
}

void TImageListCollection::Assign(const TImageListCollection& source) {
    if (&source == this)
        return;
    source.Settle(SIZE_MAX);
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
    if (file.is_open()) {
        // One read of the whole file; a size the system cannot tell leaves nothing read.
        const auto size = std::filesystem::file_size(path, error);
        bytes.resize(error ? 0 : static_cast<size_t>(size));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(file.gcount()));
    }
    if (!file.is_open() || file.bad()) {
        // A plain box: the application's title as caption, OK only.
        const std::string title = m_owner && m_owner->Host().App ? m_owner->Host().App->Title() : "";
        ShowMessage("Cannot be loaded - file error or file crypted!", title, false);
        return;
    }
    Load(StreamFilter ? StreamFilter(bytes) : std::move(bytes));
}

void TImageListCollection::LoadFromStream(const std::vector<uint8_t>& stream) {
    Load(StreamFilter ? StreamFilter(stream) : stream);
}

void TImageListCollection::Load(std::vector<uint8_t> stream) {
    Clear();
    m_pending = std::make_unique<TPendingPictures>(std::move(stream));
}

TImageListItem* TImageListCollection::Find(const std::string& name) const {
    for (const auto& item : m_items) {
        if (item->Name() == name)
            return item.get();
    }
    // Then the items still loading, one at a time: the answer waits only for the pictures before it.
    while (m_pending) {
        Settle(m_items.size() + 1);
        if (!m_items.empty() && m_items.back()->Name() == name)
            return m_items.back().get();
    }
    return nullptr;
}

TImageListItem* TImageListCollection::ItemOrNull(int index) const {
    if (index < 0)
        return nullptr;
    Settle(static_cast<size_t>(index) + 1);
    return static_cast<size_t>(index) < m_items.size() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

TImageListItem& TImageListCollection::Items(int index) const {
    TImageListItem* item = ItemOrNull(index);
    if (!item)
        RaiseListIndexError(index);
    return *item;
}

TImageListItem& TImageListCollection::Add() {
    Settle(SIZE_MAX);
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
