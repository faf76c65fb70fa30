#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Core/Platform/AudioDevice.hpp"

class TVeltoSound3D;
class TSoundListItem;

enum class TAudioPathType { apt3D, aptMono, aptStereo };

// An audio path: one mixing bus of the audio device with its own volume, rate and 3D position. Every
// sound played on the path shares them. The path's bus exists from Create until the item is
// destroyed; destroying the item silences everything on it.
class TAudioPathListItem {
public:
    explicit TAudioPathListItem(TVeltoSound3D& owner);
    ~TAudioPathListItem();
    TAudioPathListItem(const TAudioPathListItem&) = delete;
    TAudioPathListItem& operator=(const TAudioPathListItem&) = delete;

    TVeltoSound3D& Owner() const { return m_owner; }

    std::string Name;
    TAudioPathType AudioPathType = TAudioPathType::apt3D;
    // The path may be chosen by FindFreePath for sounds that ask for a path type.
    bool Pool = false;
    int32_t Channels = 16;
    // The sound last started on this path and the system millisecond time it started.
    TSoundListItem* CurrentSound = nullptr;
    uint32_t StartTime = 0;

    // Creates the path's bus. Raises "Failed to create standard audio path. DirectX 8 may not be
    // installed" when the device refuses. Volume, frequency and position are not sent here.
    void Create();
    // The created bus, or nullptr before Create.
    IAudioBus* AudioPath() const { return m_audioPath.get(); }

    // Attenuation in hundredths of a decibel: 0 = full, -10000 = silent.
    int32_t Volume() const { return m_volume; }
    // Percent, clamped to 0 .. 100.
    void SetVolume(int32_t percent);
    // Playback rate in Hz; 0 = the bus's native rate.
    int32_t Frequency() const { return m_frequency; }
    void SetFrequency(int32_t hz);
    float PositionX() const { return m_position[0]; }
    float PositionY() const { return m_position[1]; }
    float PositionZ() const { return m_position[2]; }
    void SetPosition(float x, float y, float z);
    // Sends the listener position to the path's bus (nothing before Create).
    void SetListenerPosition(float x, float y, float z);
    // True while the path's CurrentSound is playing; otherwise forgets CurrentSound.
    bool IsBusy();

private:
    TVeltoSound3D& m_owner;
    int32_t m_volume = 0;
    int32_t m_frequency = 22050;
    float m_position[3] = {0, 0, 0};
    std::unique_ptr<IAudioBus> m_audioPath;
};
