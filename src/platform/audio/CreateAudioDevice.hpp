#pragma once

#include <memory>

#include "engine/Core/Platform/AudioDevice.hpp"

// The game's audio device: the sound card when one can be opened, otherwise a silent output that
// still runs at the real rate (machines without sound, CI, a display server without audio). Never
// fails and never blocks on missing hardware.
std::unique_ptr<IAudioDevice> CreateAudioDevice();
