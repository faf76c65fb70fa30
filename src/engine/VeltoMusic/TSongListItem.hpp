#pragma once

#include <cstdint>
#include <string>

// A song of the music component's list: data only. No operation of the component opens a song, so
// a song never has a media stream and its Position and Duration stay 0.
struct TSongListItem {
    std::string Name;
    std::string FileName;
    // Percent, 0 .. 100.
    int32_t Volume = 100;
    // -100 (left) .. 100 (right).
    int32_t Pan = 0;
    bool Loop = false;
    // Seconds into the song's stream, and the stream's length.
    double Position = 0;
    double Duration = 0;
};
