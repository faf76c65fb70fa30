// The span loops with SSE2, four pixels per step. Built on x86-64 only, where SSE2 is always there.
#include "platform/software/SimdSpan.hpp"

#include <emmintrin.h>

namespace {

struct TSse2 {
    using Reg = __m128i;
    static constexpr int kPixels = 4;

    static Reg Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(uint32_t* p, Reg v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static Reg Splat(uint32_t c) { return _mm_set1_epi32(static_cast<int>(c)); }
    static Reg Reverse(Reg v) { return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)); }
    static Reg Low16(Reg v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
    static Reg High16(Reg v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
    static Reg Pack16(Reg lo, Reg hi) { return _mm_packus_epi16(lo, hi); }
    static Reg Mul16(Reg a, Reg b) { return _mm_mullo_epi16(a, b); }
    static Reg Add16(Reg a, Reg b) { return _mm_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm_sub_epi16(a, b); }
    static Reg MulHigh16(Reg a, Reg b) { return _mm_mulhi_epu16(a, b); }
    static Reg Shr16(Reg v) { return _mm_srli_epi16(v, 8); }
    static Reg Set16(short v) { return _mm_set1_epi16(v); }
    static Reg AddSaturated8(Reg a, Reg b) { return _mm_adds_epu8(a, b); }
    // Whether every pixel's alpha is at most the 32-bit lanes of limit; whether every word is 0.
    static bool AlphaAtMost(Reg v, Reg limit) {
        return _mm_movemask_epi8(_mm_cmpgt_epi32(_mm_srli_epi32(v, 24), limit)) == 0;
    }
    static bool Zero(Reg v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_setzero_si128())) == 0xFFFF; }
    // Each pixel's alpha in all four of its lanes.
    static Reg Alpha16(Reg v) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    // The diffuse channels in the lane order of two widened pixels.
    static Reg ChannelFactors(uint32_t c) {
        const auto a = static_cast<short>(c >> 24), r = static_cast<short>((c >> 16) & 0xFF),
                   g = static_cast<short>((c >> 8) & 0xFF), b = static_cast<short>(c & 0xFF);
        return _mm_set_epi16(a, r, g, b, a, r, g, b);
    }

    // Texels of scattered coordinates, fetched one by one.
    struct Walker {
        int64_t U, V, DU, DV;
        int Width;
        explicit Walker(const TSimdSpan& s) : U(s.U), V(s.V), DU(s.DU), DV(s.DV), Width(s.TextureWidth) {}
        Reg Next(const uint32_t* texels) {
            uint32_t t[4];
            for (uint32_t& texel : t) {
                texel = texels[(V >> 32) * Width + (U >> 32)];
                U += DU;
                V += DV;
            }
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
        }
    };
};

#include "platform/software/SimdSpanKernel.inl"

}  // namespace

int ShadeSpanSse2(const TSimdSpan& span) {
    return ShadeSpanAs<TSse2>(span);
}
