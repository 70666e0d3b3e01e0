#pragma once

#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

/// A file may hold any number at all. These keep it from overflowing whatever it is handed to.
namespace tyxsvg {

/// Numbers read from a file stay within single precision, which is what SVG promises and OpenGL takes.
constexpr qreal kLargestNumber = std::numeric_limits<float>::max();

/// The sum of two such values still fits an int.
constexpr qreal kLargestInt = 1e9;

/// Drops the fraction; saturates at kLargestInt, and gives 0 for NaN.
inline int truncated(qreal value)
{
    return std::isnan(value) ? 0 : int(std::clamp(value, -kLargestInt, kLargestInt));
}

/// Clamps to 0 to 1; gives 0 for NaN.
inline qreal clampedToUnit(qreal value)
{
    return value > 0 ? std::min(value, qreal(1)) : 0;
}

/// False if a value is NaN or further from 0 than the limit.
inline bool isWithin(std::initializer_list<qreal> values, qreal limit)
{
    return std::all_of(values.begin(), values.end(),
                       [limit](qreal value) { return std::abs(value) <= limit; });
}

inline bool isWithin(const QRectF& rect, qreal limit)
{
    return isWithin({rect.left(), rect.top(), rect.right(), rect.bottom()}, limit);
}

inline bool isWithin(const QTransform& t, qreal limit)
{
    return isWithin({t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}, limit);
}

} // namespace tyxsvg
