#include <filesystem>
#include <stdexcept>
#include <thread>

#include "Sound3DFixture.hpp"

namespace {

constexpr size_t Second = 22050;  // output frames

// Threads of this process. The first thread a process starts can bring a helper thread of a runtime
// with it (the thread sanitizer's), so one thread is started and joined before the first count.
int ThreadCount() {
    static const bool warmedUp = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)warmedUp;
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// Modules on the 22050 Hz in-memory device; rendering waits for the refill threads, so the captured
// stream is exactly what the refill rule puts into it.
struct ModPlay : Sound3DFixture {
    TModListItem& AddMod(const std::string& name, const std::vector<TXmRow>& rows, int speed, int bpm,
                         bool loop) {
        const std::string file = dir.File(name + ".xm");
        WriteFile(file, MakeXm(rows, speed, bpm));
        TModListItem& mod = sound3D->ModList().Add();
        mod.Name = name;
        mod.FileName = file;
        mod.Loop = loop;
        return mod;
    }
    std::vector<float> Listen(double seconds) {
        return device.RenderWaitingForRefills(static_cast<int>(seconds * Second));
    }
};

// Rows of 1.25 s: a low C-3 for the first row, a high C-6 in the fourth, silence elsewhere (20 s).
std::vector<TXmRow> LowThenHigh() {
    std::vector<TXmRow> rows(16);
    rows[0].Note = XmC3;
    rows[1].Note = XmKeyOff;
    rows[3].Note = XmC6;
    rows[4].Note = XmKeyOff;
    return rows;
}

// In 0.2 s the low note crosses zero about 50 times, the high one about 400 times.
bool HighPitched(const std::vector<float>& out, size_t from) {
    return ZeroCrossings(out, from, from + Second / 5) > 200;
}

// The first second heard is the silenced buffer; the module follows. After Stop and Play the module
// goes on where it was (the high note), it does not start again (the low note).
TEST_F(ModPlay, PlayStartsAfterTheSilencedHalfAndStopThenPlayContinues) {
    TModListItem& mod = AddMod("menumusic", LowThenHigh(), 16, 32, true);
    mod.Play();
    std::vector<float> out = Listen(3.0);
    EXPECT_EQ(Peak(out, 0, Second - 300), 0.0);
    const size_t firstLoud = FirstLoud(out, 0, 0.05f);
    ASSERT_NE(firstLoud, SIZE_MAX);
    EXPECT_NEAR(double(firstLoud), double(Second), 300.0);
    EXPECT_FALSE(HighPitched(out, firstLoud));

    mod.Stop();
    EXPECT_EQ(Peak(Listen(0.5), 0, Second / 2), 0.0);
    mod.Play();
    out = Listen(4.0);
    const size_t resumed = FirstLoud(out, 0, 0.05f);
    ASSERT_NE(resumed, SIZE_MAX);
    EXPECT_TRUE(HighPitched(out, resumed));
}

// A second Play does not start a second stream: the level stays that of one. After Stop twice, one
// Play plays on and keeps being refilled.
TEST_F(ModPlay, PlayTwiceKeepsOneStreamAndStopTwicePlayOnceResumes) {
    TModListItem& mod = AddMod("menumusic", {{XmC4}, {}, {}, {}}, 3, 125, true);
    mod.Play();
    std::vector<float> out = Listen(2.5);
    const double single = Peak(out, Second, 2 * Second);
    ASSERT_GT(single, 0.05);
    mod.Play();
    out = Listen(4.0);
    EXPECT_NEAR(Peak(out, 2 * Second, 4 * Second), single, 0.05 * single);

    mod.Stop();
    mod.Stop();
    mod.Play();
    out = Listen(6.0);
    // Beyond the first refilled two seconds, only the refill thread can have put sound there.
    EXPECT_NEAR(Peak(out, 4 * Second, 6 * Second), single, 0.05 * single);
}

// About 1.5 s of music without looping: the refill that gets nothing from the player stops the
// stream, so the buffer's old contents never come round again.
TEST_F(ModPlay, NonLoopingModuleStopsItself) {
    std::vector<TXmRow> rows(25);
    rows[0].Note = XmC4;
    TModListItem& mod = AddMod("losemusic", rows, 3, 125, false);
    mod.Play();
    const std::vector<float> out = Listen(6.0);
    EXPECT_GT(Peak(out, Second, 2 * Second), 0.05);
    EXPECT_EQ(Peak(out, 3 * Second, 6 * Second), 0.0);
    EXPECT_TRUE(mod.Loaded());
}

TEST_F(ModPlay, LoadStartsOneThreadAndUnloadEndsIt) {
    TModListItem& mod = AddMod("menumusic", {{XmC4}, {}, {}, {}}, 3, 125, true);
    const int before = ThreadCount();
    mod.Stop();  // never played: nothing
    EXPECT_FALSE(mod.Loaded());
    mod.Play();
    EXPECT_EQ(ThreadCount(), before + 1);
    mod.Play();
    EXPECT_EQ(ThreadCount(), before + 1);
    Listen(1.5);
    mod.Unload();
    EXPECT_EQ(ThreadCount(), before);
    EXPECT_FALSE(mod.Loaded());
    EXPECT_FALSE(device.ModuleLibraryOpen());
    EXPECT_EQ(Peak(Listen(1.0), 0, Second), 0.0);
}

TEST_F(ModPlay, LibraryIsOpenWhileAnyModuleIsLoaded) {
    TModListItem& menu = AddMod("menumusic", {{XmC4}}, 3, 125, true);
    TModListItem& game = AddMod("gamemusic", {{XmC4}}, 3, 125, true);
    menu.Load();
    menu.Load();  // already loaded: no second use
    game.Load();
    menu.Unload();
    EXPECT_TRUE(device.ModuleLibraryOpen());
    game.Unload();
    EXPECT_FALSE(device.ModuleLibraryOpen());
}

TEST_F(ModPlay, LoadFailuresLeaveTheModuleUnloaded) {
    TModListItem& missing = sound3D->ModList().Add();
    missing.FileName = "Sounds\\9.xm";
    const int before = ThreadCount();
    try {
        missing.Play();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot open file \"Sounds\\9.xm\"");
    }
    EXPECT_FALSE(missing.Loaded());
    EXPECT_FALSE(device.ModuleLibraryOpen());
    EXPECT_EQ(ThreadCount(), before);

    TModListItem& mod = AddMod("menumusic", {{XmC4}}, 3, 125, true);
    device.SetModuleLibraryAvailable(false);
    try {
        mod.Play();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "Error initializing ModPlug library, please make sure that mppsdk.dll is somewhere in "
                     "your path!");
    }
    EXPECT_FALSE(mod.Loaded());
    device.SetModuleLibraryAvailable(true);

    // A file the player cannot read (corrupt, or empty) is a failure too: it used to count as
    // loaded and play silence without a word.
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{'n', 'o', 't', ' ', 'x', 'm'}, std::vector<uint8_t>{}}) {
        const std::string file = dir.File("corrupt.xm");
        WriteFile(file, bytes);
        TModListItem& corrupt = sound3D->ModList().Add();
        corrupt.FileName = file;
        try {
            corrupt.Play();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Error loading module: " + file);
        }
        EXPECT_FALSE(corrupt.Loaded());
        EXPECT_FALSE(device.ModuleLibraryOpen());
        EXPECT_EQ(ThreadCount(), before);
    }
}

}  // namespace
