/*
 * Tests numbers before they reach QPainter: whether an extent can be painted with the current
 * transform, pen and brush, and how many dashes a stroke would cost. A length such as
 * controlPolygonLength() finds feeds the dash estimate, and a caller can pass one dash allowance
 * to many strokes to limit them together.
 */
#include "svg/painting.h"

#include "svg/ranges.h"

#include <QPainter>
#include <QPainterPath>

#include <numeric>

namespace tyxsvg {
namespace {

constexpr qreal kDefaultMiterLimit = 4;
constexpr qreal kLargestDeviceCoordinate = 1e9;
constexpr qreal kMostDashes = 100'000;
constexpr qreal kLongestDashPattern = 1e7; // in pen widths
constexpr int kDashesQtUses = 32;          // the rest of a longer pattern is ignored
constexpr qreal kFarthestInRadii = 1e7;

/// Qt fills radial gradients in single precision, and reads outside its colour table when that overflows.
bool canFillWith(const QBrush& brush, const QRectF& extent, const QTransform& toDevice, const QRectF& pixels)
{
    // The cast below relies on this test.
    if (brush.style() != Qt::RadialGradientPattern)
        return true;
    const auto* gradient = static_cast<const QRadialGradient*>(brush.gradient());

    // The pixels are taken back into the gradient's own space, where distance is measured against
    // the radius: a radius of 5 allows 5e7. In bounding box mode the gradient runs from 0 to 1, so
    // it is stretched over the extent first.
    QTransform gradientToDevice = brush.transform() * toDevice;
    if (gradient->coordinateMode() == QGradient::ObjectBoundingMode)
        gradientToDevice =
            QTransform(extent.width(), 0, 0, extent.height(), extent.x(), extent.y()) * gradientToDevice;
    bool invertible = false;
    const QRectF reached = gradientToDevice.inverted(&invertible).mapRect(pixels);
    const qreal limit = kFarthestInRadii * std::abs(gradient->radius());
    // Without an inverse, Qt returns the identity, and the mapped rectangle would mean nothing.
    return invertible && isWithin(reached, limit) &&
           isWithin({gradient->center().x(), gradient->center().y()}, limit);
}

} // namespace

QPen defaultPen()
{
    static const QPen shared = [] {
        // The missing brush is what hides this pen. Its style is solid, so setting a brush is
        // enough to make it stroke.
        QPen pen(Qt::NoBrush, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(kDefaultMiterLimit);
        return pen;
    }();
    return shared;
}

bool isPaintable(const QPainter* painter, const QRectF& extent)
{
    const QPen& pen = painter->pen();
    // The full width is added on each side: a pen 4 wide makes 18 by 18 of a 10 by 10 extent.
    const qreal reach = pen.style() == Qt::NoPen ? 0 : pen.widthF();
    const QRectF covered = extent.normalized().adjusted(-reach, -reach, reach, reach);
    const QTransform toDevice = painter->combinedTransform();
    const QRectF pixels = toDevice.mapRect(covered).adjusted(-1, -1, 1, 1);
    return isWithin(toDevice, kLargestNumber) && isWithin(covered, kLargestNumber) &&
           isWithin(pixels, kLargestDeviceCoordinate) &&
           canFillWith(painter->brush(), extent, toDevice, pixels) &&
           canFillWith(pen.brush(), extent, toDevice, pixels);
}

qreal controlPolygonLength(const QPainterPath& outline)
{
    qreal length = 0;
    // A curve's control points are elements too, so it counts as the lines through them, which are
    // never shorter than the curve. A move adds nothing.
    for (int i = 1; i < outline.elementCount(); ++i) {
        if (!outline.elementAt(i).isMoveTo())
            length += QLineF(outline.elementAt(i - 1), outline.elementAt(i)).length();
    }
    return length;
}

QPen withBoundedDashes(QPen pen, qreal outlineLength, const QTransform& transform, qreal* dashesLeft)
{
    const QVector<qreal> dashes = pen.dashPattern().mid(0, kDashesQtUses);
    if (dashes.isEmpty())
        return pen;

    // The sum of both axes' stretches cannot fall short in any direction: scaling by 3 and 2 makes
    // 50 of a length of 10.
    if (pen.isCosmetic())
        outlineLength *=
            std::hypot(transform.m11(), transform.m12()) + std::hypot(transform.m21(), transform.m22());
    const qreal unit = pen.widthF() > 0 ? pen.widthF() : 1;
    const qreal period = std::accumulate(dashes.begin(), dashes.end(), qreal(0));
    const bool usable = *std::min_element(dashes.begin(), dashes.end()) >= 0 && period > 0 &&
                        period <= kLongestDashPattern && std::isfinite(pen.dashOffset());

    // Pattern entries are in pen widths, and two of them make one dash. A length of 1200 with the
    // pattern 4, 2 and a width of 2 gives 1200 / 12 * 1 = 100 dashes.
    const qreal count = outlineLength / (period * unit) * (dashes.size() / 2.0);
    const qreal allowed = dashesLeft ? std::min(*dashesLeft, kMostDashes) : kMostDashes;
    // Negated so that a NaN count is refused too.
    if (!usable || !(count <= allowed)) {
        pen.setStyle(Qt::SolidLine);
        return pen;
    }

    // A pen without a brush strokes nothing, so it uses up no allowance.
    if (dashesLeft && pen.brush().style() != Qt::NoBrush)
        *dashesLeft -= count;
    // The stroker steps through the offset a dash at a time, and a pattern of an odd count swaps its dashes
    // and gaps each time round.
    const qreal cycle = dashes.size() % 2 == 0 ? period : 2 * period;
    // Whole cycles do not change where the pattern starts: with 4, 2 an offset of 100 becomes 4.
    if (std::abs(pen.dashOffset()) > cycle)
        pen.setDashOffset(std::fmod(pen.dashOffset(), cycle));
    return pen;
}

} // namespace tyxsvg
