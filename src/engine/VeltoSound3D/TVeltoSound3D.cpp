/*
 * Implements the sound component: the constructor takes the host's audio device and builds the
 * path, sound and module collections, and the destructor drops them modules first and paths last.
 * Sounds and paths unlink from each other through ForgetSound and ForgetPath, listener changes fan
 * out to every path, and the module player library is opened and closed by a use count.
 */
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/Core/Platform/Clock.hpp"
#include "engine/VeltoSound3D/TModListCollection.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"

float TStereoField::PanAt(float screenX) const {
    // A zero or negative width puts every sound in the centre.
    if (Width <= 0)
        return 0.0f;
    // Example: Width 800, MaxPan 0.6 and screenX 200 give across 0.25 and pan -0.3; screenX 1000
    // clamps to 1 and gives 0.6.
    const float across = std::clamp(screenX / Width, 0.0f, 1.0f);
    return (2.0f * across - 1.0f) * MaxPan;
}

TVeltoSound3D::TVeltoSound3D(TComponent* owner) : TComponent(owner), m_device(Host().Audio) {
    if (!m_device)
        throw std::runtime_error("Failed to initialise DirectX Audio. DirectX 8 may not be installed");
    m_audioPathList = std::make_unique<TAudioPathListCollection>(*this);
    m_soundList = std::make_unique<TSoundListCollection>(this);
    m_modList = std::make_unique<TModListCollection>(this);
}

// The lists go one by one, so that an item going away still finds the lists that refer to it.
TVeltoSound3D::~TVeltoSound3D() {
    m_modList.reset();
    m_soundList.reset();
    m_audioPathList.reset();
    assert(m_moduleLibraryUses == 0);
}

void TVeltoSound3D::SetSoundList(const TSoundListCollection& list) {
    m_soundList->Assign(list);
}

void TVeltoSound3D::SetModList(const TModListCollection& list) {
    m_modList->Assign(list);
}

void TVeltoSound3D::SetListenerPosition(int axis, float value) {
    // An unchanged value, compared exactly as a float, returns before any path is touched.
    if (value == m_listener[axis])
        return;
    m_listener[axis] = value;
    for (int i = 0; i < m_audioPathList->Count(); ++i) {
        m_audioPathList->Items(i).SetListenerPosition(m_listener[0], m_listener[1], m_listener[2]);
    }
}

void TVeltoSound3D::CreateAudioPaths() {
    for (int i = 0; i < m_audioPathList->Count(); ++i)
        m_audioPathList->Items(i).Create();
}

uint32_t TVeltoSound3D::SystemTimeMs() {
    assert(Host().Clock && "the sound component needs the host's clock");
    return Host().Clock->Milliseconds();
}

void TVeltoSound3D::ForgetSound(const TSoundListItem* sound) {
    // While a list is being reset its unique_ptr already holds null, so calls from items going
    // away during destruction return here; the same holds for ForgetPath below.
    if (!m_audioPathList)
        return;
    for (int i = 0; i < m_audioPathList->Count(); ++i) {
        TAudioPathListItem& path = m_audioPathList->Items(i);
        if (path.CurrentSound == sound)
            path.CurrentSound = nullptr;
    }
}

void TVeltoSound3D::ForgetPath(const TAudioPathListItem* path) {
    if (!m_soundList)
        return;
    for (int i = 0; i < m_soundList->Count(); ++i)
        m_soundList->Items(i).ForgetPath(path);
}

void TVeltoSound3D::AcquireModuleLibrary() {
    // Only the first user opens the library; when opening fails the count stays 0, so the next
    // call tries again.
    if (m_moduleLibraryUses == 0 && !m_device->OpenModuleLibrary()) {
        throw std::runtime_error(
            "Error initializing ModPlug library, please make sure that mppsdk.dll is somewhere in your "
            "path!");
    }
    ++m_moduleLibraryUses;
}

void TVeltoSound3D::ReleaseModuleLibrary() {
    assert(m_moduleLibraryUses > 0);
    if (--m_moduleLibraryUses == 0)
        m_device->CloseModuleLibrary();
}
