// The span loops with AVX-512 (F and BW), sixteen pixels per step. Built on x86-64 with AVX-512 code
// for this file only; it runs only where BestSimdLevel found AVX-512. As with the AVX2 file, nothing
// here may be shared with other files.
#include <immintrin.h>

#include "platform/software/SimdSpan.hpp"

namespace {

struct TAvx512 {
    using Reg = __m512i;
    static constexpr int kPixels = 16;

    static Reg Load(const uint32_t* p) { return _mm512_loadu_si512(p); }
    static void Store(uint32_t* p, Reg v) { _mm512_storeu_si512(p, v); }
    static Reg Splat(uint32_t c) { return _mm512_set1_epi32(static_cast<int>(c)); }
    static Reg Reverse(Reg v) {
        return _mm512_permutexvar_epi32(
            _mm512_setr_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0), v);
    }
    // Widening and packing work within each 128-bit quarter, so packing undoes widening in place.
    static Reg Low16(Reg v) { return _mm512_unpacklo_epi8(v, _mm512_setzero_si512()); }
    static Reg High16(Reg v) { return _mm512_unpackhi_epi8(v, _mm512_setzero_si512()); }
    static Reg Pack16(Reg lo, Reg hi) { return _mm512_packus_epi16(lo, hi); }
    static Reg Mul16(Reg a, Reg b) { return _mm512_mullo_epi16(a, b); }
    static Reg Add16(Reg a, Reg b) { return _mm512_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm512_sub_epi16(a, b); }
    static Reg MulHigh16(Reg a, Reg b) { return _mm512_mulhi_epu16(a, b); }
    static Reg Shr16(Reg v) { return _mm512_srli_epi16(v, 8); }
    static Reg Set16(short v) { return _mm512_set1_epi16(v); }
    static Reg AddSaturated8(Reg a, Reg b) { return _mm512_adds_epu8(a, b); }
    static bool AlphaAtMost(Reg v, Reg limit) {
        return _mm512_cmpgt_epi32_mask(_mm512_srli_epi32(v, 24), limit) == 0;
    }
    static bool Zero(Reg v) { return _mm512_test_epi32_mask(v, v) == 0; }
    static Reg Alpha16(Reg v) {
        return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)),
                                      _MM_SHUFFLE(3, 3, 3, 3));
    }
    // B, G, R, A from the lowest lane up, in every 64 bits.
    static Reg ChannelFactors(uint32_t c) {
        const uint64_t a = c >> 24, r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return _mm512_set1_epi64(static_cast<long long>(b | g << 16 | r << 32 | a << 48));
    }

    // Texels of scattered coordinates, sixteen at a time. The 32.32 coordinates of pixels 0 to 7 ride
    // in one register's 64-bit lanes and those of 8 to 15 in another; one permutation takes the high
    // words of both in pixel order. The texels come by plain loads, as in the AVX2 loops.
    struct Walker {
        Reg U0, U1, V0, V1, StepU, StepV, Width;
        explicit Walker(const TSimdSpan& s)
            : U0(Lanes(s.U, s.DU, 0)),
              U1(Lanes(s.U, s.DU, 8)),
              V0(Lanes(s.V, s.DV, 0)),
              V1(Lanes(s.V, s.DV, 8)),
              StepU(_mm512_set1_epi64(s.DU * 16)),
              StepV(_mm512_set1_epi64(s.DV * 16)),
              Width(_mm512_set1_epi32(s.TextureWidth)) {}
        static Reg Lanes(int64_t start, int64_t step, int first) {
            return _mm512_setr_epi64(start + first * step, start + (first + 1) * step,
                                     start + (first + 2) * step, start + (first + 3) * step,
                                     start + (first + 4) * step, start + (first + 5) * step,
                                     start + (first + 6) * step, start + (first + 7) * step);
        }
        static Reg HighWords(Reg first, Reg second) {
            const Reg odd = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
            return _mm512_permutex2var_epi32(first, odd, second);
        }
        static __m128i Four(const uint32_t* texels, const int32_t* at) {
            __m128i four = _mm_cvtsi32_si128(static_cast<int>(texels[at[0]]));
            four = _mm_insert_epi32(four, static_cast<int>(texels[at[1]]), 1);
            four = _mm_insert_epi32(four, static_cast<int>(texels[at[2]]), 2);
            return _mm_insert_epi32(four, static_cast<int>(texels[at[3]]), 3);
        }
        Reg Next(const uint32_t* texels) {
            const Reg index =
                _mm512_add_epi32(_mm512_mullo_epi32(HighWords(V0, V1), Width), HighWords(U0, U1));
            U0 = _mm512_add_epi64(U0, StepU);
            U1 = _mm512_add_epi64(U1, StepU);
            V0 = _mm512_add_epi64(V0, StepV);
            V1 = _mm512_add_epi64(V1, StepV);
            alignas(64) int32_t at[16];
            _mm512_store_si512(at, index);
            const __m256i low =
                _mm256_inserti128_si256(_mm256_castsi128_si256(Four(texels, at)), Four(texels, at + 4), 1);
            const __m256i high = _mm256_inserti128_si256(_mm256_castsi128_si256(Four(texels, at + 8)),
                                                         Four(texels, at + 12), 1);
            return _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1);
        }
    };
};

#include "platform/software/SimdSpanKernel.inl"

}  // namespace

int ShadeSpanAvx512(const TSimdSpan& span) {
    // Spans of 8 to 15 pixels still go eight at a time.
    if (span.Count < TAvx512::kPixels)
        return ShadeSpanAvx2(span);
    return ShadeSpanAs<TAvx512>(span);
}
