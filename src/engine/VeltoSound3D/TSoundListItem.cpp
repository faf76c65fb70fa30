/*
 * Plays a wave sample on an audio path. Start loads the sample on demand, picks a path by index or
 * from a type pool, sets the path's volume, rate and position, and plays there. The path records
 * this sound as its current one, and IsPlaying and FindFreePath use that record to decide whether
 * the path is still taken.
 */
#include "engine/VeltoSound3D/TSoundListItem.hpp"

#include <stdexcept>

#include "engine/Core/HostPath.hpp"
#include "engine/VeltoSound3D/TAudioPathListItem.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"

namespace {

// A sound counts as playing this long after its Play, whatever the device says: a very short sound
// keeps its path for at least this long.
constexpr uint32_t MinimumPlayMs = 250;

}  // namespace

TSoundListItem::TSoundListItem(TVeltoSound3D& owner) : m_owner(owner) {}

TSoundListItem::~TSoundListItem() {
    // ForgetSound runs before Unload, which calls it again through Stop.
    m_owner.ForgetSound(this);
    Unload();
}

void TSoundListItem::SetLoop(bool loop) {
    if (loop == m_loop)
        return;
    m_loop = loop;
    if (m_loaded)
        ApplyRepeats();
}

void TSoundListItem::SetRepeatCount(uint32_t count) {
    if (count == m_repeatCount)
        return;
    m_repeatCount = count;
    if (m_loaded && !m_loop)
        ApplyRepeats();
}

void TSoundListItem::ApplyRepeats() {
    // Needs a loaded sample: callers check m_loaded or call this right after the sample is set.
    // Looping overrides the repeat count.
    m_segment->SetRepeats(m_loop ? IAudioSample::RepeatInfinite : m_repeatCount);
}

void TSoundListItem::Play() {
    Start(0.0f);
}

void TSoundListItem::PlayAt(float screenX) {
    Start(m_owner.StereoField.PanAt(screenX));
}

// The steps of a play, in order; pan only places the new instance between the speakers.
void TSoundListItem::Start(float pan) {
    if (!m_loaded)
        Load();
    // With no path the sound is not played, and m_currentPath becomes nullptr.
    TAudioPathListItem* path = ChoosePath();
    if (path) {
        path->SetVolume(Volume);
        path->SetFrequency(Frequency);
        path->SetPosition(SoundPositionX, SoundPositionY, SoundPositionZ);
        // The settings are stored even when the path has no bus yet and the play then fails.
        if (!path->AudioPath())
            throw std::runtime_error("Error playing sound");
        path->AudioPath()->Play(*m_segment, pan);
        path->CurrentSound = this;
        path->StartTime = m_owner.SystemTimeMs();
    }
    m_currentPath = path;
}

// An index outside the path list finds no path, like a search with no candidate.
TAudioPathListItem* TSoundListItem::ChoosePath() const {
    TAudioPathListCollection& paths = m_owner.AudioPathList();
    switch (AudioPathPool) {
        case TAudioPathPool::appUseIndex:
            // An indexed path is taken even when busy; the earlier sound on it then stops counting
            // as playing.
            if (AudioPathIndex < 0 || AudioPathIndex >= paths.Count())
                return nullptr;
            return &paths.Items(AudioPathIndex);
        case TAudioPathPool::app3D:
            return paths.FindFreePath(TAudioPathType::apt3D);
        case TAudioPathPool::appMono:
            return paths.FindFreePath(TAudioPathType::aptMono);
        case TAudioPathPool::appStereo:
            return paths.FindFreePath(TAudioPathType::aptStereo);
    }
    return nullptr;
}

void TSoundListItem::Stop() {
    if (!m_loaded)
        return;
    m_segment->Stop();
    m_owner.ForgetSound(this);
}

bool TSoundListItem::IsPlaying() const {
    if (!m_loaded || !m_segment || !m_currentPath || m_currentPath->CurrentSound != this)
        return false;
    // Unsigned subtraction keeps this right across a clock wrap. Example: a sound started at 1000
    // gives a difference of 100 at 1100, which is under 250, so this returns true.
    if (m_owner.SystemTimeMs() - m_currentPath->StartTime < MinimumPlayMs)
        return true;
    return m_segment->IsPlaying();
}

void TSoundListItem::Load() {
    std::unique_ptr<IAudioSample> segment = m_owner.Device().LoadWave(HostPath(FileName));
    if (!segment)
        throw std::runtime_error("Error loading sound: " + FileName);
    m_segment = std::move(segment);
    m_loaded = true;
    // Repeats are applied after loading, so Loop and RepeatCount set beforehand take effect.
    ApplyRepeats();
}

void TSoundListItem::Unload() {
    if (!m_loaded)
        return;
    Stop();
    m_segment.reset();
    m_loaded = false;
}

void TSoundListItem::ForgetPath(const TAudioPathListItem* path) {
    if (m_currentPath == path)
        m_currentPath = nullptr;
}
