#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Core/Platform/AudioDevice.hpp"
#include "engine/VeltoSound3D/THalfMarkEvents.hpp"
#include "engine/VeltoSound3D/TModPlugEventThread.hpp"

class TVeltoSound3D;

// A music module (XM), rendered by the module player into a two-second looping stream buffer that
// its own refill thread keeps filled one half at a time. Play and Stop pause and resume it without
// rewinding. Destroying the item unloads it (ending its thread).
class TModListItem {
public:
    // Stream format: 16-bit stereo at 22050 Hz; the buffer holds two seconds, refilled per second.
    static constexpr int32_t Rate = 22050;
    static constexpr uint32_t BytesPerSecond = 88200;
    static constexpr uint32_t StreamBytes = 2 * BytesPerSecond;

    explicit TModListItem(TVeltoSound3D& owner);
    ~TModListItem();
    TModListItem(const TModListItem&) = delete;
    TModListItem& operator=(const TModListItem&) = delete;

    TVeltoSound3D& Owner() const { return m_owner; }

    // Lookup key (exact, case-sensitive).
    std::string Name;
    // Module file, relative to the current directory, written with backslashes.
    std::string FileName;
    // Applied to the player at every Play.
    bool Loop = false;
    // Stored only: the music always plays at full level.
    int32_t Volume = 100;
    // Stored only.
    uint32_t RepeatCount = 0;

    bool Loaded() const { return m_loaded; }
    int32_t BufferBytes() const { return m_bufferBytes; }

    // Reads the file and prepares the player, the stream and the paused refill thread. Raises
    // "Cannot open file \"" + FileName + "\"" when the file cannot be read, the library error of
    // TVeltoSound3D::AcquireModuleLibrary, "Error querying for Notify interface", "Error creating
    // Notify environment" or "Error loading module: " + FileName when the player cannot read the
    // file (corrupt or empty); the item then stays not loaded. Nothing happens when already loaded.
    void Load();
    // Loads when needed, silences the buffer and plays on from where the module stopped: the music is
    // heard from the next refilled half, up to one or two seconds later.
    void Play();
    // Pauses the stream and its refills (nothing when not loaded). Also called by the refill thread
    // when a non-looping module has ended.
    void Stop();
    // Stops, ends and joins the refill thread, and frees the stream and the player.
    void Unload();

private:
    void Service();
    void Refill(int event);

    TVeltoSound3D& m_owner;
    bool m_loaded = false;
    int32_t m_bufferBytes = 0;
    std::unique_ptr<IModulePlayer> m_player;
    std::unique_ptr<IAudioStream> m_streamBuffer;
    THalfMarkEvents m_halfMarks;
    std::unique_ptr<TModPlugEventThread> m_thread;
    // Held while the player renders.
    std::mutex m_lock;
};
