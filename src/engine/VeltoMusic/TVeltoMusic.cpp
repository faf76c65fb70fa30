/*
 * Rewinds every looping song whose position has reached its duration back to 0.
 */
#include "engine/VeltoMusic/TVeltoMusic.hpp"

void TVeltoMusic::Update() {
    for (TSongListItem& song : Songs) {
        if (song.Loop && song.Position >= song.Duration)
            song.Position = 0;
    }
}
