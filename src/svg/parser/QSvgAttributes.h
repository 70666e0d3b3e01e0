#pragma once

#include <QString>

class QXmlStreamAttributes;

namespace tyxsvg {

class QSvgHandler;

/// The "id" attribute, or "xml:id" if that is empty.
QString elementId(const QXmlStreamAttributes& attributes);

/// An element's presentation attributes, each empty if it is absent. They point into the attributes given.
struct QSvgAttributes
{
    QSvgAttributes(const QXmlStreamAttributes& attributes, QSvgHandler* handler);

    QString id;
    QStringView color, colorOpacity;
    QStringView fill, fillRule, fillOpacity;
    QStringView stroke, strokeDashArray, strokeDashOffset, strokeLineCap, strokeLineJoin, strokeMiterLimit,
        strokeOpacity, strokeWidth, vectorEffect;
    QStringView fontFamily, fontSize, fontStyle, fontWeight, fontVariant, textAnchor;
    QStringView transform, visibility, opacity, compOp, display;
    QStringView offset, stopColor, stopOpacity;
};

} // namespace tyxsvg
