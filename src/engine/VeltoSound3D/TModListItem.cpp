#include "engine/VeltoSound3D/TModListItem.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/Core/HostPath.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"

namespace {

// Long enough not to spin, short enough that the thread notices soon that it should end.
constexpr std::chrono::milliseconds ServiceWait{500};

std::vector<uint8_t> ReadWholeFile(const std::string& fileName) {
    std::ifstream file(HostPath(fileName), std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open file \"" + fileName + "\"");
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

TModListItem::TModListItem(TVeltoSound3D& owner) : m_owner(owner) {}

TModListItem::~TModListItem() {
    Unload();
}

// The steps of loading, in order. The file is read first, so that a missing file leaves the item
// exactly as it was (no library use, stream or thread left behind). A loaded module stays as it is:
// its refill thread is using the stream and the player.
void TModListItem::Load() {
    if (m_loaded)
        return;
    std::vector<uint8_t> bytes = ReadWholeFile(FileName);

    m_owner.AcquireModuleLibrary();
    try {
        std::unique_ptr<IModulePlayer> player = m_owner.Device().CreateModulePlayer();
        std::unique_ptr<IAudioStream> stream =
            m_owner.Device().CreateStream(TStreamFormat{Rate, 2, 16}, StreamBytes);
        player->SetWaveFormat(Rate, 2, 16);
        if (!stream)
            throw std::runtime_error("Error querying for Notify interface");
        // Half marks: the cursor entering the first half (offset 0) sets event 0, entering the second
        // half (offset 88200) sets event 1.
        std::vector<TStreamMark> marks{{0, [this] { m_halfMarks.Set(0); }},
                                       {BytesPerSecond, [this] { m_halfMarks.Set(1); }}};
        m_halfMarks.Reset(0);
        m_halfMarks.Reset(1);
        if (!stream->SetNotificationPositions(std::move(marks))) {
            throw std::runtime_error("Error creating Notify environment");
        }
        if (!player->Load(bytes.data(), bytes.size()))
            throw std::runtime_error("Error loading module: " + FileName);
        if (!m_thread)
            m_thread = std::make_unique<TModPlugEventThread>([this] { Service(); });
        m_player = std::move(player);
        m_streamBuffer = std::move(stream);
    } catch (...) {
        m_owner.ReleaseModuleLibrary();
        throw;
    }
    m_bufferBytes = static_cast<int32_t>(StreamBytes);
    m_loaded = true;
}

// The steps of a play, in order.
void TModListItem::Play() {
    if (!m_loaded)
        Load();
    const uint32_t options = m_player->GetMixerOptions();
    m_player->SetMixerOptions(Loop ? options | IModulePlayer::LoopFlag : options & ~IModulePlayer::LoopFlag);
    TStreamLock silence;
    if (m_streamBuffer->Lock(0, StreamBytes, silence)) {
        std::memset(silence.Scratch.data(), 0, silence.Scratch.size());
        m_streamBuffer->Unlock(silence);
    }
    m_thread->Resume();
    m_streamBuffer->Play();
}

void TModListItem::Stop() {
    if (!m_loaded)
        return;
    m_streamBuffer->Stop();
    m_thread->Suspend();
}

void TModListItem::Unload() {
    if (!m_loaded)
        return;
    Stop();
    m_thread->Terminate();
    m_halfMarks.Wake();
    m_thread->WaitFor();
    m_thread.reset();
    m_streamBuffer.reset();
    m_player.reset();
    m_owner.ReleaseModuleLibrary();
    m_loaded = false;
}

// Runs on the refill thread, over and over while servicing is on.
void TModListItem::Service() {
    const int event = m_halfMarks.Wait(ServiceWait);
    if (event < 0)
        return;
    m_halfMarks.Reset(event);
    Refill(event);
}

// Event 1 (the cursor entered the second half) refills the first half; event 0 (it wrapped into the
// first half) refills the second. A range that cannot be locked is skipped: the old sound plays again.
void TModListItem::Refill(int event) {
    const uint32_t start = event == 1 ? 0 : BytesPerSecond;
    const uint32_t length = event == 1 ? BytesPerSecond : StreamBytes - start;
    TStreamLock range;
    if (!m_streamBuffer->Lock(start, length, range))
        return;
    uint32_t rendered = 0;
    {
        std::lock_guard lock(m_lock);
        rendered = m_player->Render(range.Part1, range.Bytes1);
        if (range.Part2)
            rendered = m_player->Render(range.Part2, range.Bytes2);
    }
    m_streamBuffer->Unlock(range);
    if (rendered == 0)
        Stop();
}
