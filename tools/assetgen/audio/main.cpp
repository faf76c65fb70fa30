// assetgen-audio OUTDIR: writes the game's sound effects and music into OUTDIR/Sounds.

#include <iostream>
#include <string>

#include "AudioAssets.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: assetgen-audio OUTDIR\n";
        return 2;
    }
    std::string error;
    if (!WriteAudioAssets(argv[1], error)) {
        std::cerr << "assetgen-audio: " << error << '\n';
        return 1;
    }
    return 0;
}
