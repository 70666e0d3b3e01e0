#pragma once

#include <QStringView>

class QXmlStreamAttributes;

namespace tyxsvg {

/// An element's presentation attributes, each empty if it is absent. They point into the attributes given.
struct QSvgAttributes
{
    explicit QSvgAttributes(const QXmlStreamAttributes& attributes);

    QStringView color, colorOpacity;
    QStringView fill, fillRule, fillOpacity;
    QStringView stroke, strokeDashArray, strokeDashOffset, strokeLineCap, strokeLineJoin, strokeMiterLimit,
        strokeOpacity, strokeWidth, vectorEffect;
    QStringView fontFamily, fontSize, fontStyle, fontWeight, fontVariant, textAnchor;
    QStringView transform, visibility, opacity, compOp, display;
    QStringView offset, stopColor, stopOpacity;
};

} // namespace tyxsvg
