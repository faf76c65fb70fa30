/*
 * Builds the main form's audio lists from fixed tables. FillFormAudio adds one stereo path with 32
 * channels and no pool, then one sound item per row of Sounds and one looping module item per row
 * of Mods, in table order. FillFormSongs fills the song list with five fixed entries. Both assert
 * that their lists are empty first, so a second call trips the assert in debug builds.
 */
#include "game/shell/FormAudioLists.hpp"

#include <cassert>
#include <iterator>

#include "engine/VeltoMusic/TVeltoMusic.hpp"
#include "engine/VeltoSound3D/TModListCollection.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"

namespace {

// One sound effect: the name PlayGameSound finds it by, its file and its volume.
struct TSoundRow {
    const char* Name;
    const char* FileName;
    int Volume;
};

// Every sound plays on path 0 with no loop, no repeats and the native rate.
constexpr TSoundRow Sounds[] = {
    {"check", "Sounds\\BULLET06.wav", 80},
    {"shot", "Sounds\\fly_fire.wav", 100},
    {"bombexp", "Sounds\\explode1.wav", 100},
    {"miniexp", "Sounds\\explosion.wav", 100},
    {"enemyshot", "Sounds\\laser.wav", 100},
    {"stagecompl", "Sounds\\MUS_36.wav", 100},
    {"begin", "Sounds\\intro.wav", 100},
    {"takeit", "Sounds\\CLICK4.wav", 100},
    {"shot2", "Sounds\\fire.wav", 100},
    {"shot3", "Sounds\\laser_s.wav", 100},
    {"enemydeath", "Sounds\\Explosion3.wav", 100},
    {"stationdeath", "Sounds\\us_explosion1.wav", 100},
    {"check2", "Sounds\\BULLET06.wav", 80},
};

struct TModRow {
    const char* Name;
    const char* FileName;
};

// Every module loops, at full level.
constexpr TModRow Mods[] = {
    {"menumusic", "Sounds\\1.xm"},
    {"gamemusic", "Sounds\\2.xm"},
    {"losemusic", "Sounds\\3.xm"},
};

}  // namespace

void FillFormAudio(TVeltoSound3D& sound3D) {
    assert(sound3D.AudioPathList().Count() == 0 && sound3D.SoundList().Count() == 0 &&
           sound3D.ModList().Count() == 0);
    TAudioPathListItem& path = sound3D.AudioPathList().Add();
    path.Name = "path";
    path.AudioPathType = TAudioPathType::aptStereo;
    path.Pool = false;
    path.Channels = 32;

    // Each row becomes its own item even when files repeat, so check and check2 are separate items
    // that both load BULLET06.wav.
    for (const TSoundRow& row : Sounds) {
        TSoundListItem& sound = sound3D.SoundList().Add();
        sound.Name = row.Name;
        sound.FileName = row.FileName;
        sound.Volume = row.Volume;
    }
    for (const TModRow& row : Mods) {
        TModListItem& mod = sound3D.ModList().Add();
        mod.Name = row.Name;
        mod.FileName = row.FileName;
        mod.Loop = true;
    }
}

void FillFormSongs(TVeltoMusic& music) {
    assert(music.Songs.empty());
    const TSongListItem songs[] = {
        {"shot", "Sounds\\BIGGUN.wav", 40, 0, false},     {"fshot", "Sounds\\Explosion1.wav", 100, 0, false},
        {"smexp", "Sounds\\us_explosion", 100, 0, false}, {"exp", "Sounds\\explosion.wav", 100, 0, false},
        {"check", "Sounds\\BULLET13.wav", 100, 0, false},
    };
    // assign fills the song list with copies of the local array's five rows before that array goes
    // out of scope.
    music.Songs.assign(std::begin(songs), std::end(songs));
}
