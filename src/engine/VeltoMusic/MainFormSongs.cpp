/*
 * Copies a fixed table of five sounds into the music component's song list, each with a name,
 * file, volume, pan 0 and looping off.
 */
#include "engine/VeltoMusic/MainFormSongs.hpp"

#include <cassert>
#include <iterator>

#include "engine/VeltoMusic/TVeltoMusic.hpp"

void FillMainFormSongs(TVeltoMusic& music) {
    assert(music.Songs.empty());
    const TSongListItem songs[] = {
        {"shot", "Sounds\\BIGGUN.wav", 40, 0, false},     {"fshot", "Sounds\\Explosion1.wav", 100, 0, false},
        {"smexp", "Sounds\\us_explosion", 100, 0, false}, {"exp", "Sounds\\explosion.wav", 100, 0, false},
        {"check", "Sounds\\BULLET13.wav", 100, 0, false},
    };
    // assign replaces whatever the list held, in table order.
    music.Songs.assign(std::begin(songs), std::end(songs));
}
