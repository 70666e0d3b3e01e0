#include "svg/parser/arcs.h"

#include "svg/ranges.h"

#include <QtMath>

namespace tyxsvg {
namespace {

/// A little more than a quarter turn, so that rounding does not split an exact quarter.
constexpr qreal kLongestSegment = M_PI / 2 + 0.001;

QPointF onUnitCircle(qreal angle)
{
    return {std::cos(angle), std::sin(angle)};
}

QPointF quarterTurned(const QPointF& vector)
{
    return {-vector.y(), vector.x()};
}

qreal angleOf(const QPointF& vector)
{
    return std::atan2(vector.y(), vector.x());
}

qreal squaredLength(const QPointF& vector)
{
    return QPointF::dotProduct(vector, vector);
}

/// Maps between user space and the space in which the ellipse has radius 1.
struct EllipseSpace
{
    qreal rx;
    qreal ry;
    QPointF xAxis;

    QPointF fromUser(const QPointF& point) const
    {
        return {QPointF::dotProduct(point, xAxis) / rx,
                QPointF::dotProduct(point, quarterTurned(xAxis)) / ry};
    }
    QPointF toUser(const QPointF& point) const
    {
        return xAxis * (rx * point.x()) + quarterTurned(xAxis) * (ry * point.y());
    }
};

} // namespace

void appendArcSegments(QPainterPath& path, qreal rx, qreal ry, qreal degrees, int largeArc, int sweep,
                       const QPointF& end, const QPointF& start)
{
    if ((start - end).manhattanLength() == 0)
        return;
    if (rx == 0 || ry == 0) { // an ellipse flattened to its chord, as exporters write a corner of radius 0
        path.lineTo(end);
        return;
    }

    EllipseSpace space{std::abs(rx), std::abs(ry), onUnitCircle(qDegreesToRadians(degrees))};
    const qreal halfChord = std::sqrt(squaredLength(space.fromUser((start - end) / 2)));
    if (halfChord > 1) {
        space.rx *= halfChord;
        space.ry *= halfChord;
    }

    // The centre lies on the perpendicular through the middle of the chord.
    const QPointF from = space.fromUser(start);
    const QPointF to = space.fromUser(end);
    const qreal distance = std::sqrt(std::max(1 / squaredLength(to - from) - 0.25, 0.0));
    const QPointF centre =
        (from + to) / 2 + quarterTurned(to - from) * (sweep == largeArc ? -distance : distance);
    if (!isWithin({space.rx, space.ry, centre.x(), centre.y()}, kLargestNumber))
        return;

    const qreal firstAngle = angleOf(from - centre);
    qreal turn = angleOf(to - centre) - firstAngle;
    if (turn < 0 && sweep != 0)
        turn += 2 * M_PI;
    else if (turn > 0 && sweep == 0)
        turn -= 2 * M_PI;

    const int segments = truncated(std::ceil(std::abs(turn / kLongestSegment)));
    for (int i = 0; i < segments; ++i) {
        const QPointF a = onUnitCircle(firstAngle + i * turn / segments);
        const QPointF b = onUnitCircle(firstAngle + (i + 1) * turn / segments);
        const qreal handle = 4.0 / 3 * std::tan(turn / segments / 4);
        path.cubicTo(space.toUser(centre + a + quarterTurned(a) * handle),
                     space.toUser(centre + b - quarterTurned(b) * handle), space.toUser(centre + b));
    }
}

} // namespace tyxsvg
