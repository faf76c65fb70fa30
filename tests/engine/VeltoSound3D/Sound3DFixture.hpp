#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioFixtures.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/VeltoSound3D/TModListCollection.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "platform/audio/TMemoryAudioDevice.hpp"
#include "platform/headless/TSteppedClock.hpp"

// A form with a sound component on an in-memory device at 22050 Hz (one output frame per frame of a
// 22050 Hz wave) and a stepped clock; wave files are written to a folder of the test's own.
struct Sound3DFixture : testing::Test {
    TTempDir dir;
    TMemoryAudioDevice device{22050};
    TSteppedClock clock;
    TComponent form{nullptr};
    std::unique_ptr<TVeltoSound3D> sound3D;

    Sound3DFixture();

    TAudioPathListItem& AddPath(TAudioPathType type = TAudioPathType::aptStereo, bool pool = false);
    // A sound named name playing a new wave file of the given mono samples.
    TSoundListItem& AddSound(const std::string& name, const std::vector<float>& samples, int volume = 100);
    // Lets ms milliseconds pass on the clock and on the device; returns the captured output.
    std::vector<float> Pass(int ms);
};
