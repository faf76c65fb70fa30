#pragma once

#include <memory>

#include "engine/Core/Platform/AudioDevice.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/VeltoSound3D/TAudioPathListCollection.hpp"

class TSoundListCollection;
class TModListCollection;

// Where sound effects played at a screen position sit between the speakers: x from 0 to Width pixels
// maps onto the pans -MaxPan .. +MaxPan (IAudioBus::Play), positions off the screen on its edges.
// Kept short of the speakers so that nothing is heard from one side only. Output only: nothing the
// game decides reads it.
struct TStereoField {
    float Width = 800;
    float MaxPan = 0.6f;

    float PanAt(float screenX) const;
};

// The audio component of the main form: audio paths (mixing buses), sound effects played by name on
// them, and the music modules. It plays through Host().Audio, which must outlive it. Everything here
// runs on the main thread; only the modules' refill threads run beside it.
class TVeltoSound3D : public TComponent {
public:
    // Raises "Failed to initialise DirectX Audio. DirectX 8 may not be installed" when the host has no
    // audio device. The collections start empty.
    explicit TVeltoSound3D(TComponent* owner);
    // Frees the modules, the sounds and the paths, in that order (unloading everything).
    ~TVeltoSound3D() override;

    TAudioPathListCollection& AudioPathList() const { return *m_audioPathList; }
    TSoundListCollection& SoundList() const { return *m_soundList; }
    TModListCollection& ModList() const { return *m_modList; }
    // Assigning copies the items.
    void SetAudioPathList(const TAudioPathListCollection& list) { m_audioPathList->Assign(list); }
    void SetSoundList(const TSoundListCollection& list);
    void SetModList(const TModListCollection& list);

    float ListenerPositionX() const { return m_listener[0]; }
    float ListenerPositionY() const { return m_listener[1]; }
    float ListenerPositionZ() const { return m_listener[2]; }
    // A changed value is stored and the listener position sent to every path.
    void SetListenerPositionX(float x) { SetListenerPosition(0, x); }
    void SetListenerPositionY(float y) { SetListenerPosition(1, y); }
    void SetListenerPositionZ(float z) { SetListenerPosition(2, z); }

    // Creates every path's bus, in order. Raises the path's creation error.
    void CreateAudioPaths();

    // Used by TSoundListItem::PlayAt.
    TStereoField StereoField;

    // Services for the items.
    IAudioDevice& Device() const { return *m_device; }
    // The system millisecond time (wrapping after 2^32 ms).
    uint32_t SystemTimeMs();
    // Makes every path forget the sound (it stops or goes away).
    void ForgetSound(const TSoundListItem* sound);
    // Makes every sound forget the path (it goes away).
    void ForgetPath(const TAudioPathListItem* path);
    // The module player library is opened by the first module that loads and closed when the last
    // one unloads. Acquire raises "Error initializing ModPlug library, please make sure that
    // mppsdk.dll is somewhere in your path!" when the device has no module player.
    void AcquireModuleLibrary();
    void ReleaseModuleLibrary();

private:
    void SetListenerPosition(int axis, float value);

    IAudioDevice* m_device;
    float m_listener[3] = {0, 0, 0};
    int m_moduleLibraryUses = 0;
    std::unique_ptr<TAudioPathListCollection> m_audioPathList;
    std::unique_ptr<TSoundListCollection> m_soundList;
    std::unique_ptr<TModListCollection> m_modList;
};
