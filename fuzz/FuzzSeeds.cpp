// Linked into every fuzz target: with ZARNIX_FUZZ_WRITE_SEEDS=<folder> in the environment, the target
// writes its FuzzSeeds() there as seed-00, seed-01, ... and exits instead of fuzzing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzTarget.hpp"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* folder = std::getenv("ZARNIX_FUZZ_WRITE_SEEDS");
    if (!folder)
        return 0;
    const std::vector<std::vector<uint8_t>> seeds = FuzzSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/seed-%02zu", i);
        std::ofstream file(std::string(folder) + name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(seeds[i].data()),
                   static_cast<std::streamsize>(seeds[i].size()));
        if (!file) {
            std::fprintf(stderr, "cannot write the seeds into %s\n", folder);
            std::exit(1);
        }
    }
    std::exit(0);
}
