// Blends a picture into another size, each new pixel from the four old ones nearest to its centre, in bands
// of rows on several threads, from a picture held whole or from the rows of a decoder as they come.
#pragma once

#include "platform/render/Bitmap.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gamehall::platform {

class PictureRows;

/// For each pixel of the new size along one axis: the two old ones that it lies between, and the weight of
/// the second, in 256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> tapsAlong(int from, int to);

/// As many of the new columns that `across` gives as go two at a time, each channel in a 16-bit lane, which
/// no blend overflows, into `row`, which moves on past them: the columns left.
#ifdef __SSE2__
inline std::span<const Tap> blendPairsAcross(
    const uint8_t* source, std::span<const Tap> across, uint16_t*& row)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const auto pixelAt = [source](int x) {
        int32_t pixel = 0;
        std::memcpy(&pixel, source + ptrdiff_t{x} * kPixelBytes, kPixelBytes);
        return _mm_cvtsi32_si128(pixel);
    };
    for (; across.size() >= 2; across = across.subspan(2)) {
        const Tap& one = across[0];
        const Tap& other = across[1];
        const __m128i left =
            _mm_unpacklo_epi8(_mm_unpacklo_epi32(pixelAt(one.first), pixelAt(other.first)), zero);
        const __m128i right =
            _mm_unpacklo_epi8(_mm_unpacklo_epi32(pixelAt(one.second), pixelAt(other.second)), zero);
        __m128i take = _mm_cvtsi32_si128(one.weight | other.weight << 16);
        take = _mm_unpacklo_epi16(take, take);
        take = _mm_unpacklo_epi32(take, take);
        const __m128i keep = _mm_sub_epi16(whole, take);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row),
            _mm_add_epi16(_mm_mullo_epi16(left, keep), _mm_mullo_epi16(right, take)));
        row += 2 * kPixelBytes;
    }
    return across;
}
#else
inline std::span<const Tap> blendPairsAcross(const uint8_t*, std::span<const Tap> across, uint16_t*&)
{
    return across;
}
#endif

/// Old rows blended across once, into the new columns that `across` gives, with each channel in 256ths (at
/// most 255 * 256, which fits). The two that the new row lies between are kept.
class BlendedRows {
public:
    explicit BlendedRows(std::span<const Tap> across)
        : m_across(across)
    {
        for (std::vector<uint16_t>& row : m_rows)
            row.resize(across.size() * kPixelBytes);
    }

    template <class Rows>
    const uint16_t* row(int y, Rows& rowOf)
    {
        for (size_t slot = 0; slot < m_rows.size(); ++slot) {
            if (m_numbers[slot] == y)
                return m_rows[m_last = slot].data();
        }
        m_last = 1 - m_last;
        uint16_t* row = m_rows[m_last].data();
        m_numbers[m_last] = y;
        const auto* source = reinterpret_cast<const uint8_t*>(rowOf(y));
        const std::span<const Tap> across = blendPairsAcross(source, m_across, row);
        // Two channels at a time, in the halves of a 32-bit number, which neither overflows.
        constexpr uint32_t kHalves = 0x00FF00FF;
        constexpr bool kLittle = std::endian::native == std::endian::little;
        for (const Tap& column : across) {
            uint32_t left = 0;
            uint32_t right = 0;
            std::memcpy(&left, source + ptrdiff_t{column.first} * kPixelBytes, kPixelBytes);
            std::memcpy(&right, source + ptrdiff_t{column.second} * kPixelBytes, kPixelBytes);
            const auto keep = static_cast<uint32_t>(256 - column.weight);
            const auto take = static_cast<uint32_t>(column.weight);
            const uint32_t even = (left & kHalves) * keep + (right & kHalves) * take;
            const uint32_t odd = (left >> 8 & kHalves) * keep + (right >> 8 & kHalves) * take;
            // In the order of the bytes in memory.
            *row++ = static_cast<uint16_t>(kLittle ? even : odd >> 16);
            *row++ = static_cast<uint16_t>(kLittle ? odd : even >> 16);
            *row++ = static_cast<uint16_t>(kLittle ? even >> 16 : odd);
            *row++ = static_cast<uint16_t>(kLittle ? odd >> 16 : even);
        }
        return m_rows[m_last].data();
    }

    size_t rowBytes() const { return m_across.size() * kPixelBytes; }

private:
    std::span<const Tap> m_across;
    std::array<std::vector<uint16_t>, 2> m_rows;
    std::array<int, 2> m_numbers{-1, -1};
    size_t m_last = 0;
};

/// Of a new row blended down from the two old ones that it lies between, as many bytes as go sixteen at a
/// time, each product in a 32-bit lane: how many.
#ifdef __SSE2__
inline size_t blendBlocksDown(const uint16_t* upper, const uint16_t* lower, int upperWeight, int lowerWeight,
    uint8_t* output, size_t bytes)
{
    const __m128i upperTimes = _mm_set1_epi16(static_cast<int16_t>(upperWeight));
    const __m128i lowerTimes = _mm_set1_epi16(static_cast<int16_t>(lowerWeight));
    const __m128i half = _mm_set1_epi32(1 << 15);
    const auto eight = [&](const uint16_t* upperAt, const uint16_t* lowerAt) {
        const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upperAt));
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lowerAt));
        const __m128i upLow = _mm_mullo_epi16(up, upperTimes);
        const __m128i upHigh = _mm_mulhi_epu16(up, upperTimes);
        const __m128i lowLow = _mm_mullo_epi16(low, lowerTimes);
        const __m128i lowHigh = _mm_mulhi_epu16(low, lowerTimes);
        const auto sum = [&](__m128i upProducts, __m128i lowProducts) {
            return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(upProducts, lowProducts), half), 16);
        };
        return _mm_packs_epi32(sum(_mm_unpacklo_epi16(upLow, upHigh), _mm_unpacklo_epi16(lowLow, lowHigh)),
            sum(_mm_unpackhi_epi16(upLow, upHigh), _mm_unpackhi_epi16(lowLow, lowHigh)));
    };
    constexpr size_t kBlock = sizeof(__m128i);
    size_t i = 0;
    for (; i + kBlock <= bytes; i += kBlock) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(output + i),
            _mm_packus_epi16(
                eight(upper + i, lower + i), eight(upper + i + kBlock / 2, lower + i + kBlock / 2)));
    }
    return i;
}
#else
inline size_t blendBlocksDown(const uint16_t*, const uint16_t*, int, int, uint8_t*, size_t)
{
    return 0;
}
#endif

/// The new rows that `down` gives, each blended down from the two old rows that it lies between, in the
/// columns that `blended` makes, each row `stride` bytes after the one before.
template <class Rows>
void resampleRows(
    BlendedRows& blended, std::span<const Tap> down, Rows& rowOf, uint8_t* output, size_t stride)
{
    const size_t rowBytes = blended.rowBytes();
    for (const Tap& row : down) {
        const uint16_t* upper = blended.row(row.first, rowOf);
        const uint16_t* lower = blended.row(row.second, rowOf);
        const int upperWeight = 256 - row.weight;
        const int lowerWeight = row.weight;
        const auto blend = [&](size_t i) {
            return static_cast<uint8_t>((upper[i] * upperWeight + lower[i] * lowerWeight + (1 << 15)) >> 16);
        };
        // In blocks made in a local array, which the compiler can make in vector registers.
        constexpr size_t kBlock = 16;
        size_t i = blendBlocksDown(upper, lower, upperWeight, lowerWeight, output, rowBytes);
        for (; i + kBlock <= rowBytes; i += kBlock) {
            std::array<uint8_t, kBlock> block{};
            for (size_t k = 0; k < kBlock; ++k)
                block[k] = blend(i + k);
            std::memcpy(output + i, block.data(), kBlock);
        }
        for (; i < rowBytes; ++i)
            output[i] = blend(i);
        output += stride;
    }
}

/// How many bands a picture of the new size is blended in: one for each quarter of a million pixels, on as
/// many threads as the machine has, up to eight.
int bandsFor(int width, int height);

/// `bitmap` at another size, in bands of new rows.
Bitmap resample(const Bitmap& bitmap, int toWidth, int toHeight);

/// The rows that `source` gives, in turn, at another size: the calling thread decodes them while helpers each
/// blend a share of the new columns. It blends those that no helper could be started for.
Bitmap resampleDecoded(PictureRows& source, int toWidth, int toHeight);

} // namespace gamehall::platform
