#pragma once

#include <atomic>

#include "engine/Core/Platform/AudioDevice.hpp"

struct openmpt_module;

// Renders tracker modules with libopenmpt. The loop option maps onto libopenmpt's repeat count; it is
// applied by the rendering thread at the start of the next Render, so setting it from another thread
// never touches the module while it renders.
class TOpenMptPlayer : public IModulePlayer {
public:
    TOpenMptPlayer() = default;
    ~TOpenMptPlayer() override;
    TOpenMptPlayer(const TOpenMptPlayer&) = delete;
    TOpenMptPlayer& operator=(const TOpenMptPlayer&) = delete;

    [[nodiscard]] bool Load(const uint8_t* data, size_t size) override;
    void SetWaveFormat(int32_t rate, int32_t channels, int32_t bits) override;
    uint32_t Render(uint8_t* buffer, uint32_t bytes) override;
    void SetMixerOptions(uint32_t flags) override { m_options = flags; }
    uint32_t GetMixerOptions() const override { return m_options; }

    // libopenmpt sets up its tables on the first module it is given, which takes longer than loading
    // the module itself. Call this on a thread of its own at start-up, so the first song does not wait.
    static void WarmUp();

private:
    openmpt_module* m_module = nullptr;
    int32_t m_rate = 22050;
    int32_t m_channels = 2;
    std::atomic<uint32_t> m_options{0};
    // The loop state last given to the module; -1 before the first Render.
    int m_appliedLoop = -1;
};
