/*
 * Looks up attributes of a start tag, with a substitute where one is absent or empty.
 */
#include "svg/parser/Element.h"

#include "svg/parser/numbers.h"

namespace tyxsvg {

QStringView Element::textOr(const char* name, const char* otherName) const
{
    const QStringView value = text(name);
    return value.isEmpty() ? text(otherName) : value;
}

qreal Element::number(const char* name, qreal fallback) const
{
    const QStringView value = text(name);
    // Malformed text still goes to the parser, not to `fallback`.
    return value.isEmpty() ? fallback : stringRefToNumber(value);
}

} // namespace tyxsvg
