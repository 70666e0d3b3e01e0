/*
 * Adds up one polynomial per path element in wrapping 32-bit arithmetic, so paths with the same
 * elements in another order share a hash.
 */
#include "svgscene/cache/pathHash.h"

#include <cmath>
#include <limits>

namespace {

constexpr quint32 kFactor = 6534;

quint32 thousandths(double coordinate)
{
    using Limits = std::numeric_limits<qint32>;
    if (std::isnan(coordinate))
        return 0;
    // Bounded first, to keep the conversion defined: 1.2345 becomes 1234, and -0.5 wraps to
    // 4294966796.
    return quint32(qint32(qBound<double>(Limits::min(), coordinate * 1000, Limits::max())));
}

} // namespace

uint qHash(const QPainterPath& path, uint seed)
{
    quint32 sum = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        sum +=
            ((kFactor + thousandths(element.x)) * kFactor + thousandths(element.y)) * kFactor + element.type;
    }
    return sum ^ seed;
}
