// The span loops with AVX2, eight pixels per step. Built on x86-64 with AVX2 code for this file only;
// it runs only where BestSimdLevel found AVX2. Nothing here may be shared with other files (every
// function lies in the anonymous namespace), so no AVX2 code can end up in a plain caller.
#include "platform/software/SimdSpan.hpp"

#include <immintrin.h>

namespace {

struct TAvx2 {
    using Reg = __m256i;
    static constexpr int kPixels = 8;

    static Reg Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(uint32_t* p, Reg v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static Reg Splat(uint32_t c) { return _mm256_set1_epi32(static_cast<int>(c)); }
    static Reg Reverse(Reg v) {
        return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }
    // Widening and packing work within each 128-bit half, so packing undoes widening in place.
    static Reg Low16(Reg v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
    static Reg High16(Reg v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
    static Reg Pack16(Reg lo, Reg hi) { return _mm256_packus_epi16(lo, hi); }
    static Reg Mul16(Reg a, Reg b) { return _mm256_mullo_epi16(a, b); }
    static Reg Add16(Reg a, Reg b) { return _mm256_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm256_sub_epi16(a, b); }
    static Reg MulHigh16(Reg a, Reg b) { return _mm256_mulhi_epu16(a, b); }
    static Reg Shr16(Reg v) { return _mm256_srli_epi16(v, 8); }
    static Reg Set16(short v) { return _mm256_set1_epi16(v); }
    static Reg AddSaturated8(Reg a, Reg b) { return _mm256_adds_epu8(a, b); }
    static bool AlphaAtMost(Reg v, Reg limit) {
        return _mm256_movemask_epi8(_mm256_cmpgt_epi32(_mm256_srli_epi32(v, 24), limit)) == 0;
    }
    static bool Zero(Reg v) { return _mm256_testz_si256(v, v) != 0; }
    static Reg Alpha16(Reg v) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)),
                                      _MM_SHUFFLE(3, 3, 3, 3));
    }
    static Reg ChannelFactors(uint32_t c) {
        const auto a = static_cast<short>(c >> 24), r = static_cast<short>((c >> 16) & 0xFF),
                   g = static_cast<short>((c >> 8) & 0xFF), b = static_cast<short>(c & 0xFF);
        return _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
    }

    // Texels of scattered coordinates, eight at a time. The 32.32 coordinates of pixels 0, 1, 4, 5
    // ride in one register's 64-bit lanes and those of 2, 3, 6, 7 in another, so that taking the high
    // words of both gives the texel coordinates of pixels 0 to 7 in order. The texels come by eight
    // plain loads: the processor's gather instruction took twice as long on the machines measured.
    struct Walker {
        Reg U0145, U2367, V0145, V2367, StepU, StepV, Width;
        explicit Walker(const TSimdSpan& s)
            : U0145(Lanes(s.U, s.DU, 0, 1, 4, 5)),
              U2367(Lanes(s.U, s.DU, 2, 3, 6, 7)),
              V0145(Lanes(s.V, s.DV, 0, 1, 4, 5)),
              V2367(Lanes(s.V, s.DV, 2, 3, 6, 7)),
              StepU(_mm256_set1_epi64x(s.DU * 8)),
              StepV(_mm256_set1_epi64x(s.DV * 8)),
              Width(_mm256_set1_epi32(s.TextureWidth)) {}
        static Reg Lanes(int64_t start, int64_t step, int a, int b, int c, int d) {
            return _mm256_setr_epi64x(start + a * step, start + b * step, start + c * step, start + d * step);
        }
        static Reg HighWords(Reg lanes0145, Reg lanes2367) {
            return _mm256_castps_si256(_mm256_shuffle_ps(
                _mm256_castsi256_ps(lanes0145), _mm256_castsi256_ps(lanes2367), _MM_SHUFFLE(3, 1, 3, 1)));
        }
        Reg Next(const uint32_t* texels) {
            const Reg column = HighWords(U0145, U2367), row = HighWords(V0145, V2367);
            const Reg index = _mm256_add_epi32(_mm256_mullo_epi32(row, Width), column);
            U0145 = _mm256_add_epi64(U0145, StepU);
            U2367 = _mm256_add_epi64(U2367, StepU);
            V0145 = _mm256_add_epi64(V0145, StepV);
            V2367 = _mm256_add_epi64(V2367, StepV);
            alignas(32) int32_t at[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
            __m128i low = _mm_cvtsi32_si128(static_cast<int>(texels[at[0]]));
            low = _mm_insert_epi32(low, static_cast<int>(texels[at[1]]), 1);
            low = _mm_insert_epi32(low, static_cast<int>(texels[at[2]]), 2);
            low = _mm_insert_epi32(low, static_cast<int>(texels[at[3]]), 3);
            __m128i high = _mm_cvtsi32_si128(static_cast<int>(texels[at[4]]));
            high = _mm_insert_epi32(high, static_cast<int>(texels[at[5]]), 1);
            high = _mm_insert_epi32(high, static_cast<int>(texels[at[6]]), 2);
            high = _mm_insert_epi32(high, static_cast<int>(texels[at[7]]), 3);
            return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
        }
    };
};

#include "platform/software/SimdSpanKernel.inl"

}  // namespace

int ShadeSpanAvx2(const TSimdSpan& span) {
    return ShadeSpanAs<TAvx2>(span);
}
