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

} // namespace

QPen defaultPen()
{
    static const QPen shared = [] {
        QPen pen(Qt::NoBrush, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(kDefaultMiterLimit);
        return pen;
    }();
    return shared;
}

bool isPaintable(const QPainter* painter, const QRectF& extent)
{
    const QPen& pen = painter->pen();
    const qreal reach = pen.style() == Qt::NoPen ? 0 : pen.widthF();
    const QRectF covered = extent.normalized().adjusted(-reach, -reach, reach, reach);
    const QTransform toDevice = painter->combinedTransform();
    return isWithin(toDevice, kLargestNumber) && isWithin(covered, kLargestNumber) &&
           isWithin(toDevice.mapRect(covered), kLargestDeviceCoordinate);
}

qreal controlPolygonLength(const QPainterPath& outline)
{
    qreal length = 0;
    for (int i = 1; i < outline.elementCount(); ++i) {
        if (!outline.elementAt(i).isMoveTo())
            length += QLineF(outline.elementAt(i - 1), outline.elementAt(i)).length();
    }
    return length;
}

QPen withBoundedDashes(QPen pen, qreal outlineLength, const QTransform& transform)
{
    const QVector<qreal> dashes = pen.dashPattern().mid(0, kDashesQtUses);
    if (dashes.isEmpty())
        return pen;

    if (pen.isCosmetic())
        outlineLength *=
            std::hypot(transform.m11(), transform.m12()) + std::hypot(transform.m21(), transform.m22());
    const qreal unit = pen.widthF() > 0 ? pen.widthF() : 1;
    const qreal period = std::accumulate(dashes.begin(), dashes.end(), qreal(0));
    const bool usable = *std::min_element(dashes.begin(), dashes.end()) >= 0 && period > 0 &&
                        period <= kLongestDashPattern && std::isfinite(pen.dashOffset());

    if (!usable || !(outlineLength / (period * unit) * (dashes.size() / 2) <= kMostDashes))
        pen.setStyle(Qt::SolidLine);
    else if (std::abs(pen.dashOffset()) > kLongestDashPattern)
        pen.setDashOffset(std::fmod(pen.dashOffset(), period));
    return pen;
}

} // namespace tyxsvg
