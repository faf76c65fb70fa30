/*
 * Wraps one audio-device bus per path. Create makes the bus from the path type and channel count.
 * The setters store volume, rate and position, and forward them to the bus once it exists.
 */
#include "engine/VeltoSound3D/TAudioPathListItem.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/VeltoSound3D/TSoundListItem.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"

TAudioPathListItem::TAudioPathListItem(TVeltoSound3D& owner) : m_owner(owner) {}

TAudioPathListItem::~TAudioPathListItem() {
    // Lets the owner drop its references to this path before the path goes.
    m_owner.ForgetPath(this);
}

void TAudioPathListItem::Create() {
    TAudioBusKind kind = TAudioBusKind::Positional3D;
    if (AudioPathType == TAudioPathType::aptMono)
        kind = TAudioBusKind::Mono;
    if (AudioPathType == TAudioPathType::aptStereo)
        kind = TAudioBusKind::Stereo;
    std::unique_ptr<IAudioBus> bus = m_owner.Device().CreateBus(kind, Channels);
    // When creation fails, the throw comes before the assignment, so any earlier bus stays in
    // place.
    if (!bus)
        throw std::runtime_error("Failed to create standard audio path. DirectX 8 may not be installed");
    m_audioPath = std::move(bus);
}

void TAudioPathListItem::SetVolume(int32_t percent) {
    // Example: 50 percent gives 50 * 100 - 10000 = -5000; 150 is clamped to 100 and gives 0.
    m_volume = std::clamp(percent, 0, 100) * 100 - 10000;
    if (m_audioPath)
        m_audioPath->SetVolume(m_volume);
}

void TAudioPathListItem::SetFrequency(int32_t hz) {
    hz = std::max(0, hz);
    // An unchanged rate sends nothing to the bus.
    if (hz == m_frequency)
        return;
    m_frequency = hz;
    if (m_audioPath)
        m_audioPath->SetFrequency(m_frequency);
}

void TAudioPathListItem::SetPosition(float x, float y, float z) {
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
    // Only a 3D path has a 3D buffer to send the position to.
    if (m_audioPath && AudioPathType == TAudioPathType::apt3D)
        m_audioPath->SetPosition(x, y, z);
}

void TAudioPathListItem::SetListenerPosition(float x, float y, float z) {
    if (m_audioPath)
        m_audioPath->SetListenerPosition(x, y, z);
}

bool TAudioPathListItem::IsBusy() {
    if (CurrentSound && CurrentSound->IsPlaying())
        return true;
    // Drops a sound that has finished, so the path reads as free.
    CurrentSound = nullptr;
    return false;
}
