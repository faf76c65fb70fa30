#include <cmath>
#include <stdexcept>

#include "Sound3DFixture.hpp"

namespace {

struct SoundPlay : Sound3DFixture {
    TAudioPathListItem& path = AddPath();
    SoundPlay() { sound3D->CreateAudioPaths(); }
};

// The volume belongs to the path: an 80 % "check" drops a still-sounding explosion to -20 dB until
// the next 100 % sound plays.
TEST_F(SoundPlay, QuieterSoundDucksEverythingStillSoundingOnThePath) {
    TSoundListItem& explosion = AddSound("bombexp", Constant(0.5f, 1.0));
    TSoundListItem& check = AddSound("check", Constant(0.0f, 0.05), 80);
    TSoundListItem& shot = AddSound("shot", Constant(0.0f, 0.05));
    explosion.Play();
    EXPECT_NEAR(Rms(Pass(100), 0, 2205), 0.5, 1e-3);
    check.Play();
    EXPECT_EQ(path.Volume(), -2000);
    EXPECT_NEAR(Rms(Pass(100), 0, 2205), 0.05, 1e-3);
    shot.Play();
    EXPECT_NEAR(Rms(Pass(100), 0, 2205), 0.5, 1e-3);
}

TEST_F(SoundPlay, TwoPlaysTenMillisecondsApartBothSound) {
    TSoundListItem& shot = AddSound("shot", Constant(0.25f, 0.1));  // 2205 frames
    shot.Play();
    Pass(10);  // 220 frames
    shot.Play();
    const std::vector<float> out = Pass(200);
    EXPECT_NEAR(out[2 * 1000], 0.5, 1e-4);   // both instances
    EXPECT_NEAR(out[2 * 2100], 0.25, 1e-4);  // the first ended at 2205 - 220
    EXPECT_EQ(out[2 * 2300], 0.0f);          // the second ended at 2205
}

TEST_F(SoundPlay, IsPlayingHoldsForTheFirst250MillisecondsEvenForAShortSound) {
    TSoundListItem& blip = AddSound("blip", Constant(0.25f, 0.05));
    TSoundListItem& hum = AddSound("hum", Constant(0.25f, 1.0));
    blip.Play();
    EXPECT_TRUE(blip.IsPlaying());
    Pass(100);  // the sound itself has ended
    EXPECT_TRUE(blip.IsPlaying());
    Pass(149);
    EXPECT_TRUE(blip.IsPlaying());
    Pass(1);
    EXPECT_FALSE(blip.IsPlaying());

    // Past 250 ms the device decides; a later sound on the path makes the path forget this one.
    hum.Play();
    Pass(300);
    EXPECT_TRUE(hum.IsPlaying());
    blip.Play();
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(SoundPlay, StopSilencesEveryInstanceAndFreesThePath) {
    TSoundListItem& hum = AddSound("hum", Constant(0.25f, 1.0));
    hum.Stop();  // not loaded: nothing
    hum.Play();
    hum.Play();
    Pass(10);
    hum.Stop();
    EXPECT_EQ(path.CurrentSound, nullptr);
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_EQ(Peak(Pass(10), 0, 220), 0.0);
}

TEST_F(SoundPlay, RepeatCountAndLoopDecideHowOftenTheSoundPlays) {
    TSoundListItem& tick = AddSound("tick", Constant(0.25f, 0.01));  // 220 frames
    tick.SetRepeatCount(2);
    tick.Play();
    std::vector<float> out = Pass(50);
    EXPECT_NEAR(out[2 * 600], 0.25, 1e-4);
    EXPECT_EQ(out[2 * 700], 0.0f);

    // Changed while loaded, the setting reaches the next play.
    tick.SetLoop(true);
    tick.Play();
    EXPECT_NEAR(Pass(1000)[2 * 22000], 0.25, 1e-4);
    tick.Stop();
    tick.SetLoop(false);
    tick.SetRepeatCount(0);
    tick.Play();
    EXPECT_EQ(Pass(20)[2 * 300], 0.0f);
}

TEST_F(SoundPlay, MissingFileRaisesOnEveryPlay) {
    TSoundListItem& sound = sound3D->SoundList().Add();
    sound.Name = "gone";
    sound.FileName = "Sounds\\nothere.wav";
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            sound.Play();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Error loading sound: Sounds\\nothere.wav");
        }
        EXPECT_FALSE(sound.Loaded());
    }
}

TEST_F(SoundPlay, PlayAppliesTheSoundsSettingsToThePath) {
    TSoundListItem& sound = AddSound("s", Constant(0.25f, 0.1), 150);
    sound.Frequency = -100;
    sound.Play();
    EXPECT_EQ(path.Volume(), 0);
    EXPECT_EQ(path.Frequency(), 0);
    sound.Volume = -5;
    sound.Frequency = 44100;
    sound.SoundPositionX = 3;
    sound.Play();
    EXPECT_EQ(path.Volume(), -10000);
    EXPECT_EQ(path.Frequency(), 44100);
    EXPECT_EQ(path.PositionX(), 3.0f);
    EXPECT_EQ(sound.CurrentPath(), &path);
    EXPECT_EQ(path.CurrentSound, &sound);
}

// An effect is heard on the side of the screen where it happens, never from one speaker alone: the
// screen's 800 pixels span pans -0.6 .. 0.6, places off the screen count as its edges.
TEST_F(SoundPlay, PlayAtPlacesTheSoundByWhereItHappensOnTheScreen) {
    const struct {
        float x;
        double pan;
    } cases[] = {{0, -0.6}, {-50, -0.6}, {200, -0.3}, {400, 0.0}, {800, 0.6}, {1000, 0.6}};
    TSoundListItem& shot = AddSound("shot", Constant(0.25f, 0.1));
    for (const auto& c : cases) {
        shot.PlayAt(c.x);
        const std::vector<float> out = Pass(10);
        EXPECT_NEAR(out[2 * 100], 0.25 * std::sqrt(1.0 - c.pan), 1e-4) << c.x;
        EXPECT_NEAR(out[2 * 100 + 1], 0.25 * std::sqrt(1.0 + c.pan), 1e-4) << c.x;
        shot.Stop();
    }
}

// Placing changes nothing else: the sound's volume goes to the path (ducking what sounds there, as
// any play does), the path remembers the sound, and an earlier instance keeps its own place.
TEST_F(SoundPlay, PlayAtIsAPlayOnThePathLikeAnyOther) {
    TSoundListItem& left = AddSound("left", Constant(0.25f, 1.0));
    TSoundListItem& right = AddSound("right", Constant(0.25f, 1.0), 80);
    left.PlayAt(0);
    right.PlayAt(800);
    EXPECT_EQ(path.Volume(), -2000);
    EXPECT_EQ(path.CurrentSound, &right);
    EXPECT_EQ(right.CurrentPath(), &path);
    EXPECT_TRUE(right.IsPlaying());
    const std::vector<float> out = Pass(10);
    const double sum = 0.1 * 0.25 * (std::sqrt(1.6) + std::sqrt(0.4));
    EXPECT_NEAR(out[2 * 100], sum, 1e-4);
    EXPECT_NEAR(out[2 * 100 + 1], sum, 1e-4);
}

TEST_F(SoundPlay, IndexWithoutAPathPlaysNothing) {
    TSoundListItem& sound = AddSound("s", Constant(0.25f, 0.1));
    sound.AudioPathIndex = 3;
    sound.Play();
    EXPECT_EQ(sound.CurrentPath(), nullptr);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(Peak(Pass(10), 0, 220), 0.0);
}

// Removing either side leaves no reference to it in the other.
TEST_F(SoundPlay, RemovingASoundOrAPathClearsTheReferences) {
    TSoundListItem& first = AddSound("first", Constant(0.25f, 1.0));
    first.Play();
    sound3D->SoundList().Delete(0);
    EXPECT_EQ(path.CurrentSound, nullptr);
    EXPECT_EQ(Peak(Pass(10), 0, 220), 0.0);

    TSoundListItem& second = AddSound("second", Constant(0.25f, 1.0));
    second.Play();
    sound3D->AudioPathList().Delete(0);
    EXPECT_EQ(second.CurrentPath(), nullptr);
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_EQ(Peak(Pass(10), 0, 220), 0.0);
}

TEST_F(Sound3DFixture, PlayOnAPathNotYetCreatedRaises) {
    AddPath();
    TSoundListItem& sound = AddSound("s", Constant(0.25f, 0.1));
    try {
        sound.Play();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Error playing sound");
    }
}

}  // namespace
