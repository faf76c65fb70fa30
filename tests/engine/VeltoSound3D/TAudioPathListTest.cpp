/*
 * Checks the audio paths of the sound component: how a percent volume and a frequency are stored,
 * how a pooled sound picks a free path of its type, how names are found in the sound and module
 * lists, who may own those lists, how the listener position reaches a 3D path, and what assigning
 * a list copies. Paths can only be played on after CreateAudioPaths, which each playing test calls
 * once all its paths are added. Pass then advances the stepped clock and the in-memory device
 * together.
 */
#include <stdexcept>

#include "Sound3DFixture.hpp"

namespace {

TEST_F(Sound3DFixture, PathVolumeIsPercentInHundredthsOfADecibelClamped) {
    TAudioPathListItem& path = AddPath();
    // Traced: the stored value is (percent - 100) * 100, so 80 gives -2000 and 50 gives -5000; 150
    // is held at 0, and -5 at -10000 like 0 %.
    const std::pair<int, int> cases[] = {{100, 0},    {80, -2000}, {0, -10000},
                                         {50, -5000}, {150, 0},    {-5, -10000}};
    for (const auto& [percent, volume] : cases) {
        path.SetVolume(percent);
        EXPECT_EQ(path.Volume(), volume) << percent;
    }
    // A negative frequency is held at 0.
    path.SetFrequency(-3);
    EXPECT_EQ(path.Frequency(), 0);
}

// Three pooled stereo paths, the first busy: the search starts after NextIndex, takes the first
// free one and remembers it; when all are busy, the last examined is taken over.
TEST_F(Sound3DFixture, FindFreePathSkipsBusyPathsAndRemembersWhereItStopped) {
    AddPath(TAudioPathType::aptStereo, true);
    AddPath(TAudioPathType::aptStereo, true);
    AddPath(TAudioPathType::aptStereo, true);
    // Neither the pooled mono path 3 nor the unpooled stereo path 4 may be taken for a stereo pool
    // sound, so only paths 0 to 2 are candidates.
    AddPath(TAudioPathType::aptMono, true);
    AddPath(TAudioPathType::aptStereo, false);
    sound3D->CreateAudioPaths();
    TAudioPathListCollection& paths = sound3D->AudioPathList();

    TSoundListItem& hum = AddSound("hum", Constant(0.25f, 1.0));
    hum.Play();  // index 0: the first path is busy
    TSoundListItem& pooled = AddSound("pooled", Constant(0.25f, 1.0));
    pooled.AudioPathPool = TAudioPathPool::appStereo;

    const struct {
        int path;
        uint32_t nextIndex;
    } expected[] = {{1, 1}, {2, 2}, {2, 2}};
    for (const auto& step : expected) {
        pooled.Play();
        EXPECT_EQ(pooled.CurrentPath(), &paths.Items(step.path));
        EXPECT_EQ(paths.NextIndex[size_t(TAudioPathType::aptStereo)], step.nextIndex);
    }
    // With no path of the type at all, the search gives null instead of taking over a path of
    // another type.
    EXPECT_EQ(paths.FindFreePath(TAudioPathType::apt3D), nullptr);
    EXPECT_EQ(paths.FindFreePath(TAudioPathType::aptMono), &paths.Items(3));

    // Once the sounds are over (250 ms and the device), the first path is free again.
    Pass(1100);
    // The search now starts after index 2, wraps round and finds path 0 free first.
    pooled.Play();
    EXPECT_EQ(pooled.CurrentPath(), &paths.Items(0));
}

TEST_F(Sound3DFixture, FindMatchesNamesExactly) {
    AddSound("check", Constant(0.1f, 0.01));
    TSoundListItem& second = AddSound("check2", Constant(0.1f, 0.01));
    TModListItem& mod = sound3D->ModList().Add();
    mod.Name = "menumusic";
    const TSoundListCollection& sounds = sound3D->SoundList();
    EXPECT_EQ(sounds.Find("check"), &sounds.Items(0));
    EXPECT_EQ(sounds.Find("check2"), &second);
    // Matching is case-sensitive and on the whole name: a prefix, a trailing space or the empty
    // name find nothing.
    for (const char* name : {"Check", "CHECK", "check ", "chec", "levcompl", ""}) {
        EXPECT_EQ(sounds.Find(name), nullptr) << name;
    }
    EXPECT_EQ(sound3D->ModList().Find("menumusic"), &mod);
    EXPECT_EQ(sound3D->ModList().Find("MenuMusic"), nullptr);
    // Outside the list: the collection's index error, not a read past the list.
    EXPECT_THROW(sounds.Items(2), std::out_of_range);
    EXPECT_THROW(sound3D->ModList().Delete(-1), std::out_of_range);
}

// A plain component as owner, or no owner at all, makes either list's constructor throw; only the
// sound component itself may own one.
TEST_F(Sound3DFixture, ListsBelongOnlyToASoundComponent) {
    TComponent other(&form);
    try {
        TSoundListCollection list(&other);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TSoundListCollection may only be created with TVeltoSound3D as owner");
    }
    try {
        TModListCollection list(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TModListCollection may only be created with TVeltoSound3D as owner");
    }
    TSoundListCollection list(sound3D.get());
    EXPECT_EQ(list.Count(), 0);
}

TEST(TVeltoSound3D, NoAudioDeviceRaisesAtConstruction) {
    TComponent form(nullptr);
    try {
        TVeltoSound3D sound3D(&form);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to initialise DirectX Audio. DirectX 8 may not be installed");
    }
}

// A 3D path at (4, 0, 0) is heard on the right only; moving the listener there centres it.
TEST_F(Sound3DFixture, ListenerPositionReachesEveryPath) {
    AddPath(TAudioPathType::apt3D);
    sound3D->CreateAudioPaths();
    TSoundListItem& sound = AddSound("s", Constant(0.4f, 1.0));
    sound.SoundPositionX = 4;
    sound.Play();
    // Output is interleaved left then right for each frame, so index 2 * 100 is frame 100's left
    // sample and the next index is its right.
    std::vector<float> out = Pass(10);
    EXPECT_NEAR(out[2 * 100], 0.0, 1e-6);
    EXPECT_NEAR(out[2 * 100 + 1], 0.1, 1e-4);
    sound3D->SetListenerPositionX(4);
    out = Pass(10);
    EXPECT_NEAR(out[2 * 100], 0.4, 1e-4);
    EXPECT_NEAR(out[2 * 100 + 1], 0.4, 1e-4);
}

TEST_F(Sound3DFixture, AssigningAListCopiesItsItems) {
    AddPath(TAudioPathType::aptMono, true).Name = "path";
    TSoundListItem& sound = AddSound("shot", Constant(0.1f, 0.01), 80);
    sound.SetRepeatCount(3);
    // A second component on the same form; assigning copies each item's fields, and the copied
    // sound reports the new component as its owner.
    TVeltoSound3D copy(&form);
    copy.SetAudioPathList(sound3D->AudioPathList());
    copy.SetSoundList(sound3D->SoundList());
    ASSERT_EQ(copy.AudioPathList().Count(), 1);
    EXPECT_EQ(copy.AudioPathList().Items(0).Name, "path");
    EXPECT_EQ(copy.AudioPathList().Items(0).AudioPathType, TAudioPathType::aptMono);
    ASSERT_EQ(copy.SoundList().Count(), 1);
    EXPECT_EQ(copy.SoundList().Items(0).FileName, sound.FileName);
    EXPECT_EQ(copy.SoundList().Items(0).Volume, 80);
    EXPECT_EQ(copy.SoundList().Items(0).RepeatCount(), 3u);
    EXPECT_EQ(&copy.SoundList().Items(0).Owner(), &copy);
}

}  // namespace
