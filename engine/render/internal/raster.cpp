#include "engine/render/internal/raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PG_RASTER_AVX2 1
#endif

namespace eng::raster {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the vector blends widen bytes into little-endian 16-bit lanes");

// Keeps fixed-point products of coordinates inside 64 bits.
constexpr double kCoordLimit = 1 << 20;
// The hot loops are built twice, for AVX2 and for the baseline, and the
// loader picks one for the machine. Clang cannot clone templates, so its
// builds (the fuzzers) keep the baseline; so does a thread-sanitizer build,
// whose clone resolvers would run before the sanitizer's runtime is up.
#if defined(__clang__) || defined(__SANITIZE_THREAD__)
#define PG_RASTER_CLONES
#else
#define PG_RASTER_CLONES __attribute__((target_clones("avx2", "default")))
#endif

// Spans are blended through a stack buffer of this many pixels.
constexpr int kChunk = 256;

// GCC/Clang vector extensions (SSE2 on x86): four pixels per step.
using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using I32x4 = std::int32_t __attribute__((vector_size(16)));
using U8x4 = std::uint8_t __attribute__((vector_size(4)));

// round(x / 255) for x in [0, 255 * 255].
inline unsigned Div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

#ifdef __SSE2__
// The generic forms below compile to longer sequences; these are one or two
// instructions each.
[[gnu::always_inline]] inline U16x8 Div255x8(U16x8 x) {  // round(x / 255), x <= 255 * 255
    return reinterpret_cast<U16x8>(
        _mm_mulhi_epu16(reinterpret_cast<__m128i>(x + 128), _mm_set1_epi16(257)));
}
[[gnu::always_inline]] inline U16x8 WidenLo(U8x16 v) {
    return reinterpret_cast<U16x8>(
        _mm_unpacklo_epi8(reinterpret_cast<__m128i>(v), _mm_setzero_si128()));
}
[[gnu::always_inline]] inline U16x8 WidenHi(U8x16 v) {
    return reinterpret_cast<U16x8>(
        _mm_unpackhi_epi8(reinterpret_cast<__m128i>(v), _mm_setzero_si128()));
}
// Lanes hold values up to 255, so saturation never changes them.
[[gnu::always_inline]] inline U8x16 Narrow(U16x8 lo, U16x8 hi) {
    return reinterpret_cast<U8x16>(
        _mm_packus_epi16(reinterpret_cast<__m128i>(lo), reinterpret_cast<__m128i>(hi)));
}
#else
[[gnu::always_inline]] inline U16x8 Div255x8(U16x8 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
[[gnu::always_inline]] inline U16x8 WidenLo(U8x16 v) {
    const U8x16 z = {};
    return reinterpret_cast<U16x8>(
        __builtin_shufflevector(v, z, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
[[gnu::always_inline]] inline U16x8 WidenHi(U8x16 v) {
    const U8x16 z = {};
    return reinterpret_cast<U16x8>(__builtin_shufflevector(v, z, 8, 24, 9, 25, 10, 26, 11, 27, 12,
                                                           28, 13, 29, 14, 30, 15, 31));
}
[[gnu::always_inline]] inline U8x16 Narrow(U16x8 lo, U16x8 hi) {
    return __builtin_shufflevector(reinterpret_cast<U8x16>(lo), reinterpret_cast<U8x16>(hi), 0, 2,
                                   4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}
#endif

[[gnu::always_inline]] inline U16x8 AlphaOf(U16x8 v) {
    return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
}

enum class AlphaClass { Clear, Opaque, Mixed };

// The alphas of four pixels: all 0, all 255, or anything else.
[[gnu::always_inline]] inline AlphaClass ClassifyAlpha(U8x16 px) {
#ifdef __SSE2__
    const __m128i v = reinterpret_cast<__m128i>(px);
    constexpr int kAlphaBits = 0x8888;  // bytes 3, 7, 11 and 15
    const int zero = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) & kAlphaBits;
    if (zero == kAlphaBits) return AlphaClass::Clear;
    const int full = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(-1))) & kAlphaBits;
    return full == kAlphaBits ? AlphaClass::Opaque : AlphaClass::Mixed;
#else
    std::uint32_t w[4];
    std::memcpy(w, &px, 16);
    if (((w[0] | w[1] | w[2] | w[3]) >> 24) == 0) return AlphaClass::Clear;
    return ((w[0] & w[1] & w[2] & w[3]) >> 24) == 255 ? AlphaClass::Opaque : AlphaClass::Mixed;
#endif
}

enum class Source {
    Premultiplied,        // sprite and text texels
    PremultipliedTinted,  // the same scaled by a premultiplied tint
    Straight,             // interpolated triangle colours
};

// Source-over onto `dst` of `n` source pixels: d = s + d * (1 - alpha(s)),
// with s premultiplied first. Exact rounding, so over an opaque pixel the
// result stays opaque.
#ifdef PG_RASTER_AVX2
// Eight pixels a step in 256-bit registers for the spans that dominate a
// frame (sprites, text, translucent panels); the same sums as the four-pixel
// forms, so the bytes are identical. Rows shorter than a step, and the last
// few pixels, go through those forms.
bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i AlphaOf16(__m256i v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xff), 0xff);
}

// Lanes below `n` (0..8) set: the pixels a partial group may touch.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i FirstLanes(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

template <Source Mode>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Blend8(__m256i s8, __m256i d8, __m256i tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c255 = _mm256_set1_epi16(255);
    __m256i lo = _mm256_unpacklo_epi8(s8, zero), hi = _mm256_unpackhi_epi8(s8, zero);
    if constexpr (Mode == Source::PremultipliedTinted) {
        lo = Div255x16(_mm256_mullo_epi16(lo, tint));
        hi = Div255x16(_mm256_mullo_epi16(hi, tint));
    }
    if constexpr (Mode == Source::Straight) {
        // Colour times alpha, alpha itself times 255/255.
        const __m256i keepAlpha = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
        lo = Div255x16(_mm256_mullo_epi16(lo, _mm256_blendv_epi8(AlphaOf16(lo), c255, keepAlpha)));
        hi = Div255x16(_mm256_mullo_epi16(hi, _mm256_blendv_epi8(AlphaOf16(hi), c255, keepAlpha)));
    }
    lo = _mm256_add_epi16(lo, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d8, zero),
                                                           _mm256_sub_epi16(c255, AlphaOf16(lo)))));
    hi = _mm256_add_epi16(hi, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d8, zero),
                                                           _mm256_sub_epi16(c255, AlphaOf16(hi)))));
    return _mm256_packus_epi16(lo, hi);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Tint8(U16x8 tint4) {
    const __m128i t4 = reinterpret_cast<__m128i>(tint4);
    return _mm256_set_m128i(t4, t4);
}

// Eight source pixels `s8` over the eight at `dst`.
template <Source Mode>
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendGroup8(std::uint8_t* dst, __m256i s8, __m256i tint,
                                                                    bool tintOpaque) {
    const __m256i zero = _mm256_setzero_si256();
    constexpr int kAlphaBits = static_cast<int>(0x88888888u);
    auto* dp = reinterpret_cast<__m256i*>(dst);
    const int zeroMask = _mm256_movemask_epi8(_mm256_cmpeq_epi8(s8, zero)) & kAlphaBits;
    if (zeroMask == kAlphaBits) return;  // all transparent (a tint cannot raise alpha)
    const bool allOpaque =
        (_mm256_movemask_epi8(_mm256_cmpeq_epi8(s8, _mm256_set1_epi8(-1))) & kAlphaBits) == kAlphaBits;
    if (Mode != Source::PremultipliedTinted && allOpaque) {
        _mm256_storeu_si256(dp, s8);
        return;
    }
    if (Mode == Source::PremultipliedTinted && allOpaque && tintOpaque) {
        // Covers the destination: no need to read it (it drops out of the sum).
        _mm256_storeu_si256(dp, Blend8<Mode>(s8, zero, tint));
        return;
    }
    _mm256_storeu_si256(dp, Blend8<Mode>(s8, _mm256_loadu_si256(dp), tint));
}

// The first lanes of `s8` (those set in `mask`, the rest zero) over `dst`;
// lanes past the mask are neither read nor written.
template <Source Mode>
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendTail8(std::uint8_t* dst, __m256i s8, __m256i mask,
                                                                   __m256i tint) {
    auto* dp = reinterpret_cast<int*>(dst);
    _mm256_maskstore_epi32(dp, mask, Blend8<Mode>(s8, _mm256_maskload_epi32(dp, mask), tint));
}

template <Source Mode>
[[gnu::target("avx2")]] void BlendRow8(std::uint8_t* dst, const std::uint8_t* src, int n, U16x8 tint4) {
    const __m256i tint = Tint8(tint4);
    const bool tintOpaque = tint4[3] == 255;
    int i = 0;
    for (; i + 8 <= n; i += 8)
        BlendGroup8<Mode>(dst + i * 4, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i * 4)), tint,
                          tintOpaque);
    if (i < n) {
        // Lanes past the end read as transparent and are not written.
        const __m256i mask = FirstLanes(n - i);
        BlendTail8<Mode>(dst + i * 4, _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i * 4), mask),
                         mask, tint);
    }
}

// round(d * w / 255) of each byte of `d8`, where `wPair` holds w | 64 << 8 in
// each 16-bit lane (w < 128): byte pairs (d, 2) times (w, 64) give
// d * w + 128, the product and the rounding term in one step.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i ScaleBytes(__m256i d8, __m256i wPair) {
    const __m256i twos = _mm256_set1_epi8(2), k257 = _mm256_set1_epi16(257);
    const __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(d8, twos), wPair);
    const __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(d8, twos), wPair);
    return _mm256_packus_epi16(_mm256_mulhi_epu16(lo, k257), _mm256_mulhi_epu16(hi, k257));
}

// src + round(d * inv / 255). With w the inverse alpha that is ScaleBytes
// directly; with w the alpha (the inverse too large for a signed byte) it is
// d - ScaleBytes, exact as d * alpha / 255 never ends in one half (255 is
// odd). `src8` is the premultiplied colour as bytes: each channel is at most
// the alpha, so the sum never passes 255 and bytes add without a carry.
template <bool ByAlpha>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i FillBlend8(__m256i d8, __m256i src8, __m256i wPair) {
    const __m256i t = ScaleBytes(d8, wPair);
    if constexpr (ByAlpha) return _mm256_add_epi8(src8, _mm256_sub_epi8(d8, t));
    else return _mm256_add_epi8(src8, t);
}

template <bool ByAlpha>
[[gnu::target("avx2"), gnu::always_inline]] inline void FillSpan8With(std::uint8_t* p, int n, __m256i src8, __m256i wPair) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        auto* dp = reinterpret_cast<__m256i*>(p + i * 4);
        __m256i a = _mm256_loadu_si256(dp), b = _mm256_loadu_si256(dp + 1);
        // Kept in registers: the compiler otherwise loads each twice, once per unpack.
        asm("" : "+x"(a), "+x"(b));
        _mm256_storeu_si256(dp, FillBlend8<ByAlpha>(a, src8, wPair));
        _mm256_storeu_si256(dp + 1, FillBlend8<ByAlpha>(b, src8, wPair));
    }
    if (i + 8 <= n) {
        auto* dp = reinterpret_cast<__m256i*>(p + i * 4);
        _mm256_storeu_si256(dp, FillBlend8<ByAlpha>(_mm256_loadu_si256(dp), src8, wPair));
        i += 8;
    }
    if (i < n) {
        const __m256i mask = FirstLanes(n - i);
        auto* dp = reinterpret_cast<int*>(p + i * 4);
        _mm256_maskstore_epi32(dp, mask, FillBlend8<ByAlpha>(_mm256_maskload_epi32(dp, mask), src8, wPair));
    }
}

// A straight colour's premultiplied form `src` and inverse alpha `inv`
// (four 16-bit lanes a pixel) over `n` pixels.
[[gnu::target("avx2")]] void FillSpan8(std::uint8_t* p, int n, U16x8 src4, U16x8 inv4) {
    const __m256i src8 = _mm256_set1_epi32(static_cast<int>(src4[0] | src4[1] << 8 | src4[2] << 16 |
                                                            static_cast<unsigned>(src4[3]) << 24));
    const unsigned ia = inv4[0];
    if (ia < 128) FillSpan8With<false>(p, n, src8, _mm256_set1_epi16(static_cast<short>(ia | 64 << 8)));
    else FillSpan8With<true>(p, n, src8, _mm256_set1_epi16(static_cast<short>((255 - ia) | 64 << 8)));
}

#endif

template <Source Mode>
PG_RASTER_CLONES void BlendRow(std::uint8_t* dst, const std::uint8_t* src, int n, U16x8 tint) {
#ifdef PG_RASTER_AVX2
    if (n >= 8 && HasAvx2()) {
        BlendRow8<Mode>(dst, src, n, tint);
        return;
    }
#endif
    const bool tintOpaque = tint[3] == 255;
    const auto four = [&](std::uint8_t* dp, const std::uint8_t* sp) {
        U8x16 s8;
        std::memcpy(&s8, sp, 16);
        const AlphaClass alpha = ClassifyAlpha(s8);
        if (alpha == AlphaClass::Clear) return;  // all four transparent (a tint cannot raise alpha)
        const bool allOpaque = alpha == AlphaClass::Opaque;
        if (Mode != Source::PremultipliedTinted && allOpaque) {
            std::memcpy(dp, sp, 16);
            return;
        }
        U16x8 lo = WidenLo(s8), hi = WidenHi(s8);
        if constexpr (Mode == Source::PremultipliedTinted) {
            lo = Div255x8(lo * tint);
            hi = Div255x8(hi * tint);
            if (allOpaque && tintOpaque) {  // covers the destination: no need to read it
                s8 = Narrow(lo, hi);
                std::memcpy(dp, &s8, 16);
                return;
            }
        }
        if constexpr (Mode == Source::Straight) {
            // Colour times alpha, alpha itself times 255/255.
            const U16x8 keepAlpha = {0, 0, 0, 0xffff, 0, 0, 0, 0xffff};
            lo = Div255x8(lo * ((AlphaOf(lo) & ~keepAlpha) | (keepAlpha & 255)));
            hi = Div255x8(hi * ((AlphaOf(hi) & ~keepAlpha) | (keepAlpha & 255)));
        }
        U8x16 d8;
        std::memcpy(&d8, dp, 16);
        lo += Div255x8(WidenLo(d8) * (255 - AlphaOf(lo)));
        hi += Div255x8(WidenHi(d8) * (255 - AlphaOf(hi)));
        d8 = Narrow(lo, hi);
        std::memcpy(dp, &d8, 16);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) four(dst + i * 4, src + i * 4);
    // The last one to three pixels as a group padded with transparent ones.
    // The copies have constant sizes, so they stay inline moves (a copy of
    // a variable size became a library call per row).
    const int rest = n - i;
    if (rest == 0) return;
    std::uint8_t s16[16] = {}, d16[16] = {};
    const auto copy = [rest](std::uint8_t* to, const std::uint8_t* from) {
        if (rest == 1) std::memcpy(to, from, 4);
        else if (rest == 2) std::memcpy(to, from, 8);
        else std::memcpy(to, from, 12);
    };
    copy(s16, src + i * 4);
    copy(d16, dst + i * 4);
    four(d16, s16);
    copy(dst + i * 4, d16);
}

// floor(a / 16): the whole pixel of a 28.4 coordinate.
constexpr std::int64_t Floor16(std::int64_t a) { return a >> 4; }

// Smallest x with k + s * x >= 0 (s > 0, `inverse` = 1 / s). A 64-bit
// division per edge and row dominated small triangles; a double estimate
// corrected exactly is cheaper. |k| < 2^52, so the estimate is off by at
// most a few steps.
inline std::int64_t FirstInside(std::int64_t k, std::int64_t s, double inverse) {
    const double estimate = static_cast<double>(-k) * inverse;
    auto x = static_cast<std::int64_t>(estimate);
    x += static_cast<double>(x) < estimate;  // rounded up, most often right
    while (k + s * x < 0) ++x;
    while (k + s * (x - 1) >= 0) --x;
    return x;
}

// Round half away from zero without a libm call; |v| stays far below 2^62.
inline std::int64_t Round64(double v) {
    return static_cast<std::int64_t>(v >= 0 ? v + 0.5 : v - 0.5);
}

inline std::uint8_t* PixelAt(const Target& t, int x, int y) {
    return t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch + static_cast<std::ptrdiff_t>(x) * 4;
}

// A translucent colour's premultiplied form and inverse alpha, the same for
// every pixel of a span.
struct SpanBlend {
    U16x8 src, inv;
};

SpanBlend BlendOf(Rgba c) {
    const auto ia = static_cast<std::uint16_t>(255 - c.a);
    const auto pr = static_cast<std::uint16_t>(Div255(c.r * c.a)), pg = static_cast<std::uint16_t>(Div255(c.g * c.a)),
               pb = static_cast<std::uint16_t>(Div255(c.b * c.a)), pa = static_cast<std::uint16_t>(c.a);
    SpanBlend b;
    b.src = U16x8{pr, pg, pb, pa, pr, pg, pb, pa};
    b.inv = U16x8{ia, ia, ia, ia, ia, ia, ia, ia};
    return b;
}

// One multiply-add per channel: d = src + d * inv.
PG_RASTER_CLONES void BlendSpan(std::uint8_t* p, int n, const SpanBlend& b) {
#ifdef PG_RASTER_AVX2
    if (n >= 8 && HasAvx2()) {
        FillSpan8(p, n, b.src, b.inv);
        return;
    }
#endif
    const U16x8 src = b.src, inv = b.inv;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        U8x16 d8;
        std::memcpy(&d8, p + i * 4, 16);
        const U16x8 lo = src + Div255x8(WidenLo(d8) * inv);
        const U16x8 hi = src + Div255x8(WidenHi(d8) * inv);
        d8 = Narrow(lo, hi);
        std::memcpy(p + i * 4, &d8, 16);
    }
    const unsigned ia = inv[0];
    for (; i < n; ++i) {
        std::uint8_t* d = p + i * 4;
        for (int ch = 0; ch < 4; ++ch) d[ch] = static_cast<std::uint8_t>(src[ch] + Div255(d[ch] * ia));
    }
}

// A span of one straight colour: opaque ones are a plain copy, translucent
// ones a BlendSpan.
PG_RASTER_CLONES void FillSpan(std::uint8_t* p, int n, Rgba c) {
    if (c.a == 0 || n <= 0) return;
    if (c.a == 255) {
        std::uint32_t px;
        const std::uint8_t bytes[4] = {c.r, c.g, c.b, 255};
        std::memcpy(&px, bytes, 4);
        std::uint32_t quad[4] = {px, px, px, px};
        int i = 0;
        for (; i + 4 <= n; i += 4) std::memcpy(p + i * 4, quad, 16);
        for (; i < n; ++i) std::memcpy(p + i * 4, &px, 4);
        return;
    }
    BlendSpan(p, n, BlendOf(c));
}

// Depth test of n pixels from `zRow` on, the first at depth z and each next
// `step` further: marks in `passes` those that pass, writes their depth when
// `write`, returns how many passed. Branch-free, so it runs in vectors.
PG_RASTER_CLONES int DepthTestSpan(float* zRow, int n, double z, double step, bool write, std::uint8_t* passes) {
    int passed = 0;
    if (write) {
        for (int i = 0; i < n; ++i) {
            const auto zf = static_cast<float>(z + i * step);
            const bool pass = zf <= zRow[i] + DepthBuffer::kTieMargin;
            zRow[i] = pass ? zf : zRow[i];
            passes[i] = pass;
            passed += pass;
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const bool pass = static_cast<float>(z + i * step) <= zRow[i] + DepthBuffer::kTieMargin;
            passes[i] = pass;
            passed += pass;
        }
    }
    return passed;
}

// An opaque span through the depth buffer in one pass: each pixel that passes
// takes its depth and its colour, one colour for all (`colours` null) or one
// each. A pixel that fails keeps both. Inlined, as most rows of a face are
// short and a call per row costs as much as its pixels.
[[gnu::always_inline]] inline void DepthWriteSpan(float* __restrict zRow, std::uint8_t* __restrict dst, int n,
                                                  double z, double step,
                                                  std::uint32_t colour, const std::uint8_t* colours) {
    auto* out = reinterpret_cast<std::uint32_t*>(dst);
    if (!colours) {
        for (int i = 0; i < n; ++i) {
            const auto zf = static_cast<float>(z + i * step);
            const bool pass = zf <= zRow[i] + DepthBuffer::kTieMargin;
            zRow[i] = pass ? zf : zRow[i];
            std::uint32_t old;
            std::memcpy(&old, out + i, 4);
            const std::uint32_t px = pass ? colour : old;
            std::memcpy(out + i, &px, 4);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const auto zf = static_cast<float>(z + i * step);
        const bool pass = zf <= zRow[i] + DepthBuffer::kTieMargin;
        zRow[i] = pass ? zf : zRow[i];
        std::uint32_t old, c;
        std::memcpy(&old, out + i, 4);
        std::memcpy(&c, colours + i * 4, 4);
        const std::uint32_t px = pass ? c : old;
        std::memcpy(out + i, &px, 4);
    }
}

// Per-row span ends of one triangle edge, stepped exactly in integers: the
// smallest x with k + s * x >= 0 (s > 0) as k grows by `rowStep` each row.
struct EdgeWalk {
    std::int64_t x = 0;     // the current row's answer
    std::int64_t rest = 0;  // k + s * x, in [0, s)
    std::int64_t s = 1, q = 0, r = 0;  // rowStep = q * s + r, 0 <= r < s

    void Start(std::int64_t k, std::int64_t slope, double inverse, std::int64_t rowStep) {
        s = slope;
        x = FirstInside(k, s, inverse);
        rest = k + s * x;
        // floor(rowStep / s) from the same kind of estimate, made exact.
        const double estimate = static_cast<double>(rowStep) * inverse;
        q = static_cast<std::int64_t>(estimate);
        q -= static_cast<double>(q) > estimate;
        r = rowStep - q * s;
        while (r < 0) --q, r += s;
        while (r >= s) ++q, r -= s;
    }
    void NextRow() {
        x -= q;
        rest += r;
        if (rest >= s) {
            rest -= s;
            --x;
        }
    }
};

// Narrows [lo, hi] to the current row's span and steps every edge to the
// next row; K is kept for flat edges (S == 0), which bound no side.
[[gnu::always_inline]] inline void NextSpan(EdgeWalk walk[3], const std::int64_t S[3], std::int64_t K[3],
                                            const std::int64_t bias[3], const std::int64_t dK[3], std::int64_t& lo,
                                            std::int64_t& hi) {
    for (int i = 0; i < 3; ++i) {
        if (S[i] > 0) {
            lo = std::max(lo, walk[i].x);
            walk[i].NextRow();
        } else if (S[i] < 0) {
            hi = std::min(hi, -walk[i].x);
            walk[i].NextRow();
        } else if (K[i] + bias[i] < 0) {
            lo = hi + 1;
        }
        K[i] += dK[i];
    }
}

// The rows of an opaque one-colour face through the depth buffer, the common
// case of lit meshes, in a loop of their own: with little to keep in
// registers, a short row costs a few dozen instructions.
// The depth and colour of a face's pixels: depth is worked out from the
// centre of pixel (xLo, y0).
// A face's corners snapped to 28.4 fixed point, wound so its area is
// positive, the rows and columns whose pixel centres it may cover inside the
// clip, and its edges: edge i runs from corner i to corner i+1, and along a
// row E(x) = K + S * x, with K at row y0 growing by 16 * dX a row. Every
// path that fills a face starts here, so all cover the same pixels.
struct FaceSetup {
    std::int64_t X[3], Y[3];
    std::int64_t area = 0;
    bool swapped = false;  // corners 1 and 2 exchanged for the winding
    int y0 = 0, xLo = 0, xHi = 0, yStart = 0, yEnd = -1;
    std::int64_t dX[3], dY[3], bias[3], S[3], K[3];
    double invS[3];
};

// Snaps and winds the corners; false for a face with a corner not finite or
// no area.
[[gnu::always_inline]] inline bool SnapCorners(const Triangle& tri, FaceSetup& f) {
    for (int i = 0; i < 3; ++i) {
        const PointF p = tri.v[i].pos;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        f.X[i] = Round64(std::clamp<double>(p.x, -kCoordLimit, kCoordLimit) * 16.0);
        f.Y[i] = Round64(std::clamp<double>(p.y, -kCoordLimit, kCoordLimit) * 16.0);
    }
    f.area = (f.X[1] - f.X[0]) * (f.Y[2] - f.Y[0]) - (f.Y[1] - f.Y[0]) * (f.X[2] - f.X[0]);
    if (f.area == 0) return false;
    f.swapped = f.area < 0;
    if (f.swapped) {
        std::swap(f.X[1], f.X[2]);
        std::swap(f.Y[1], f.Y[2]);
        f.area = -f.area;
    }
    return true;
}

// The rows and columns to walk; false when the face covers no pixel centre
// inside the clip.
[[gnu::always_inline]] inline bool FindRows(const Target& t, FaceSetup& f) {
    const std::int64_t* X = f.X;
    const std::int64_t* Y = f.Y;
    const int clipX1 = t.clip.x + t.clip.w - 1, clipY1 = t.clip.y + t.clip.h - 1;
    const std::int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const std::int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    f.y0 = static_cast<int>(std::max<std::int64_t>(t.clip.y, Floor16(minY)));
    const int y1 = static_cast<int>(std::min<std::int64_t>(clipY1, Floor16(maxY)));
    f.xLo = static_cast<int>(std::max<std::int64_t>(t.clip.x, Floor16(minX)));
    f.xHi = static_cast<int>(std::min<std::int64_t>(clipX1, Floor16(maxX)));
    if (f.y0 > y1 || f.xLo > f.xHi) return false;
    // Only rows and columns whose pixel centres lie within the corners' box
    // can be covered. Most faces of a detailed mesh far away cover none, and
    // leave here; the rest skip the rows above. The gradients still start
    // from (xLo, y0), so every pixel comes out as before.
    f.yStart = static_cast<int>(std::max<std::int64_t>(f.y0, Floor16(minY + 7)));
    f.yEnd = static_cast<int>(std::min<std::int64_t>(y1, Floor16(maxY - 8)));
    if (f.yStart > f.yEnd || std::max<std::int64_t>(f.xLo, Floor16(minX + 7)) >
                                 std::min<std::int64_t>(f.xHi, Floor16(maxX - 8)))
        return false;
    // A face running off the clip's left or right side has rows that pass
    // wholly beside it. Only rows that meet the face within the columns'
    // centres can be covered: their range comes from the face cut to that
    // strip, widened by a row against rounding; the walk stays exact.
    if (minX < 16 * std::int64_t{t.clip.x} + 8 || maxX > 16 * std::int64_t{clipX1} + 8) {
        const std::int64_t a = 16 * std::int64_t{f.xLo} + 8, b = 16 * std::int64_t{f.xHi} + 8;
        double top = std::numeric_limits<double>::infinity(), bottom = -top;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            if (X[i] >= a && X[i] <= b) {
                top = std::min(top, static_cast<double>(Y[i]));
                bottom = std::max(bottom, static_cast<double>(Y[i]));
            }
            for (const std::int64_t c : {a, b}) {
                if ((X[i] < c) == (X[j] < c)) continue;
                const double y = static_cast<double>(Y[i]) + static_cast<double>(c - X[i]) *
                                                                  static_cast<double>(Y[j] - Y[i]) /
                                                                  static_cast<double>(X[j] - X[i]);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (!(top <= bottom)) return false;
        f.yStart = std::max<std::int64_t>(f.yStart, Floor16(static_cast<std::int64_t>(std::floor(top)) - 8) - 1);
        f.yEnd = std::min<std::int64_t>(f.yEnd, Floor16(static_cast<std::int64_t>(std::ceil(bottom)) - 8) + 1);
        if (f.yStart > f.yEnd) return false;
    }
    return true;
}

[[gnu::always_inline]] inline void SetUpEdges(FaceSetup& f) {
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        f.dX[i] = f.X[j] - f.X[i];
        f.dY[i] = f.Y[j] - f.Y[i];
        const bool topLeft = (f.dY[i] == 0 && f.dX[i] > 0) || f.dY[i] < 0;
        f.bias[i] = topLeft ? 0 : -1;
        f.S[i] = -f.dY[i] * 16;
        f.invS[i] = f.S[i] != 0 ? 1.0 / static_cast<double>(std::abs(f.S[i])) : 0.0;
        f.K[i] = f.dX[i] * (16 * static_cast<std::int64_t>(f.y0) + 8 - f.Y[i]) - f.dY[i] * (8 - f.X[i]);
    }
}

struct SolidShade {
    double zBase, zStepX, zStepY;
    int xLo, xHi, y0;
    std::uint32_t colour;
};

// A row longer than a chunk, cut as the other paths cut it: each chunk's
// depth starts from its own first pixel.
PG_RASTER_CLONES [[gnu::noinline]] void LongSolidSpan(float* zRow, std::uint8_t* p, int n, double z, double step, std::uint32_t colour) {
    for (int done = 0; done < n; done += kChunk)
        DepthWriteSpan(zRow + done, p + done * 4, std::min(kChunk, n - done), z + done * step, step, colour, nullptr);
}

// Above the face's middle corner the edge from the top corner to it bounds
// its side alone, below it the edge on to the bottom corner: a row steps two
// edges, not three.
PG_RASTER_CLONES void DrawSolidRows(const Target& target, DepthBuffer& depth, const FaceSetup& f,
                                    const SolidShade& shade) {
    // Local copies, which the compiler keeps in registers: byte stores may
    // alias anything, so what is read through references was loaded again on
    // every row.
    std::uint8_t* const pixels = target.pixels;
    const std::ptrdiff_t pitch = target.pitch;
    float* const depth0 = depth.Row(0);
    const std::ptrdiff_t depthWidth = depth.width();
    const SolidShade g = shade;
    const std::int64_t* Y = f.Y;
    const int top = Y[1] < Y[0] ? (Y[2] < Y[1] ? 2 : 1) : (Y[2] < Y[0] ? 2 : 0);
    const int bottom = Y[1] > Y[0] ? (Y[2] > Y[1] ? 2 : 1) : (Y[2] > Y[0] ? 2 : 0);
    const int mid = 3 - top - bottom;
    // Edge i runs from corner i to corner i + 1.
    const int longEdge = (mid + 1) % 3;
    const int upper = top == (mid + 1) % 3 ? mid : (mid + 2) % 3;
    const int lower = upper == mid ? (mid + 2) % 3 : mid;
    const bool longLeft = f.S[longEdge] > 0;
    const std::int64_t yMid = Y[mid];
    const auto start = [&](EdgeWalk& w, int i, int y) {
        const std::int64_t dK = 16 * f.dX[i];
        w.Start(f.K[i] + dK * (y - g.y0) + f.bias[i], std::abs(f.S[i]), f.invS[i], dK);
    };
    const auto span = [&](int y, int xs, int xe) {
        float* zRow = depth0 + y * depthWidth + xs;
        std::uint8_t* p = pixels + y * pitch + static_cast<std::ptrdiff_t>(xs) * 4;
        const double z = g.zBase + (y - g.y0) * g.zStepY + (xs - g.xLo) * g.zStepX;
        const int n = xe - xs + 1;
        if (n <= kChunk)
            DepthWriteSpan(zRow, p, n, z, g.zStepX, g.colour, nullptr);
        else
            LongSolidSpan(zRow, p, n, z, g.zStepX, g.colour);
    };
    EdgeWalk along;  // the long edge, started on the first row walked
    int alongRow = std::numeric_limits<int>::max();
    int y = f.yStart;
    for (int half = 0; half < 2; ++half) {
        const int edge = half == 0 ? upper : lower;
        int last = f.yEnd;
        if (half == 0) {
            last = static_cast<int>(std::min<std::int64_t>(last, (yMid - 9) >> 4));  // centres above the corner
        } else {
            if ((yMid & 15) == 8 && (yMid >> 4) >= f.yStart && (yMid >> 4) <= f.yEnd) {
                // On the middle corner's row both short edges can bind, and a
                // flat one decides by the fill rule whether the row is in.
                const int ym = static_cast<int>(yMid >> 4);
                std::int64_t lo = g.xLo, hi = g.xHi;
                for (int i = 0; i < 3; ++i) {
                    const std::int64_t k = f.K[i] + 16 * f.dX[i] * (ym - g.y0) + f.bias[i];
                    if (f.S[i] > 0)
                        lo = std::max(lo, FirstInside(k, f.S[i], f.invS[i]));
                    else if (f.S[i] < 0)
                        hi = std::min(hi, -FirstInside(k, -f.S[i], f.invS[i]));
                    else if (k < 0)
                        lo = hi + 1;
                }
                if (lo <= hi) span(ym, static_cast<int>(lo), static_cast<int>(hi));
            }
            y = std::max<int>(y, static_cast<int>((yMid + 8) >> 4));  // centres below it
        }
        if (f.S[edge] == 0 || y > last) continue;
        if (alongRow > y) {
            start(along, longEdge, y);
        } else {
            for (; alongRow < y; ++alongRow) along.NextRow();
        }
        EdgeWalk other;
        start(other, edge, y);
        const auto rows = [&](EdgeWalk& l, EdgeWalk& r) {
            for (; y <= last; ++y) {
                const std::int64_t lo = std::max<std::int64_t>(g.xLo, l.x), hi = std::min<std::int64_t>(g.xHi, -r.x);
                l.NextRow();
                r.NextRow();
                if (lo > hi) continue;
                span(y, static_cast<int>(lo), static_cast<int>(hi));
            }
        };
        if (longLeft)
            rows(along, other);
        else
            rows(other, along);
        alongRow = y;
    }
    // The box walked, not only the rows written: marking a row that stayed
    // empty just clears far depths again, and keeps the row loop lean.
    depth.Touch(g.xLo, g.xHi, f.yStart);
    depth.Touch(g.xLo, g.xHi, f.yEnd);
}

// Edge functions in 28.4 fixed point at pixel centres, per-row spans solved
// exactly, top-left fill rule, so triangles sharing an edge neither overlap
// nor leave a gap and a translucent mesh blends every pixel once.
// With `depth`, each pixel is tested against the depth buffer first (its
// depth is linear in the screen, as a clip-space z/w is); opaque triangles
// also write their depth.
PG_RASTER_CLONES void FillTriangle(const Target& t, const Triangle& tri, const float* vertexDepth,
                                   DepthBuffer* depth) {
    FaceSetup face;
    if (!SnapCorners(tri, face)) return;
    Rgba C[3];
    double Z[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        C[i] = tri.v[i].color;
        if (depth) {
            if (!std::isfinite(vertexDepth[i])) return;
            Z[i] = vertexDepth[i];
        }
    }
    if (face.swapped) {
        std::swap(C[1], C[2]);
        std::swap(Z[1], Z[2]);
    }
    // The corners' colours as words too (alpha the top byte), for the tests
    // every face takes.
    static_assert(sizeof(Rgba) == 4);
    std::uint32_t word[3];
    std::memcpy(word, C, sizeof word);
    if (((word[0] | word[1] | word[2]) >> 24) == 0) return;
    const bool writeDepth = depth && ((word[0] & word[1] & word[2]) >> 24) == 255;
    if (!FindRows(t, face)) return;
    SetUpEdges(face);
    const std::int64_t* const dX = face.dX;
    const std::int64_t* const S = face.S;
    const std::int64_t* const bias = face.bias;
    const double* const invS = face.invS;
    std::int64_t* const K = face.K;
    const std::int64_t area = face.area;
    const int y0 = face.y0, xLo = face.xLo, xHi = face.xHi, yStart = face.yStart, yEnd = face.yEnd;

    // Depth over the triangle, weighted like the colours below.
    double zStepX = 0, zStepY = 0, zBase = 0;  // at the centre of pixel (xLo, y0)
    if (depth) {
        const double inv = 1.0 / static_cast<double>(area);
        zStepX = (Z[0] * S[1] + Z[1] * S[2] + Z[2] * S[0]) * inv;
        zStepY = (Z[0] * dX[1] + Z[1] * dX[2] + Z[2] * dX[0]) * 16.0 * inv;
        const auto e = [&](int i) { return static_cast<double>(K[i] + S[i] * xLo); };
        zBase = (Z[0] * e(1) + Z[1] * e(2) + Z[2] * e(0)) * inv;
    }

    bool uniform = word[0] == word[1] && word[1] == word[2];
    // Colours in 16.16 fixed point, linear over the triangle: vertex 0 weighs
    // with edge 1's function, vertex 1 with edge 2's, vertex 2 with edge 0's.
    I32x4 stepX{}, stepY{};
    std::int64_t base[4] = {};  // at the centre of pixel (xLo, y0)
    if (!uniform) {
        const double inv = 65536.0 / static_cast<double>(area);
        double gx[4], gy[4], g0[4];
        bool sliver = false;
        for (int c = 0; c < 4; ++c) {
            const auto ch = [&](int v) -> double {
                const Rgba& k = C[v];
                return c == 0 ? k.r : c == 1 ? k.g : c == 2 ? k.b : k.a;
            };
            const auto e = [&](int i) { return static_cast<double>(K[i] + S[i] * xLo); };
            gx[c] = (ch(0) * S[1] + ch(1) * S[2] + ch(2) * S[0]) * inv;
            gy[c] = (ch(0) * dX[1] + ch(1) * dX[2] + ch(2) * dX[0]) * 16.0 * inv;
            g0[c] = (ch(0) * e(1) + ch(1) * e(2) + ch(2) * e(0)) * inv;
            // Near-degenerate slivers have gradients the fixed point cannot
            // hold; they cover a pixel or two, so one colour does.
            sliver |=
                !(std::abs(gx[c]) < 0x1p24 && std::abs(gy[c]) < 0x1p24 && std::abs(g0[c]) < 0x1p40);
        }
        if (sliver) {
            uniform = true;
            C[0] = {static_cast<std::uint8_t>((C[0].r + C[1].r + C[2].r) / 3),
                    static_cast<std::uint8_t>((C[0].g + C[1].g + C[2].g) / 3),
                    static_cast<std::uint8_t>((C[0].b + C[1].b + C[2].b) / 3),
                    static_cast<std::uint8_t>((C[0].a + C[1].a + C[2].a) / 3)};
        } else {
            for (int c = 0; c < 4; ++c) {
                stepX[c] = static_cast<std::int32_t>(Round64(gx[c]));
                stepY[c] = static_cast<std::int32_t>(Round64(gy[c]));
                base[c] = Round64(g0[c]) + 32768;
            }
        }
    }

    std::uint8_t colours[kChunk * 4];
    std::uint8_t passes[kChunk];
    int row = 0;
    // The colours of pixels xs .. xs + m - 1 (m <= kChunk) of the current row
    // into `colours`; each is a function of its pixel alone.
    const auto shade = [&](int xs, int m) {
        I32x4 v;
        for (int c = 0; c < 4; ++c)
            v[c] = static_cast<std::int32_t>(base[c] + row * std::int64_t{stepY[c]} +
                                             (xs - xLo) * std::int64_t{stepX[c]});
        int i = 0;
#ifdef __SSE2__
        // Four pixels at a time; the saturating packs clamp to 0..255.
        for (; i + 4 <= m; i += 4) {
            const __m128i c0 = reinterpret_cast<__m128i>(v >> 16);
            const __m128i c1 = reinterpret_cast<__m128i>((v + stepX) >> 16);
            const __m128i c2 = reinterpret_cast<__m128i>((v + 2 * stepX) >> 16);
            const __m128i c3 = reinterpret_cast<__m128i>((v + 3 * stepX) >> 16);
            v += 4 * stepX;
            const __m128i px = _mm_packus_epi16(_mm_packs_epi32(c0, c1), _mm_packs_epi32(c2, c3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(colours + i * 4), px);
        }
#endif
        for (; i < m; ++i, v += stepX) {
            I32x4 ch = v >> 16;
            ch = ch < 0 ? 0 : ch;
            ch = ch > 255 ? 255 : ch;
            const U8x4 px = __builtin_convertvector(ch, U8x4);
            std::memcpy(colours + i * 4, &px, 4);
        }
    };
    // Pixels xs .. xs + n - 1 of the current row.
    const auto fill = [&](int xs, int n) {
        std::uint8_t* p = PixelAt(t, xs, y0 + row);
        if (uniform) {
            FillSpan(p, n, C[0]);
            return;
        }
        for (int done = 0; done < n; done += kChunk) {
            const int m = std::min(kChunk, n - done);
            shade(xs + done, m);
            BlendRow<Source::Straight>(p + done * 4, colours, m, U16x8{});
        }
    };
    // Opaque pixels are plain copies, so testing, writing depth and colouring
    // go in one pass when every pixel's alpha is 255.
    const bool oneStep = writeDepth && (uniform || (stepX[3] == 0 && stepY[3] == 0 && (base[3] >> 16) == 255));
    std::uint32_t solid = 0;
    {
        const std::uint8_t bytes[4] = {C[0].r, C[0].g, C[0].b, C[0].a};
        std::memcpy(&solid, bytes, 4);
    }
    const std::int64_t rowStep[3] = {16 * dX[0], 16 * dX[1], 16 * dX[2]};
    if (oneStep && uniform) {
        DrawSolidRows(t, *depth, face, {zBase, zStepX, zStepY, xLo, xHi, y0, solid});
        return;
    }
    // Span ends: edges with S > 0 bound a row on the left, S < 0 on the right.
    row = yStart - y0;
    for (int i = 0; i < 3; ++i) K[i] += 16 * dX[i] * row;
    EdgeWalk walk[3];
    for (int i = 0; i < 3; ++i)
        if (S[i] != 0) walk[i].Start(K[i] + bias[i], std::abs(S[i]), invS[i], 16 * dX[i]);
    for (int y = yStart; y <= yEnd; ++y, ++row) {
        std::int64_t lo = xLo, hi = xHi;
        NextSpan(walk, S, K, bias, rowStep, lo, hi);
        if (lo > hi) continue;
        const int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
        if (!depth) {
            fill(xs, xe - xs + 1);
            continue;
        }
        float* zRow = depth->Row(y);
        // Depth runs from the row's first pixel in chunks; each chunk's start
        // is worked out on its own, as every pixel's depth must come out the
        // same however the row is cut.
        const double z = zBase + row * zStepY + (xs - xLo) * zStepX;
        if (oneStep) {
            std::uint8_t* p = PixelAt(t, xs, y);
            for (int done = 0; done <= xe - xs; done += kChunk) {
                const int m = std::min(kChunk, xe - xs + 1 - done);
                if (!uniform) shade(xs + done, m);
                DepthWriteSpan(zRow + xs + done, p + done * 4, m, z + done * zStepX, zStepX, solid,
                               uniform ? nullptr : colours);
            }
            depth->Touch(xs, xe, y);
            continue;
        }
        // Blended over runs of pixels that pass the depth test.
        int run = -1;
        for (int done = 0; done <= xe - xs; done += kChunk) {
            const int m = std::min(kChunk, xe - xs + 1 - done);
            const int x0 = xs + done;
            const int passed = DepthTestSpan(zRow + x0, m, z + done * zStepX, zStepX, writeDepth, passes);
            if (passed == m) {
                if (run < 0) run = x0;
                continue;
            }
            if (passed == 0) {
                if (run >= 0) fill(run, x0 - run);
                run = -1;
                continue;
            }
            // Alternating stretches of passed and failed pixels.
            for (int i = 0; i < m;) {
                const bool pass = passes[i] != 0;
                const void* next = std::memchr(passes + i, pass ? 0 : 1, static_cast<std::size_t>(m - i));
                const int end = next ? static_cast<int>(static_cast<const std::uint8_t*>(next) - passes) : m;
                if (pass) {
                    if (run < 0) run = x0 + i;
                } else if (run >= 0) {
                    fill(run, x0 + i - run);
                    run = -1;
                }
                i = end;
            }
        }
        if (run >= 0) fill(run, xe - run + 1);
        if (writeDepth) depth->Touch(xs, xe, y);
    }
}

// Range of k with lo <= t0 + k * slope < hi, intersected with [*k0, *k1];
// `inverse` is 1 / slope, worked out once per image rather than per row.
inline bool SolveSpan(double t0, double slope, double inverse, double lo, double hi, int* k0, int* k1) {
    if (std::abs(slope) < 1e-12) return t0 >= lo && t0 < hi && *k0 <= *k1;
    double a = (lo - t0) * inverse, b = (hi - t0) * inverse;
    if (slope < 0) std::swap(a, b);
    // Inside for k in [a, b): integers ceil(a) .. ceil(b) - 1.
    const double first = std::ceil(a), last = std::ceil(b) - 1;
    if (first > *k0) *k0 = static_cast<int>(std::min<double>(first, *k1 + 1.0));
    if (last < *k1) *k1 = static_cast<int>(std::max<double>(last, *k0 - 1.0));
    return *k0 <= *k1;
}

// Coordinates are linear along a span, so if both ends are inside the source
// every texel between is, and the fetch needs no clamping. Rounding can put an
// end one step outside; only then is each texel clamped.
inline bool SpanInside(int n, const RectI& src, std::int64_t fx, std::int64_t fy, std::int64_t stepX,
                       std::int64_t stepY) {
    const std::int64_t lastX = fx + stepX * (n - 1), lastY = fy + stepY * (n - 1);
    const auto inside = [](std::int64_t f, std::int64_t max) { return f >= 0 && (f >> 16) <= max; };
    return inside(fx, src.w - 1) && inside(lastX, src.w - 1) && inside(fy, src.h - 1) && inside(lastY, src.h - 1);
}

// Nearest texels of one turned span into `out`, 4 bytes each; 16.16 texel
// coordinates.
void GatherTurned(std::uint8_t* out, int n, const Image& img, const RectI& src, std::int64_t fx,
                  std::int64_t fy, std::int64_t stepX, std::int64_t stepY) {
    const std::int64_t maxX = src.w - 1, maxY = src.h - 1;
    const std::uint8_t* origin =
        img.pixels + (static_cast<std::ptrdiff_t>(src.y) * img.width + src.x) * 4;
    const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(img.width) * 4;
    if (SpanInside(n, src, fx, fy, stepX, stepY)) {
        for (int i = 0; i < n; ++i, fx += stepX, fy += stepY)
            std::memcpy(out + i * 4, origin + (fy >> 16) * pitch + (fx >> 16) * 4, 4);
        return;
    }
    for (int i = 0; i < n; ++i, fx += stepX, fy += stepY) {
        const std::int64_t tx = std::clamp<std::int64_t>(fx >> 16, 0, maxX);
        const std::int64_t ty = std::clamp<std::int64_t>(fy >> 16, 0, maxY);
        std::memcpy(out + i * 4, origin + ty * pitch + tx * 4, 4);
    }
}

#ifdef PG_RASTER_AVX2
// Eight texels at pixel offsets from `base`, straight into a register: the
// blend reads them there rather than from a gathered buffer.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Texels8(const std::uint8_t* base,
                                                                  const std::uint32_t* offsets) {
    const auto at = [&](int k) {
        int v;
        std::memcpy(&v, base + static_cast<std::size_t>(offsets[k]) * 4, 4);
        return v;
    };
    __m128i lo = _mm_cvtsi32_si128(at(0)), hi = _mm_cvtsi32_si128(at(4));
    lo = _mm_insert_epi32(lo, at(1), 1), hi = _mm_insert_epi32(hi, at(5), 1);
    lo = _mm_insert_epi32(lo, at(2), 2), hi = _mm_insert_epi32(hi, at(6), 2);
    lo = _mm_insert_epi32(lo, at(3), 3), hi = _mm_insert_epi32(hi, at(7), 3);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

// An upright row's texels picked by `columns` and blended in one pass; when
// `keep` is set the texels are also left there for a repeated row.
template <Source Mode>
[[gnu::target("avx2")]] void BlendColumns8(std::uint8_t* dst, const std::uint8_t* row, const std::uint32_t* columns,
                                           int n, std::uint8_t* keep, U16x8 tint4) {
    const __m256i tint = Tint8(tint4);
    const bool tintOpaque = tint4[3] == 255;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s8 = Texels8(row, columns + i);
        if (keep) _mm256_storeu_si256(reinterpret_cast<__m256i*>(keep + i * 4), s8);
        BlendGroup8<Mode>(dst + i * 4, s8, tint, tintOpaque);
    }
    if (i == n) return;
    // The last few as a group whose missing lanes fetch the row's first texel
    // and are masked off.
    alignas(32) std::uint32_t offsets[8] = {};
    for (int k = i; k < n; ++k) offsets[k - i] = columns[k];
    const __m256i mask = FirstLanes(n - i);
    const __m256i s8 = _mm256_and_si256(Texels8(row, offsets), mask);
    if (keep) _mm256_maskstore_epi32(reinterpret_cast<int*>(keep + i * 4), mask, s8);
    BlendTail8<Mode>(dst + i * 4, s8, mask, tint);
}

// Pixel offsets of the texels at 16.16 coordinates `x`, `y`.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i TexelOffsets8(__m256i x, __m256i y, __m256i width) {
    return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 16), width), _mm256_srai_epi32(x, 16));
}

// A turned span whose texels are all inside the source (SpanInside), so its
// 16.16 coordinates fit 32-bit lanes: eight texel offsets a step.
template <Source Mode>
[[gnu::target("avx2")]] void BlendTurned8(std::uint8_t* dst, int n, const Image& img, const RectI& src,
                                          std::int64_t fx, std::int64_t fy, std::int64_t stepX, std::int64_t stepY,
                                          U16x8 tint4) {
    const __m256i tint = Tint8(tint4);
    const bool tintOpaque = tint4[3] == 255;
    const std::uint8_t* origin = img.pixels + (static_cast<std::ptrdiff_t>(src.y) * img.width + src.x) * 4;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i x = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(fx)),
                                 _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(stepX)), lanes));
    __m256i y = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(fy)),
                                 _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(stepY)), lanes));
    const __m256i stepX8 = _mm256_set1_epi32(static_cast<int>(stepX * 8));
    const __m256i stepY8 = _mm256_set1_epi32(static_cast<int>(stepY * 8));
    const __m256i width = _mm256_set1_epi32(img.width);
    alignas(32) std::uint32_t offsets[8];
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), TexelOffsets8(x, y, width));
        BlendGroup8<Mode>(dst + i * 4, Texels8(origin, offsets), tint, tintOpaque);
        x = _mm256_add_epi32(x, stepX8);
        y = _mm256_add_epi32(y, stepY8);
    }
    if (i == n) return;
    // Lanes past the end may lie outside the source: they fetch its first
    // texel and are masked off.
    const __m256i mask = FirstLanes(n - i);
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm256_and_si256(TexelOffsets8(x, y, width), mask));
    BlendTail8<Mode>(dst + i * 4, _mm256_and_si256(Texels8(origin, offsets), mask), mask, tint);
}
#endif

void BlendTexels(std::uint8_t* p, const std::uint8_t* texels, int n, bool tinted, U16x8 tint) {
    if (tinted)
        BlendRow<Source::PremultipliedTinted>(p, texels, n, tint);
    else
        BlendRow<Source::Premultiplied>(p, texels, n, tint);
}

PG_RASTER_CLONES void TurnedSpan(std::uint8_t* p, int n, const Image& img, const RectI& src, std::int64_t fx,
                                 std::int64_t fy, std::int64_t stepX, std::int64_t stepY, bool tinted, U16x8 tint) {
#ifdef PG_RASTER_AVX2
    if (n >= 8 && HasAvx2() && SpanInside(n, src, fx, fy, stepX, stepY)) {
        if (tinted)
            BlendTurned8<Source::PremultipliedTinted>(p, n, img, src, fx, fy, stepX, stepY, tint);
        else
            BlendTurned8<Source::Premultiplied>(p, n, img, src, fx, fy, stepX, stepY, tint);
        return;
    }
#endif
    std::uint8_t texels[kChunk * 4];
    for (int done = 0; done < n; done += kChunk) {
        const int m = std::min(kChunk, n - done);
        GatherTurned(texels, m, img, src, fx + stepX * done, fy + stepY * done, stepX, stepY);
        BlendTexels(p + done * 4, texels, m, tinted, tint);
    }
}

// Texels of one upright row picked by precomputed column offsets (in pixels).
PG_RASTER_CLONES void GatherColumns(std::uint8_t* out, const std::uint8_t* row, const std::uint32_t* columns,
                                    int n) {
    for (int i = 0; i < n; ++i) std::memcpy(out + i * 4, row + static_cast<std::size_t>(columns[i]) * 4, 4);
}

// GatherColumns and BlendTexels in one pass where the machine has the wide
// blend; false where it has not (nothing drawn).
bool BlendColumns(std::uint8_t* p, const std::uint8_t* row, const std::uint32_t* columns, int n,
                  std::uint8_t* keep, bool tinted, U16x8 tint) {
#ifdef PG_RASTER_AVX2
    if (n >= 8 && HasAvx2()) {
        if (tinted)
            BlendColumns8<Source::PremultipliedTinted>(p, row, columns, n, keep, tint);
        else
            BlendColumns8<Source::Premultiplied>(p, row, columns, n, keep, tint);
        return true;
    }
#endif
    return false;
}

// An upright image maps every row onto the same columns, so their offsets are
// worked out once; a row of an unscaled image is blended straight from the
// image, and a row that repeats the texel row before it (scaled up) reuses
// the texels already gathered.
class UprightRows {
public:
    UprightRows(const Image& img, const RectI& src, std::int64_t fx, std::int64_t stepX, int n)
        : origin_(img.pixels + (static_cast<std::ptrdiff_t>(src.y) * img.width + src.x) * 4),
          pitch_(static_cast<std::ptrdiff_t>(img.width) * 4),
          maxY_(src.h - 1),
          n_(n) {
        const std::int64_t maxX = src.w - 1;
        const std::int64_t lastX = fx + stepX * (n - 1);
        if (stepX == 65536 && fx >= 0 && (lastX >> 16) <= maxX) {
            first_ = static_cast<int>(fx >> 16);
            return;
        }
        columns_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            columns_[i] = static_cast<std::uint32_t>(std::clamp<std::int64_t>((fx + stepX * i) >> 16, 0, maxX));
        if (n <= kChunk) texels_.resize(static_cast<std::size_t>(n) * 4);
    }

    void Blend(std::uint8_t* p, std::int64_t fy, bool tinted, U16x8 tint) {
        const std::uint8_t* row = origin_ + std::clamp<std::int64_t>(fy >> 16, 0, maxY_) * pitch_;
        if (columns_.empty()) {
            BlendTexels(p, row + static_cast<std::ptrdiff_t>(first_) * 4, n_, tinted, tint);
            return;
        }
        if (!texels_.empty()) {
            if (row != gathered_) {
                gathered_ = row;
                if (BlendColumns(p, row, columns_.data(), n_, texels_.data(), tinted, tint)) return;
                GatherColumns(texels_.data(), row, columns_.data(), n_);
            }
            BlendTexels(p, texels_.data(), n_, tinted, tint);
            return;
        }
        if (BlendColumns(p, row, columns_.data(), n_, nullptr, tinted, tint)) return;
        std::uint8_t texels[kChunk * 4];
        for (int done = 0; done < n_; done += kChunk) {
            const int m = std::min(kChunk, n_ - done);
            GatherColumns(texels, row, columns_.data() + done, m);
            BlendTexels(p + done * 4, texels, m, tinted, tint);
        }
    }

private:
    const std::uint8_t* origin_;
    std::ptrdiff_t pitch_;
    std::int64_t maxY_;
    int n_;
    int first_ = 0;
    std::vector<std::uint32_t> columns_;  // empty: contiguous from `first_`
    std::vector<std::uint8_t> texels_;    // the last gathered row, for spans up to a chunk
    const std::uint8_t* gathered_ = nullptr;
};

}  // namespace

void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(Div255(rgba[i + c] * a));
    }
}

void FillRects(const Target& target, std::span<const RectI> rects, Rgba color) {
    if (color.a == 0) return;
    const RectI& c = target.clip;
    for (const RectI& r : rects) {
        const int x0 = std::max(r.x, c.x), x1 = std::min(r.x + r.w, c.x + c.w);
        const int y0 = std::max(r.y, c.y), y1 = std::min(r.y + r.h, c.y + c.h);
        if (x0 >= x1 || y0 >= y1) continue;
        if (color.a == 255) {
            // One row filled, the rest copied from it.
            std::uint8_t* first = PixelAt(target, x0, y0);
            FillSpan(first, x1 - x0, color);
            for (int y = y0 + 1; y < y1; ++y)
                std::memcpy(PixelAt(target, x0, y), first, static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        const SpanBlend blend = BlendOf(color);
        if ((x1 - x0) * 4 == target.pitch) {
            // Whole rows that follow each other in memory (a screen dimmer): one span.
            BlendSpan(PixelAt(target, x0, y0), (x1 - x0) * (y1 - y0), blend);
            continue;
        }
        for (int y = y0; y < y1; ++y) BlendSpan(PixelAt(target, x0, y), x1 - x0, blend);
    }
}

namespace {
// A row's run of pixels waiting to be filled.
struct Run {
    int x0 = 0, x1 = -1;  // empty when x1 < x0
};

// The pixel spans of one triangle row by row, exactly those FillTriangle
// covers (same snapping, edges and fill rule), in `emit(y, x0, x1)`.
template <class Emit>
void TriangleSpans(const Target& t, const Triangle& tri, Emit&& emit) {
    FaceSetup f;
    if (!SnapCorners(tri, f) || !FindRows(t, f)) return;
    SetUpEdges(f);
    const int row = f.yStart - f.y0;
    std::int64_t rowStep[3];
    EdgeWalk walk[3];
    for (int i = 0; i < 3; ++i) {
        rowStep[i] = 16 * f.dX[i];
        f.K[i] += rowStep[i] * row;
        if (f.S[i] != 0) walk[i].Start(f.K[i] + f.bias[i], std::abs(f.S[i]), f.invS[i], rowStep[i]);
    }
    for (int y = f.yStart; y <= f.yEnd; ++y) {
        std::int64_t lo = f.xLo, hi = f.xHi;
        NextSpan(walk, f.S, f.K, f.bias, rowStep, lo, hi);
        if (lo <= hi) emit(y, static_cast<int>(lo), static_cast<int>(hi));
    }
}
}  // namespace

void FillOneColour(const Target& target, std::span<const Triangle> triangles, Rgba color) {
    if (color.a == 0 || target.clip.w <= 0 || target.clip.h <= 0) return;
    // Each pixel is blended once per triangle over it, whatever the order, so
    // spans that touch on a row are filled as one: a fan of thin triangles
    // (rounded panels) becomes a few long spans instead of many short ones.
    thread_local std::vector<Run> runs;
    runs.assign(static_cast<std::size_t>(target.clip.h), Run{});
    const int top = target.clip.y;
    int first = target.clip.y + target.clip.h, last = target.clip.y - 1;
    for (const Triangle& tri : triangles)
        TriangleSpans(target, tri, [&](int y, int x0, int x1) {
            first = std::min(first, y), last = std::max(last, y);
            Run& r = runs[static_cast<std::size_t>(y - top)];
            if (r.x1 < r.x0) {
                r = {x0, x1};
            } else if (x0 == r.x1 + 1) {
                r.x1 = x1;
            } else if (x1 + 1 == r.x0) {
                r.x0 = x0;
            } else {
                FillSpan(PixelAt(target, r.x0, y), r.x1 - r.x0 + 1, color);
                r = {x0, x1};
            }
        });
    for (int y = first; y <= last; ++y) {
        const Run& r = runs[static_cast<std::size_t>(y - top)];
        if (r.x1 >= r.x0) FillSpan(PixelAt(target, r.x0, y), r.x1 - r.x0 + 1, color);
    }
}

void BlendPixel(const Target& target, int x, int y, Rgba color) {
    const RectI& c = target.clip;
    if (x < c.x || y < c.y || x >= c.x + c.w || y >= c.y + c.h) return;
    FillSpan(PixelAt(target, x, y), 1, color);
}

void FillTriangles(const Target& target, std::span<const Triangle> triangles) {
    if (target.clip.w <= 0 || target.clip.h <= 0) return;
    for (const Triangle& t : triangles) FillTriangle(target, t, nullptr, nullptr);
}

void FillTriangles(const Target& target, std::span<const Triangle> triangles,
                   std::span<const VertexDepths> depths, DepthBuffer& depth) {
    if (target.clip.w <= 0 || target.clip.h <= 0 || depths.size() < triangles.size()) return;
    for (std::size_t i = 0; i < triangles.size(); ++i)
        FillTriangle(target, triangles[i], depths[i].data(), &depth);
}

// --- depth buffer -------------------------------------------------------------------

void DepthBuffer::Prepare(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    depth_.assign(static_cast<std::size_t>(width_) * height_, kFar);
    dirty_ = {};
}

// Wide stores where the machine has them: the written box is most of a frame.
PG_RASTER_CLONES void DepthBuffer::Clear() {
    for (int y = dirty_.y; y < dirty_.y + dirty_.h; ++y)
        std::fill_n(Row(y) + dirty_.x, dirty_.w, kFar);
    dirty_ = {};
}

void DepthBuffer::Touch(int x0, int x1, int y) {
    if (dirty_.w == 0) {
        dirty_ = {x0, y, x1 - x0 + 1, 1};
        return;
    }
    const int left = std::min(dirty_.x, x0), right = std::max(dirty_.x + dirty_.w - 1, x1);
    const int top = std::min(dirty_.y, y), bottom = std::max(dirty_.y + dirty_.h - 1, y);
    dirty_ = {left, top, right - left + 1, bottom - top + 1};
}

float DepthBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kFar;
    return depth_[static_cast<std::size_t>(y) * width_ + x];
}

PG_RASTER_CLONES void DrawImage(const Target& target, const Image& image, const RectI& source, const RectF& dest,
                                Rgba tint, float rotationDeg, PointF pivot) {
    if (target.clip.w <= 0 || target.clip.h <= 0 || tint.a == 0) return;
    // Narrower than this is invisible in practice, and would overflow the
    // fixed-point texel steps.
    constexpr float kMinSize = 1.0f / 1024;
    if (source.w <= 0 || source.h <= 0 || !(dest.w >= kMinSize) || !(dest.h >= kMinSize)) return;
    const double dx = dest.x, dy = dest.y, dw = dest.w, dh = dest.h;
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(dw) || !std::isfinite(dh) ||
        std::abs(dx) > kCoordLimit || std::abs(dy) > kCoordLimit || dw > kCoordLimit ||
        dh > kCoordLimit || !std::isfinite(rotationDeg) || !std::isfinite(pivot.x) ||
        !std::isfinite(pivot.y))
        return;

    const double angle = std::fmod(double{rotationDeg}, 360.0);
    const bool rotated = angle != 0.0;
    const double rad = angle * std::numbers::pi / 180.0;
    const double c = rotated ? std::cos(rad) : 1.0, s = rotated ? std::sin(rad) : 0.0;
    const double px = std::clamp<double>(pivot.x, -kCoordLimit, kCoordLimit);
    const double py = std::clamp<double>(pivot.y, -kCoordLimit, kCoordLimit);

    // Screen bounds of the turned rectangle.
    double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
    for (const auto& [cx, cy] :
         {std::pair{dx, dy}, {dx + dw, dy}, {dx, dy + dh}, {dx + dw, dy + dh}}) {
        const double qx = px + c * (cx - px) - s * (cy - py);
        const double qy = py + s * (cx - px) + c * (cy - py);
        bx0 = std::min(bx0, qx), bx1 = std::max(bx1, qx);
        by0 = std::min(by0, qy), by1 = std::max(by1, qy);
    }
    const int clipX1 = target.clip.x + target.clip.w - 1,
              clipY1 = target.clip.y + target.clip.h - 1;
    const int xA = std::max(target.clip.x, static_cast<int>(std::floor(bx0)));
    const int xB = std::min(clipX1, static_cast<int>(std::floor(bx1)));
    const int yA = std::max(target.clip.y, static_cast<int>(std::floor(by0)));
    const int yB = std::min(clipY1, static_cast<int>(std::floor(by1)));
    if (xA > xB || yA > yB) return;

    // Texel coordinates are linear in the screen point: the inverse turn, then
    // the dest-to-source scale.
    const double kx = source.w / dw, ky = source.h / dh;
    const double ax = kx * c, ay = -ky * s;  // per pixel in screen x
    const double bx = kx * s, by = ky * c;   // per pixel in screen y
    const double qx = xA + 0.5 - px, qy = yA + 0.5 - py;
    const double tx00 = kx * (px + c * qx + s * qy - dx);  // at the centre of (xA, yA)
    const double ty00 = ky * (py - s * qx + c * qy - dy);
    const std::int64_t stepX = Round64(ax * 65536.0), stepY = Round64(ay * 65536.0);

    const U16x8 tintPm = [&] {
        const auto r = static_cast<std::uint16_t>(Div255(tint.r * tint.a));
        const auto g = static_cast<std::uint16_t>(Div255(tint.g * tint.a));
        const auto b = static_cast<std::uint16_t>(Div255(tint.b * tint.a));
        return U16x8{r, g, b, tint.a, r, g, b, tint.a};
    }();
    const bool tinted = !(tint == Rgba{255, 255, 255, 255});

    // Upright: the same columns on every row.
    int uk0 = 0, uk1 = xB - xA;
    const double invAx = ax != 0.0 ? 1.0 / ax : 0.0, invAy = ay != 0.0 ? 1.0 / ay : 0.0;
    if (!rotated && !SolveSpan(tx00, ax, invAx, 0.0, source.w, &uk0, &uk1)) return;

    if (!rotated) {
        // Every row has the same columns and the same texel x (no turn).
        UprightRows rows(image, source, Round64((tx00 + ax * uk0) * 65536.0), stepX, uk1 - uk0 + 1);
        for (int y = yA; y <= yB; ++y) {
            const double ty0 = ty00 + by * (y - yA);
            int k0 = uk0, k1 = uk1;
            if (!SolveSpan(ty0, ay, invAy, 0.0, source.h, &k0, &k1)) continue;
            rows.Blend(PixelAt(target, xA + k0, y), Round64((ty0 + ay * k0) * 65536.0), tinted, tintPm);
        }
        return;
    }
    for (int y = yA; y <= yB; ++y) {
        const double tx0 = tx00 + bx * (y - yA), ty0 = ty00 + by * (y - yA);
        int k0 = uk0, k1 = uk1;
        if (!SolveSpan(tx0, ax, invAx, 0.0, source.w, &k0, &k1)) continue;
        if (!SolveSpan(ty0, ay, invAy, 0.0, source.h, &k0, &k1)) continue;
        const std::int64_t fx = Round64((tx0 + ax * k0) * 65536.0);
        const std::int64_t fy = Round64((ty0 + ay * k0) * 65536.0);
        TurnedSpan(PixelAt(target, xA + k0, y), k1 - k0 + 1, image, source, fx, fy, stepX, stepY, tinted, tintPm);
    }
}

}  // namespace eng::raster
