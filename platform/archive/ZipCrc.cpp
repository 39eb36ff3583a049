#include "ZipCrc.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::zip {

namespace {

#if defined(__x86_64__)

// The state is the bit-reflected CRC. Blocks are folded forward over a distance D by multiplying their
// two halves by x^(D+32) and x^(D-32) modulo the polynomial 0x104C11DB7 (bit-reflected, shifted left
// once), which are the constants below; 128 bits are reduced to 32 with Barrett's method at the end.
#define KARVELLO_FOLD_TARGET __attribute__((target("pclmul,sse4.1")))
#define KARVELLO_WIDE_TARGET __attribute__((target("pclmul,sse4.1,avx512f,vpclmulqdq")))

alignas(16) const quint64 k512[] = {0x0154442bd4, 0x01c6e41596};    // D = 512
alignas(16) const quint64 k128[] = {0x01751997d0, 0x00ccaa009e};    // D = 128
alignas(16) const quint64 k64[] = {0x0163cd6124, 0};                // x^64
alignas(16) const quint64 barrett[] = {0x01db710641, 0x01f7011641}; // P', mu
alignas(16) const quint64 k2048[] = {0x011542778a, 0x01322d1430};   // D = 2048

KARVELLO_FOLD_TARGET inline __m128i load(const unsigned char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

KARVELLO_FOLD_TARGET inline __m128i constants(const quint64* k)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(k));
}

// x folded over the distance of the constants k, and the next block added.
KARVELLO_FOLD_TARGET inline __m128i step(__m128i x, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), next);
}

// Folds the last blocks of 16 bytes into x, then reduces it to the 32 bits of the state.
KARVELLO_FOLD_TARGET quint32 finish(__m128i x1, const unsigned char* buf, std::size_t len)
{
    __m128i k = constants(k128);
    for (; len >= 16; buf += 16, len -= 16)
        x1 = step(x1, k, load(buf));
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k64));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), _mm_srli_si128(x1, 4));
    k = constants(barrett);
    __m128i x = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
    x = _mm_clmulepi64_si128(_mm_and_si128(x, low32), k, 0x00);
    return quint32(_mm_extract_epi32(_mm_xor_si128(x1, x), 1));
}

// len at least 64 and a multiple of 16: four lanes of 128 bits, 64 bytes a round.
KARVELLO_FOLD_TARGET quint32 fold(const unsigned char* buf, std::size_t len, quint32 crc)
{
    __m128i x1 = _mm_xor_si128(load(buf), _mm_cvtsi32_si128(int(crc)));
    __m128i x2 = load(buf + 16);
    __m128i x3 = load(buf + 32);
    __m128i x4 = load(buf + 48);
    buf += 64;
    len -= 64;
    const __m128i k = constants(k512);
    for (; len >= 64; buf += 64, len -= 64) {
        x1 = step(x1, k, load(buf));
        x2 = step(x2, k, load(buf + 16));
        x3 = step(x3, k, load(buf + 32));
        x4 = step(x4, k, load(buf + 48));
    }
    const __m128i k1 = constants(k128);
    return finish(step(step(step(x1, k1, x2), k1, x3), k1, x4), buf, len);
}

KARVELLO_WIDE_TARGET inline __m512i load512(const unsigned char* p)
{
    return _mm512_loadu_si512(p);
}

KARVELLO_WIDE_TARGET inline __m512i step512(__m512i x, __m512i k, __m512i next)
{
    return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, k, 0x11), _mm512_clmulepi64_epi128(x, k, 0x00), next,
                                     0x96);
}

// len at least 256 and a multiple of 16: sixteen lanes in four registers of 512 bits, 256 bytes a round.
KARVELLO_WIDE_TARGET quint32 foldWide(const unsigned char* buf, std::size_t len, quint32 crc)
{
    __m512i z1 = _mm512_xor_si512(load512(buf), _mm512_zextsi128_si512(_mm_cvtsi32_si128(int(crc))));
    __m512i z2 = load512(buf + 64);
    __m512i z3 = load512(buf + 128);
    __m512i z4 = load512(buf + 192);
    buf += 256;
    len -= 256;
    __m512i k = _mm512_broadcast_i32x4(constants(k2048));
    for (; len >= 256; buf += 256, len -= 256) {
        z1 = step512(z1, k, load512(buf));
        z2 = step512(z2, k, load512(buf + 64));
        z3 = step512(z3, k, load512(buf + 128));
        z4 = step512(z4, k, load512(buf + 192));
    }
    k = _mm512_broadcast_i32x4(constants(k512));
    z1 = step512(step512(step512(z1, k, z2), k, z3), k, z4);
    for (; len >= 64; buf += 64, len -= 64)
        z1 = step512(z1, k, load512(buf));
    // The four lanes, 16 bytes apart, into one.
    const __m128i k1 = constants(k128);
    __m128i x = step(_mm512_extracti32x4_epi32(z1, 0), k1, _mm512_extracti32x4_epi32(z1, 1));
    x = step(x, k1, _mm512_extracti32x4_epi32(z1, 2));
    x = step(x, k1, _mm512_extracti32x4_epi32(z1, 3));
    return finish(x, buf, len);
}

bool canFold()
{
    static const bool supported = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return supported;
}

bool canFoldWide()
{
    static const bool supported =
        canFold() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
    return supported;
}

#undef KARVELLO_FOLD_TARGET
#undef KARVELLO_WIDE_TARGET

#endif

} // namespace

quint32 crc32(quint32 crc, const char* data, std::size_t size)
{
    auto bytes = reinterpret_cast<const unsigned char*>(data);
#if defined(__x86_64__)
    if (size >= 64 && canFold()) {
        const std::size_t folded = size & ~std::size_t(15);
        crc = ~(folded >= 256 && canFoldWide() ? foldWide(bytes, folded, ~crc) : fold(bytes, folded, ~crc));
        bytes += folded;
        size -= folded;
    }
#endif
    return quint32(crc32_z(crc, bytes, size));
}

} // namespace platform::zip
