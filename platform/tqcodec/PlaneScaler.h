#pragma once

#include <QSize>

#include <cstdint>
#include <vector>

namespace tq {

// Scales one plane of 8-bit samples (a luminance or colour plane of a
// decoded frame) bilinearly: every sample of the result is blended from the
// four source samples around its centre, as painting blends a picture it
// scales with its smooth filter. The rows are blended first over the whole
// width, sixteen samples at a time; the columns are then picked from the
// blended row through tables made once per size, eight at a time (where the
// processor has vector instructions, written out so that every build type
// gets them). Where the processor has a byte shuffle, the neighbours of
// eight results are picked with it out of the sixteen samples from the
// first one, which saves a tenth to a quarter of the scaling against
// loading them pair by pair. Measured against libyuv's plane scaling of the
// same sizes, this one takes about half its time, so it stays; a version
// gathering the pairs with 256-bit instructions measured slower than the
// pairwise loads on the development machine. The same sizes scaled again
// reuse the tables: planes of other sizes (a frame's colour planes) want a
// scaler of their own.
//
// One scaler is used by one thread at a time; it keeps its tables and its
// row for the next plane of the same size.
class PlaneScaler
{
public:
    // Both sizes at least 1 x 1; strides in bytes.
    void scale(const uint8_t* source, const QSize& from, int sourceStride, uint8_t* target, const QSize& to,
               int targetStride);

private:
    struct Axis
    {
        int from = 0;
        int to = 0;
        // The sample before each result's centre and the weights of it and
        // of the sample after it, in pairs.
        std::vector<int> index;
        std::vector<int16_t> weights;
        // True when the tables were made anew.
        bool make(int fromLength, int toLength);
    };

    // The columns' byte shuffles, eight results per block from the start
    // of the row, as far as a block's neighbours lie within sixteen samples.
    void makeShuffles();

    Axis m_columns;
    Axis m_rows;
    std::vector<uint16_t> m_row;
    std::vector<int> m_shuffleBases;
    std::vector<uint8_t> m_shuffles;
};

} // namespace tq
