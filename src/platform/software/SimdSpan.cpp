/*
 * Finds the widest SIMD level this processor runs, lists every level up to it, and names levels
 * for reports. The list relies on the enum order Plain < Sse2 < Avx2 < Avx512.
 */
#include "platform/software/SimdSpan.hpp"

// The processor is asked only once, on the first call, through the function-local static. SSE2 is
// the floor on x86-64.
TSimdLevel BestSimdLevel() {
#if defined(__x86_64__)
    // The AVX-512 loops need its byte and word instructions (BW) beside the foundation.
    static const TSimdLevel level = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                                        ? TSimdLevel::Avx512
                                    : __builtin_cpu_supports("avx2") ? TSimdLevel::Avx2
                                                                     : TSimdLevel::Sse2;
    return level;
#else
    return TSimdLevel::Plain;
#endif
}

std::vector<TSimdLevel> SimdLevelsHere() {
    std::vector<TSimdLevel> levels;
    for (TSimdLevel level : {TSimdLevel::Plain, TSimdLevel::Sse2, TSimdLevel::Avx2, TSimdLevel::Avx512}) {
        // A scoped enum compares by its underlying values, so this keeps every level at or below
        // the best.
        if (level <= BestSimdLevel())
            levels.push_back(level);
    }
    return levels;
}

const char* SimdLevelName(TSimdLevel level) {
    switch (level) {
        case TSimdLevel::Plain:
            return "plain";
        case TSimdLevel::Sse2:
            return "SSE2";
        case TSimdLevel::Avx2:
            return "AVX2";
        case TSimdLevel::Avx512:
            return "AVX-512";
    }
    return "?";
}
