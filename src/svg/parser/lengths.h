#pragma once

#include "svg/parser/QSvgHandler.h"

namespace tyxsvg {

constexpr qreal kPixelsPerPoint = 1.25;

/// A number with a unit.
struct Length
{
    qreal value;
    QSvgHandler::LengthType type;
    bool wellFormed; ///< Nothing stood between the number and the unit.

    /// At 90 pixels to the inch. Percentages and picas are left as they are.
    qreal pixels() const;
    /// A percentage as a fraction of 1; any other unit is ignored.
    qreal fraction() const { return type == QSvgHandler::Percent ? value / 100 : value; }
};

/// Without a unit, the length is in the handler's default coordinate system.
Length parseLengthValue(QStringView text, const QSvgHandler* handler);

} // namespace tyxsvg
