// Prints the CPU time the audio engine spends on one second of sound at 44.1 kHz: 16 overlapping
// sound effects on the game's stereo path plus one looping music module (its refill thread's
// rendering included), as a fraction of real time.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "AudioFixtures.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/VeltoSound3D/TModListCollection.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "platform/audio/TMemoryAudioDevice.hpp"
#include "platform/headless/TSteppedClock.hpp"

namespace {

constexpr int OutputRate = 44100;
constexpr int Effects = 16;
constexpr int Seconds = 10;

// CPU time of the whole process (the refill thread included), in seconds.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A busy song: every row a new note on the one channel.
std::vector<TXmRow> Song() {
    std::vector<TXmRow> rows(64);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Note = static_cast<uint8_t>(XmC3 + i % 24);
    return rows;
}

}  // namespace

int main() {
    TTempDir dir;
    WriteWav(dir.File("effect.wav"), Sine(440, 0.05f, 12.0));
    WriteFile(dir.File("music.xm"), MakeXm(Song(), 3, 125));

    TMemoryAudioDevice device(OutputRate);
    TSteppedClock clock;
    TComponent form(nullptr);
    THost host;
    host.Audio = &device;
    host.Clock = &clock;
    form.SetHost(host);
    TVeltoSound3D sound3D(&form);
    TAudioPathListItem& path = sound3D.AudioPathList().Add();
    path.AudioPathType = TAudioPathType::aptStereo;
    path.Channels = 32;
    sound3D.CreateAudioPaths();
    TSoundListItem& effect = sound3D.SoundList().Add();
    effect.FileName = dir.File("effect.wav");
    TModListItem& music = sound3D.ModList().Add();
    music.FileName = dir.File("music.xm");
    music.Loop = true;

    // Load before timing; the effects are played at 22050 Hz and resampled to the output rate.
    for (int i = 0; i < Effects; ++i)
        effect.Play();
    music.Play();
    device.RenderWaitingForRefills(OutputRate / 10);

    const double start = CpuSeconds();
    const std::vector<float> out = device.RenderWaitingForRefills(Seconds * OutputRate);
    const double cpu = CpuSeconds() - start;
    music.Unload();

    std::printf("bench_audio: %d effects + 1 module, %d Hz stereo, %d s of sound\n", Effects, OutputRate,
                Seconds);
    std::printf("CPU time per second of sound: %.3f ms\n", cpu / Seconds * 1000.0);
    std::printf("fraction of real time: %.5f (%.3f %%)\n", cpu / Seconds, cpu / Seconds * 100.0);
    std::printf("peak level: %.3f\n", Peak(out, 0, out.size() / 2));
    return 0;
}
