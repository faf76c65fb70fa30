#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The contract of a fuzz target (one per file in this folder, each its own executable built by
// zarnix_add_fuzz_target in fuzz/CMakeLists.txt):
//
// - LLVMFuzzerTestOneInput(data, size) feeds one input to the code under test and returns 0. It must
//   not leak, keep state that makes the next input behave differently, print per input, or touch
//   files outside a folder of its own. A crash, a sanitizer report, an allocation above the target's
//   MALLOC_LIMIT_MB or a run above its TIMEOUT is a fault the fuzzer reports with the input.
// - FuzzSeeds() returns a few small valid inputs (made by our own writers or by hand) that the run
//   starts from; scripts/fuzz.sh has them written with ZARNIX_FUZZ_WRITE_SEEDS=<folder>.
//
// A new target: a file Fuzz<What>.cpp defining both functions, and one zarnix_add_fuzz_target call.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

std::vector<std::vector<uint8_t>> FuzzSeeds();
