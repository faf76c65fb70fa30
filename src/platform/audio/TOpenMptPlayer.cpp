#include "platform/audio/TOpenMptPlayer.hpp"

#include <libopenmpt/libopenmpt.h>

#include <cassert>

TOpenMptPlayer::~TOpenMptPlayer() {
    if (m_module)
        openmpt_module_destroy(m_module);
}

void TOpenMptPlayer::WarmUp() {
    // A module of zeros is refused, but only after the library is set up.
    const uint8_t nothing[64] = {};
    if (openmpt_module* module =
            openmpt_module_create_from_memory2(nothing, sizeof nothing, openmpt_log_func_silent, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr))
        openmpt_module_destroy(module);
}

bool TOpenMptPlayer::Load(const uint8_t* data, size_t size) {
    if (m_module)
        openmpt_module_destroy(m_module);
    // The silent log keeps libopenmpt's warnings about odd modules off stderr. The game only plays a
    // module from its start, so the library need not play every subsong through at load to learn its
    // length (most of the time a module takes to load).
    static const openmpt_module_initial_ctl kInitialCtls[] = {{"load.skip_subsongs_init", "1"},
                                                              {nullptr, nullptr}};
    m_module = openmpt_module_create_from_memory2(data, size, openmpt_log_func_silent, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, kInitialCtls);
    m_appliedLoop = -1;
    return m_module != nullptr;
}

void TOpenMptPlayer::SetWaveFormat(int32_t rate, int32_t channels, int32_t bits) {
    // The game's streams are 16-bit; the player renders stereo or mono.
    assert(bits == 16 && (channels == 1 || channels == 2));
    (void)bits;
    m_rate = rate;
    m_channels = channels;
}

uint32_t TOpenMptPlayer::Render(uint8_t* buffer, uint32_t bytes) {
    if (!m_module)
        return 0;
    const int loop = (m_options.load() & LoopFlag) ? 1 : 0;
    if (loop != m_appliedLoop) {
        openmpt_module_set_repeat_count(m_module, loop ? -1 : 0);
        m_appliedLoop = loop;
    }
    const uint32_t frameBytes = 2 * static_cast<uint32_t>(m_channels);
    auto* pcm = reinterpret_cast<int16_t*>(buffer);
    const size_t frames =
        m_channels == 2 ? openmpt_module_read_interleaved_stereo(m_module, m_rate, bytes / frameBytes, pcm)
                        : openmpt_module_read_mono(m_module, m_rate, bytes / frameBytes, pcm);
    return static_cast<uint32_t>(frames) * frameBytes;
}
