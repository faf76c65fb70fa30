#pragma once

#include <cstdint>
#include <vector>

// The span loops of the software rasteriser for several pixels per step: SSE2 (every x86-64
// processor), AVX2 and AVX-512 (each chosen at run time where the processor has it). They compute
// exactly what the plain loops of TSoftwareRasterizer compute (PixelMath.hpp), for the common spans:
// one diffuse colour, nearest texels that all lie inside the texture (or no texture), and the blends
// below.

enum class TSimdLevel { Plain, Sse2, Avx2, Avx512 };

// The best level this processor runs; Plain where none is built (another architecture).
TSimdLevel BestSimdLevel();

// Every level this processor runs, Plain first, for tests and benchmarks to compare.
std::vector<TSimdLevel> SimdLevelsHere();

// "plain", "SSE2", "AVX2" or "AVX-512", for reports.
const char* SimdLevelName(TSimdLevel level);

enum class TSimdBlend {
    Replace,   // one, zero
    Alpha,     // source alpha, inverse source alpha
    Add,       // one, one
    AlphaAdd,  // source alpha, one
};

// How a span reads its texels.
enum class TTexelWalk {
    Solid,      // no texture: the diffuse colour is the source
    Forward,    // texel First, First + 1, ... (an unscaled, unturned tile)
    Backward,   // texel First, First - 1, ... (the same, mirrored)
    Scattered,  // texel of the 32.32 coordinates U + i DU, V + i DV (turned or scaled tiles)
};

struct TSimdSpan {
    uint32_t* Out = nullptr;
    int Count = 0;
    const uint32_t* Texels = nullptr;  // row-major 0xAARRGGBB, TextureWidth texels per row
    int TextureWidth = 0;              // of the words kept (a texture's content)
    TTexelWalk Walk = TTexelWalk::Solid;
    int64_t First = 0;
    // Every coordinate of the span lies inside the texels kept (0 .. size x 2^32 - 1), so its texel
    // is its high word.
    int64_t U = 0, V = 0, DU = 0, DV = 0;
    uint32_t Color = 0xFFFFFFFFu;  // the diffuse colour, 0xAARRGGBB
    bool Modulate = false;         // texel x Color (false: Color is white)
    TSimdBlend Blend = TSimdBlend::Alpha;
};

// Each shades a span of at least 4 (SSE2) or 8 (AVX2, AVX-512) pixels, in steps of that many, and returns how
// many it shaded: all of them, or none of a shorter span, which the caller shades one by one. Only call
// a level BestSimdLevel allows.
int ShadeSpanSse2(const TSimdSpan& span);
int ShadeSpanAvx2(const TSimdSpan& span);
int ShadeSpanAvx512(const TSimdSpan& span);
