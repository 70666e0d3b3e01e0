/*
 * Measures how far each sample of an image is from the nearest pixel of the other kind. Radii 0 to
 * 2 walk a prefix of a table of offsets sorted by length, while other radii go to
 * searchWholeReach(). The table is built on first use and shared by later calls. Results reach the
 * output through SampleGrid, which both searches use.
 */
#include "svgscene/fields/distanceField.h"

#include "svgscene/fields/SampleGrid.h"
#include "svgscene/fields/fullSearch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>

namespace {

/// How many entries of the search table the radii 0, 1 and 2 look at.
constexpr size_t kLimitedSearchLengths[] = {888, 3404, 13236};

bool isLimited(int radius)
{
    return radius >= 0 && radius < int(std::size(kLimitedSearchLengths));
}

std::vector<SearchOffset> makeSearchTable()
{
    std::vector<SearchOffset> table;
    for (qint16 dy = 1 - kDistanceFieldReach; dy < kDistanceFieldReach; ++dy) {
        for (qint16 dx = 1 - kDistanceFieldReach; dx < kDistanceFieldReach; ++dx) {
            // Truncation decides what is within reach: (127, 15) has length 127.9, becomes 127 and
            // stays, while (127, 16) has 128.004 and is dropped.
            const auto length = qint16(std::sqrt(dx * dx + dy * dy));
            if (length < kDistanceFieldReach)
                table.push_back({dx, dy, length});
        }
    }
    // Sorted by exact square, because the rounded length ties (1, 0) with (1, 1). Stability keeps
    // the loops' order among equals, so a prefix of the table holds the same offsets on every run.
    std::stable_sort(table.begin(), table.end(), [](SearchOffset a, SearchOffset b) {
        return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
    });
    return table;
}

} // namespace

const std::vector<SearchOffset>& distanceFieldSearchTable()
{
    static const std::vector<SearchOffset> table = makeSearchTable();
    return table;
}

void distanceFieldFromImage(const QImage& source, int size, PixelIterator& out, int radius, bool saveInput)
{
    static std::atomic<int> savedInputs{0};
    if (saveInput)
        source.save(QStringLiteral("distanceFieldInput_%1.png").arg(savedInputs++));

    // SampleGrid divides by the size, so it must not be constructed for size 0. The walk checks
    // this itself.
    if (isLimited(radius))
        walkDistanceFieldTable(source, size, out, radius);
    else if (size >= 1 && !source.isNull())
        searchWholeReach(SampleGrid(source, size, out));
}

void walkDistanceFieldTable(const QImage& source, int size, PixelIterator& out, int radius)
{
    if (size < 1 || source.isNull())
        return;

    const std::vector<SearchOffset>& table = distanceFieldSearchTable();
    const auto end = isLimited(radius) ? table.begin() + kLimitedSearchLengths[radius] : table.end();
    const SampleGrid grid(source, size, out);
    const QRect area = source.rect();
    const auto isInside = [pixels = grid.alpha().constBits(), stride = grid.alpha().bytesPerLine()](
                              int x, int y) { return SampleGrid::isInside(pixels[y * stride + x]); };

    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const int sampleX = grid.x(column);
            const int sampleY = grid.y(row);
            const bool inside = isInside(sampleX, sampleY);
            // The first entry is the zero offset, the sample itself. As lengths ascend, the first
            // hit is a nearest one.
            const auto nearest = std::find_if(table.begin() + 1, end, [&](SearchOffset offset) {
                const int x = sampleX + offset.dx;
                const int y = sampleY + offset.dy;
                return x >= 0 && x < area.width() && y >= 0 && y < area.height() && isInside(x, y) != inside;
            });
            grid.write(column, row, inside, nearest != end ? nearest->d : kDistanceFieldReach);
        }
    }
}
