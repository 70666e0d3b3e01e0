/*
 * Defines how an outline maps to a square raster and to the samples of its field: scaled by its
 * longer side, centred along the shorter, with a border all round. rasterise(), coveredSquare()
 * and frameAround() express this one mapping in different units and have to change together.
 */
#include "svgscene/fields/FieldLayout.h"

#include <QPainter>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A lone line encloses no area. Two elements in a row that are not moves mean a longer subpath or
// a curve.
bool hasOnlySingleLines(const QPainterPath& path)
{
    for (int i = 1; i < path.elementCount(); ++i) {
        if (!path.elementAt(i - 1).isMoveTo() && !path.elementAt(i).isMoveTo())
            return false;
    }
    return true;
}

} // namespace

// The last test matters for tiny sides: 1e-37 passes as a float, but 1792 / 1e-37 overflows to
// infinity.
bool FieldLayout::canHold(const QRectF& bounds) const
{
    const qreal side = qMax(bounds.width(), bounds.height());
    return side >= std::numeric_limits<float>::min() && side <= std::numeric_limits<float>::max() &&
           std::isfinite(scaleFor(bounds));
}

QImage FieldLayout::rasterise(const QPainterPath& path) const
{
    QImage raster(rasterSize.toSize(), QImage::Format_Alpha8);
    raster.fill(0);
    const QRectF bounds = path.boundingRect();
    if (!canHold(bounds))
        return raster;

    const qreal scale = scaleFor(bounds);
    const qreal excessWidth = bounds.width() - bounds.height();
    QTransform placement;
    // Points pass through these steps from last to first. Bounds of 448 x 224 move down by 112,
    // grow by 1792 / 448 = 4 and shift by 128, so they fill rows 576 to 1472 of 2048.
    placement.translate(border, border);
    placement.scale(scale, scale);
    placement.translate(-bounds.x(), -bounds.y());
    placement.translate(qMax(-excessWidth, 0.0) / 2, qMax(excessWidth, 0.0) / 2);

    QPainter painter(&raster);
    painter.setTransform(placement);
    painter.fillPath(path, Qt::black);
    painter.end();
    return raster;
}

bool FieldLayout::paintsNothing(const QPainterPath& path) const
{
    if (path.boundingRect().isEmpty() || hasOnlySingleLines(path))
        return true;
    const QImage raster = rasterise(path);
    // QPainter does not antialias unless told to, so a painted pixel is 0xff.
    return raster.isNull() || !std::memchr(raster.constBits(), 0xff, size_t(raster.sizeInBytes()));
}

QRectF FieldLayout::coveredSquare(const QRectF& bounds) const
{
    const qreal side = qMax(bounds.width(), bounds.height());
    // The border in the outline's units: 128 * 448 / 1792 = 32, for a square of 512.
    const qreal margin = border * side / (rasterSize.width() - 2 * border);
    return {bounds.x() + (bounds.width() - side) / 2 - margin,
            bounds.y() + (bounds.height() - side) / 2 - margin, side + 2 * margin, side + 2 * margin};
}

QRect FieldLayout::frameAround(const QRectF& bounds) const
{
    const QRect all(0, 0, fieldSize, fieldSize);
    if (!canHold(bounds))
        return all;
    const qreal side = qMax(bounds.width(), bounds.height());
    const qreal samplesPerUnit = fieldSize / coveredSquare(bounds).width();
    // For 448 x 224 there are 128 / 512 = 0.25 samples per unit, so dy is 112 * 0.25 = 28 and the
    // frame is 128 x 72. Truncation can only widen it.
    const auto dx = int((side - bounds.width()) / 2 * samplesPerUnit);
    const auto dy = int((side - bounds.height()) / 2 * samplesPerUnit);
    return all.adjusted(dx, dy, -dx, -dy);
}

// Single precision is part of what defines the bytes of a field.
float FieldLayout::scaleFor(const QRectF& bounds) const
{
    return (float(rasterSize.width()) - float(2 * border)) / float(qMax(bounds.width(), bounds.height()));
}
