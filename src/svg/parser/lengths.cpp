/*
 * Splits a length into its number and unit, and converts it to pixels. The same table serves both
 * directions: parseLengthValue finds a unit by its suffix, and Length::pixels finds the factor by
 * type.
 */
#include "svg/parser/lengths.h"

#include "svg/parser/numbers.h"

namespace tyxsvg {
namespace {

struct Unit
{
    QStringView suffix;
    QSvgHandler::LengthType type;
    qreal pixels;
};

constexpr Unit kUnits[] = {
    {u"%", QSvgHandler::Percent, 1},
    {u"px", QSvgHandler::Pixels, 1},
    {u"pc", QSvgHandler::Picas, 1},
    {u"pt", QSvgHandler::Points, kPixelsPerPoint},
    {u"mm", QSvgHandler::Millimetres, 3.543307},
    {u"cm", QSvgHandler::Centimetres, 35.43307},
    {u"in", QSvgHandler::Inches, 90},
};

} // namespace

qreal Length::pixels() const
{
    for (const Unit& unit : kUnits) {
        if (unit.type == type)
            return value * unit.pixels;
    }
    // A type without a row in the table keeps its value unscaled.
    return value;
}

Length parseLengthValue(QStringView text, const QSvgHandler* handler)
{
    text = text.trimmed();
    QSvgHandler::LengthType type = handler->defaultCoordinateSystem();
    for (const Unit& unit : kUnits) {
        if (text.endsWith(unit.suffix)) {
            // Space before the unit stays in the text, so "10 px" gives 10 but is not well formed.
            text.chop(unit.suffix.size());
            type = unit.type;
            break;
        }
    }
    TextCursor cursor(text);
    const qreal value = scanNumber(cursor);
    return {value, type, cursor.atEnd()};
}

} // namespace tyxsvg
