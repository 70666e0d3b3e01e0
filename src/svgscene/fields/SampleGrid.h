#pragma once

#include "svgscene/fields/distanceField.h"

/// The source pixels at which a field is sampled, and the place of each sample in the output.
class SampleGrid
{
public:
    SampleGrid(const QImage& source, int size, PixelIterator& out)
        : m_alpha(source.convertToFormat(QImage::Format_Alpha8)),
          m_size(size),
          m_stepX(source.width() / size),
          m_stepY(source.height() / size),
          m_out(out)
    {}

    static bool isInside(uchar alpha) { return alpha >= 128; }

    /// The source with one byte per pixel.
    const QImage& alpha() const { return m_alpha; }
    int size() const { return m_size; }
    int x(int column) const { return m_stepX / 2 + column * m_stepX; }
    int y(int row) const { return m_stepY / 2 + row * m_stepY; }

    /// A distance of kDistanceFieldReach stands for "nothing found".
    void write(int column, int row, bool inside, int distance) const
    {
        const int value = inside ? kDistanceFieldEdge + distance : qMax(kDistanceFieldEdge - distance, 0);
        m_out.cursor[qptrdiff(m_out.step) * (row * m_size + column)] = uchar(value);
    }

private:
    QImage m_alpha;
    int m_size;
    int m_stepX;
    int m_stepY;
    PixelIterator& m_out;
};
