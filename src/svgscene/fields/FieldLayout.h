#pragma once

#include <QImage>
#include <QPainterPath>

/// How an outline lies in the raster from which its distance field is taken: the longer side of its bounds
/// reaches from border to border, and the shorter one is centred.
struct FieldLayout
{
    QSizeF rasterSize;
    int border;
    int fieldSize; ///< Samples along each side of the raster.

    /// False for bounds that are a point, or too small or too large to be scaled to the raster.
    bool canHold(const QRectF& bounds) const;

    /// The outline painted without antialiasing, one byte of alpha per pixel.
    QImage rasterise(const QPainterPath& path) const;

    /// Whether the outline leaves the raster blank. Quick only for points and single lines.
    bool paintsNothing(const QPainterPath& path) const;

    /// The square that the raster covers, in the outline's coordinates.
    QRectF coveredSquare(const QRectF& bounds) const;

    /// The samples whose rim runs round the bounds at the distance of the border, or up to a sample further.
    QRect frameAround(const QRectF& bounds) const;

private:
    float scaleFor(const QRectF& bounds) const;
};
