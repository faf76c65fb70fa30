#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Core/Platform/AudioDevice.hpp"

class TVeltoSound3D;
class TAudioPathListItem;

enum class TAudioPathPool { appUseIndex, app3D, appMono, appStereo };

// A sound effect: one wave file, loaded on its first Play and played by name on an audio path. Each
// Play starts a new instance that sounds together with the earlier ones. Destroying the item makes
// the paths forget it and unloads it.
class TSoundListItem {
public:
    explicit TSoundListItem(TVeltoSound3D& owner);
    ~TSoundListItem();
    TSoundListItem(const TSoundListItem&) = delete;
    TSoundListItem& operator=(const TSoundListItem&) = delete;

    TVeltoSound3D& Owner() const { return m_owner; }

    // Lookup key (exact, case-sensitive).
    std::string Name;
    // Wave file, relative to the current directory, written with backslashes.
    std::string FileName;
    // Percent, applied to the path at every play.
    int32_t Volume = 100;
    // Hz applied to the path at every play; 0 = native rate.
    int32_t Frequency = 0;
    // Stored only.
    int32_t Pan = 0;
    float SoundPositionX = 0;
    float SoundPositionY = 0;
    float SoundPositionZ = 0;
    int32_t AudioPathIndex = 0;
    TAudioPathPool AudioPathPool = TAudioPathPool::appUseIndex;

    // Repeat forever.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    // Extra repetitions after the first play when not looping.
    uint32_t RepeatCount() const { return m_repeatCount; }
    void SetRepeatCount(uint32_t count);

    bool Loaded() const { return m_loaded; }
    // The path chosen by the last Play, or nullptr.
    TAudioPathListItem* CurrentPath() const { return m_currentPath; }

    // Loads when needed, chooses the path, applies Volume, Frequency and the position to it and starts
    // a new instance there. Raises "Error loading sound: " + FileName when the file cannot be loaded
    // (on every Play, since the sound stays unloaded) and "Error playing sound" when the path has no
    // bus yet. With no path to play on nothing plays.
    void Play();
    // Play, with this instance placed left or right by where it happens on the screen (screenX in
    // pixels, through the owner's StereoField). Only the output differs: path, volume and every other
    // step are Play's.
    void PlayAt(float screenX);
    // Silences every instance of the sound at once.
    void Stop();
    // True for 250 ms after the Play on the path that still names this sound, then while any instance
    // still sounds.
    bool IsPlaying() const;
    // Raises "Error loading sound: " + FileName; the item then stays unloaded.
    void Load();
    void Unload();
    // Forgets the path when it is the one this sound last played on (the path is being destroyed).
    void ForgetPath(const TAudioPathListItem* path);

private:
    void Start(float pan);
    TAudioPathListItem* ChoosePath() const;
    void ApplyRepeats();

    TVeltoSound3D& m_owner;
    bool m_loop = false;
    uint32_t m_repeatCount = 0;
    bool m_loaded = false;
    std::unique_ptr<IAudioSample> m_segment;
    TAudioPathListItem* m_currentPath = nullptr;
};
