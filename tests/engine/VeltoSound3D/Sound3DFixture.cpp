/*
 * Gives the 3D sound tests a form hosted on an audio device and a clock, with a TVeltoSound3D on
 * it. It also provides helpers that add audio paths and sounds written as WAV files, and Pass,
 * which moves time on and renders the audio.
 */
#include "Sound3DFixture.hpp"

Sound3DFixture::Sound3DFixture() {
    THost host;
    host.Audio = &device;
    host.Clock = &clock;
    form.SetHost(host);
    sound3D = std::make_unique<TVeltoSound3D>(&form);
}

TAudioPathListItem& Sound3DFixture::AddPath(TAudioPathType type, bool pool) {
    TAudioPathListItem& path = sound3D->AudioPathList().Add();
    path.AudioPathType = type;
    path.Pool = pool;
    return path;
}

TSoundListItem& Sound3DFixture::AddSound(const std::string& name, const std::vector<float>& samples,
                                         int volume) {
    const std::string file = dir.File(name + ".wav");
    WriteWav(file, samples);
    TSoundListItem& sound = sound3D->SoundList().Add();
    sound.Name = name;
    sound.FileName = file;
    sound.Volume = volume;
    return sound;
}

std::vector<float> Sound3DFixture::Pass(int ms) {
    clock.AdvanceSeconds(ms / 1000.0);
    // Frames are rendered at 22050 per second, rounded down: 100 ms gives 2205.
    return device.Render(22050 * ms / 1000);
}
