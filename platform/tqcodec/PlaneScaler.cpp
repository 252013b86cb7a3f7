#include "tqcodec/PlaneScaler.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tq {

namespace {

// Weights in 128ths: a blended row (255 * 128 at most) stays within a
// signed 16-bit sample, which the vector multiply-add takes.
const int kWeightBits = 7;
const int kOne = 1 << kWeightBits;
const int kShift = 2 * kWeightBits;
const int kRounding = 1 << (kShift - 1);

uint8_t blendColumns(const uint16_t* pair, const int16_t* weights)
{
    return uint8_t((pair[0] * weights[0] + pair[1] * weights[1] + kRounding) >> kShift);
}

// One row blended from the two around it, over the whole width. Written
// out with vector instructions rather than left to the compiler, which
// vectorises the plain loop only at its highest optimisation level: the
// program costs the same in every build type.
void blendRows(const uint8_t* upperRow, const uint8_t* lowerRow, unsigned upper, unsigned lower, uint16_t* row,
               int width)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i upperWeight = _mm_set1_epi16(int16_t(upper));
    const __m128i lowerWeight = _mm_set1_epi16(int16_t(lower));
    for (; x + 16 <= width; x += 16) {
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upperRow + x));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lowerRow + x));
        const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(above, zero), upperWeight),
                                          _mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), lowerWeight));
        const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(above, zero), upperWeight),
                                           _mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), lowerWeight));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 8), high);
    }
#endif
    for (; x < width; ++x)
        row[x] = uint16_t(upperRow[x] * upper + lowerRow[x] * lower);
}

} // namespace

void PlaneScaler::Axis::make(int fromLength, int toLength)
{
    if (from == fromLength && to == toLength)
        return;
    from = fromLength;
    to = toLength;
    index.assign(size_t(toLength), 0);
    weights.assign(size_t(toLength) * 2, 0);
    for (int i = 0; i < toLength; ++i) {
        // The centre of the result's sample i, in source samples; past the
        // edges the edge sample is taken.
        const double centre = qBound(0.0, (i + 0.5) * fromLength / toLength - 0.5, double(fromLength - 1));
        const int before = qBound(0, int(centre), qMax(0, fromLength - 2));
        const int after = fromLength < 2 ? 0 : int(std::lround((centre - before) * kOne));
        index[size_t(i)] = before;
        weights[size_t(i) * 2] = int16_t(kOne - after);
        weights[size_t(i) * 2 + 1] = int16_t(after);
    }
}

void PlaneScaler::scale(const uint8_t* source, const QSize& from, int sourceStride, uint8_t* target,
                        const QSize& to, int targetStride)
{
    m_columns.make(from.width(), to.width());
    m_rows.make(from.height(), to.height());
    // Everything the loops read in locals: the stores of bytes could
    // otherwise alias them and have them read again for every sample.
    const int width = from.width();
    const int targetWidth = to.width();
    const int targetHeight = to.height();
    const qptrdiff below = from.height() < 2 ? 0 : sourceStride;
    // One more for a source of one column, whose sample after it is itself.
    m_row.resize(size_t(width) + 1);
    uint16_t* const row = m_row.data();
    const int* const columns = m_columns.index.data();
    const int16_t* const columnWeights = m_columns.weights.data();
    const int* const rows = m_rows.index.data();
    const int16_t* const rowWeights = m_rows.weights.data();
    for (int y = 0; y < targetHeight; ++y) {
        const uint8_t* const upperRow = source + qptrdiff(rows[y]) * sourceStride;
        const uint8_t* const lowerRow = upperRow + below;
        const unsigned upper = unsigned(rowWeights[2 * y]);
        const unsigned lower = unsigned(rowWeights[2 * y + 1]);
        blendRows(upperRow, lowerRow, upper, lower, row, width);
        row[width] = row[width - 1];
        uint8_t* const out = target + qptrdiff(y) * targetStride;
        int x = 0;
#if defined(__SSE2__)
        // Eight samples at a time: each one's two neighbours are next to each
        // other in the row, one 32-bit load, multiplied and added with its
        // two weights in one step.
        const __m128i rounding = _mm_set1_epi32(kRounding);
        auto pairAt = [row](int column) {
            int32_t pair;
            std::memcpy(&pair, row + column, sizeof pair);
            return pair;
        };
        for (; x + 8 <= targetWidth; x += 8) {
            const int* at = columns + x;
            const __m128i low = _mm_set_epi32(pairAt(at[3]), pairAt(at[2]), pairAt(at[1]), pairAt(at[0]));
            const __m128i high = _mm_set_epi32(pairAt(at[7]), pairAt(at[6]), pairAt(at[5]), pairAt(at[4]));
            const __m128i* weights = reinterpret_cast<const __m128i*>(columnWeights + 2 * x);
            const __m128i lowSums =
                _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(low, _mm_loadu_si128(weights)), rounding), kShift);
            const __m128i highSums =
                _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(high, _mm_loadu_si128(weights + 1)), rounding), kShift);
            const __m128i words = _mm_packs_epi32(lowSums, highSums);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(words, words));
        }
#endif
        for (; x < targetWidth; ++x)
            out[x] = blendColumns(row + columns[x], columnWeights + 2 * x);
    }
}

} // namespace tq
