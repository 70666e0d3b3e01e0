// The nearest pixel of the other kind is, within its own row, the one nearest to the sample's column. So each
// row offers a column one candidate, dx pixels to its side, at the squared distance dx² + (y - row)² from a
// sample at height y. That is a parabola in y, and the lowest of a column's parabolas answers all its
// samples. Everything is done in integers, so the result is exact and the same on every processor.

#include "svgscene/fields/fullSearch.h"

#include "svgscene/fields/SampleGrid.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

/// The lower envelope of one column's parabolas. Rows are added top-down, then asked for top-down.
class Envelope
{
public:
    void add(int row, int dx)
    {
        const Candidate next{row, dx * dx};
        while (m_candidates.size() >= 2 && isNeverLowest(m_candidates.end()[-2], m_candidates.back(), next))
            m_candidates.pop_back();
        m_candidates.push_back(next);
    }

    int distanceAt(int y)
    {
        if (m_candidates.empty())
            return kDistanceFieldReach;
        while (m_lowest + 1 < m_candidates.size() &&
               m_candidates[m_lowest + 1].at(y) <= m_candidates[m_lowest].at(y))
            ++m_lowest;
        const qint64 squared = m_candidates[m_lowest].at(y);
        return squared < qint64(kDistanceFieldReach) * kDistanceFieldReach ? int(std::sqrt(float(squared)))
                                                                           : kDistanceFieldReach;
    }

private:
    struct Candidate
    {
        int row;
        int dxSquared;

        qint64 at(int y) const { return dxSquared + qint64(y - row) * (y - row); }
    };

    /// Whether `c` gets below `b` no later than `b` gets below `a`.
    static bool isNeverLowest(Candidate a, Candidate b, Candidate c)
    {
        return (c.at(b.row) - b.dxSquared) * (b.row - a.row) <= (b.dxSquared - a.at(b.row)) * (c.row - b.row);
    }

    std::vector<Candidate> m_candidates;
    size_t m_lowest = 0;
};

/// The end of the run of pixels that are of the same kind as the one at `x`.
int endOfRun(const uchar* pixels, int x, int width)
{
    constexpr quint64 kInsideBits = 0x8080808080808080;
    const bool inside = SampleGrid::isInside(pixels[x]);
    const quint64 same = inside ? kInsideBits : 0;

    quint64 words[4];
    for (; x + int(sizeof words) <= width; x += int(sizeof words)) {
        std::memcpy(words, pixels + x, sizeof words);
        if (((words[0] ^ same) | (words[1] ^ same) | (words[2] ^ same) | (words[3] ^ same)) & kInsideBits)
            break;
    }
    while (x < width && SampleGrid::isInside(pixels[x]) == inside)
        ++x;
    return x;
}

struct Column
{
    int x = 0;
    bool wasInside = false;          ///< The kind of its pixel in the row above.
    std::array<Envelope, 2> nearest; ///< Of the outside pixels, and of the inside ones.
};

void addRow(std::vector<Column>& columns, const uchar* pixels, int width, int y)
{
    auto column = columns.begin();
    for (int start = 0, end = 0; column != columns.end(); start = end) {
        end = endOfRun(pixels, start, width);
        const bool inside = SampleGrid::isInside(pixels[start]);
        // What lies beyond the source is of neither kind.
        const int left = start > 0 ? start - 1 : -kDistanceFieldReach;
        const int right = end < width ? end : width + kDistanceFieldReach;

        for (; column != columns.end() && column->x < end; ++column) {
            // Of the column's own pixels, only those at which its kind changes can be the nearest.
            if (y > 0 && inside != column->wasInside) {
                column->nearest[!inside].add(y - 1, 0);
                column->nearest[inside].add(y, 0);
            }
            column->wasInside = inside;

            const int dx = qMin(column->x - left, right - column->x);
            if (dx < kDistanceFieldReach)
                column->nearest[!inside].add(y, dx);
        }
    }
}

} // namespace

void searchWholeReach(const SampleGrid& grid)
{
    const QImage& alpha = grid.alpha();
    std::vector<Column> columns(grid.size());
    for (int i = 0; i < grid.size(); ++i)
        columns[i].x = grid.x(i);

    for (int y = 0; y < alpha.height(); ++y)
        addRow(columns, alpha.constScanLine(y), alpha.width(), y);

    for (int row = 0; row < grid.size(); ++row) {
        const int y = grid.y(row);
        const uchar* pixels = alpha.constScanLine(y);
        for (int i = 0; i < grid.size(); ++i) {
            const bool inside = SampleGrid::isInside(pixels[columns[i].x]);
            grid.write(i, row, inside, columns[i].nearest[!inside].distanceAt(y));
        }
    }
}
