#include "tqcodec/PlaneScaler.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__)
#include <tmmintrin.h>
#define TQ_PLANE_SCALER_SHUFFLE 1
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

#if defined(__SSE2__)
// Eight results from their neighbour pairs (low: the first four, high: the
// last four, each pair two 16-bit samples) and their weights, stored as
// eight bytes.
inline __attribute__((always_inline)) void storeBlendedPairs(__m128i low, __m128i high, const int16_t* pairWeights,
                                                             uint8_t* out)
{
    const __m128i rounding = _mm_set1_epi32(kRounding);
    const __m128i* weights = reinterpret_cast<const __m128i*>(pairWeights);
    const __m128i lowSums =
        _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(low, _mm_loadu_si128(weights)), rounding), kShift);
    const __m128i highSums =
        _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(high, _mm_loadu_si128(weights + 1)), rounding), kShift);
    const __m128i words = _mm_packs_epi32(lowSums, highSums);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
}
#endif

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

#if defined(TQ_PLANE_SCALER_SHUFFLE)
// The byte shuffle of the processors that have it (nearly all this program
// runs on; the build targets older ones too), asked for once.
bool hasShuffle()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// Eight results at a time, their sixteen neighbours picked out of the
// sixteen samples from the block's first one with two byte shuffles each
// (the tables of makeShuffles), not loaded one pair at a time.
__attribute__((target("ssse3"))) int blendColumnsShuffled(const uint16_t* row, const int* bases,
                                                          const uint8_t* shuffles, int blocks,
                                                          const int16_t* columnWeights, uint8_t* out)
{
    for (int block = 0; block < blocks; ++block) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + bases[block]));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + bases[block] + 8));
        const __m128i* masks = reinterpret_cast<const __m128i*>(shuffles + 64 * size_t(block));
        const __m128i low = _mm_or_si128(_mm_shuffle_epi8(first, _mm_loadu_si128(masks)),
                                         _mm_shuffle_epi8(second, _mm_loadu_si128(masks + 1)));
        const __m128i high = _mm_or_si128(_mm_shuffle_epi8(first, _mm_loadu_si128(masks + 2)),
                                          _mm_shuffle_epi8(second, _mm_loadu_si128(masks + 3)));
        storeBlendedPairs(low, high, columnWeights + 16 * block, out + 8 * block);
    }
    return 8 * blocks;
}
#endif

} // namespace

void PlaneScaler::makeShuffles()
{
    m_shuffleBases.clear();
    m_shuffles.clear();
#if defined(TQ_PLANE_SCALER_SHUFFLE)
    if (!hasShuffle())
        return;
    const int blocks = m_columns.to / 8;
    for (int block = 0; block < blocks; ++block) {
        const int* at = m_columns.index.data() + 8 * block;
        // A scale down by more than two spreads a block's neighbours over
        // more than sixteen samples: such a block and the rest go pair by pair.
        if (at[7] + 1 - at[0] >= 16)
            break;
        m_shuffleBases.push_back(at[0]);
        // Per half of the block (four pairs, sixteen bytes): the byte of the
        // first or the second eight samples, or none (the top bit).
        for (int half = 0; half < 2; ++half) {
            uint8_t first[16];
            uint8_t second[16];
            for (int byte = 0; byte < 16; ++byte) {
                const int sample = at[4 * half + byte / 4] - at[0] + byte / 2 % 2;
                const int from = 2 * sample + byte % 2;
                first[byte] = uint8_t(from < 16 ? from : 0x80);
                second[byte] = uint8_t(from < 16 ? 0x80 : from - 16);
            }
            m_shuffles.insert(m_shuffles.end(), first, first + 16);
            m_shuffles.insert(m_shuffles.end(), second, second + 16);
        }
    }
#endif
}

bool PlaneScaler::Axis::make(int fromLength, int toLength)
{
    if (from == fromLength && to == toLength)
        return false;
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
    return true;
}

void PlaneScaler::scale(const uint8_t* source, const QSize& from, int sourceStride, uint8_t* target,
                        const QSize& to, int targetStride)
{
    if (m_columns.make(from.width(), to.width()))
        makeShuffles();
    m_rows.make(from.height(), to.height());
    // Everything the loops read in locals: the stores of bytes could
    // otherwise alias them and have them read again for every sample.
    const int width = from.width();
    const int targetWidth = to.width();
    const int targetHeight = to.height();
    const qptrdiff below = from.height() < 2 ? 0 : sourceStride;
    // One more for a source of one column, whose sample after it is itself;
    // sixteen more that the shuffled blocks load past the end and never use.
    m_row.resize(size_t(width) + 1 + 16);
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
#if defined(TQ_PLANE_SCALER_SHUFFLE)
        if (!m_shuffleBases.empty())
            x = blendColumnsShuffled(row, m_shuffleBases.data(), m_shuffles.data(), int(m_shuffleBases.size()),
                                     columnWeights, out);
#endif
#if defined(__SSE2__)
        // Eight samples at a time: each one's two neighbours are next to each
        // other in the row, one 32-bit load, multiplied and added with its
        // two weights in one step.
        auto pairAt = [row](int column) {
            int32_t pair;
            std::memcpy(&pair, row + column, sizeof pair);
            return pair;
        };
        for (; x + 8 <= targetWidth; x += 8) {
            const int* at = columns + x;
            const __m128i low = _mm_set_epi32(pairAt(at[3]), pairAt(at[2]), pairAt(at[1]), pairAt(at[0]));
            const __m128i high = _mm_set_epi32(pairAt(at[7]), pairAt(at[6]), pairAt(at[5]), pairAt(at[4]));
            storeBlendedPairs(low, high, columnWeights + 2 * x, out + x);
        }
#endif
        for (; x < targetWidth; ++x)
            out[x] = blendColumns(row + columns[x], columnWeights + 2 * x);
    }
}

} // namespace tq
