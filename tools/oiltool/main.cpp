// oiltool: inspect, unpack and build the image list's data files.
//   oiltool list FILE
//   oiltool extract FILE DIR
//   oiltool pack DIR FILE

#include <iostream>
#include <string>

#include "OilToolCommands.hpp"

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    std::string error;
    bool ok = false;
    if (command == "list" && argc == 3) {
        ok = ListOilFile(argv[2], std::cout, error);
    } else if (command == "extract" && argc == 4) {
        ok = ExtractOilFile(argv[2], argv[3], error);
    } else if (command == "pack" && argc == 4) {
        ok = PackOilFile(argv[2], argv[3], error);
    } else {
        std::cerr << "usage: oiltool list FILE | extract FILE DIR | pack DIR FILE\n";
        return 2;
    }
    if (!ok) {
        std::cerr << "oiltool: " << error << '\n';
        return 1;
    }
    return 0;
}
