/*
 * Sorts the attributes of one element into the fields of QSvgAttributes by way of a table that
 * pairs attribute names with pointers to members. The constructor walks the attributes once and
 * lets the entry found for a name choose the field to set; a name without an entry is passed over.
 * The id goes its own way through elementId(), since it has a second name to fall back on.
 */
#include "svg/parser/QSvgAttributes.h"

#include "svg/parser/Keyword.h"

#include <QXmlStreamAttributes>

namespace tyxsvg {
namespace {

// A new presentation attribute needs a row here as well as a field: without the row its field
// stays null, as if no element ever gave it.
constexpr Keyword<QStringView QSvgAttributes::*> kFields[] = {
    {u"color", &QSvgAttributes::color},
    {u"color-opacity", &QSvgAttributes::colorOpacity},
    {u"fill", &QSvgAttributes::fill},
    {u"fill-rule", &QSvgAttributes::fillRule},
    {u"fill-opacity", &QSvgAttributes::fillOpacity},
    {u"stroke", &QSvgAttributes::stroke},
    {u"stroke-dasharray", &QSvgAttributes::strokeDashArray},
    {u"stroke-dashoffset", &QSvgAttributes::strokeDashOffset},
    {u"stroke-linecap", &QSvgAttributes::strokeLineCap},
    {u"stroke-linejoin", &QSvgAttributes::strokeLineJoin},
    {u"stroke-miterlimit", &QSvgAttributes::strokeMiterLimit},
    {u"stroke-opacity", &QSvgAttributes::strokeOpacity},
    {u"stroke-width", &QSvgAttributes::strokeWidth},
    {u"vector-effect", &QSvgAttributes::vectorEffect},
    {u"font-family", &QSvgAttributes::fontFamily},
    {u"font-size", &QSvgAttributes::fontSize},
    {u"font-style", &QSvgAttributes::fontStyle},
    {u"font-weight", &QSvgAttributes::fontWeight},
    {u"font-variant", &QSvgAttributes::fontVariant},
    {u"text-anchor", &QSvgAttributes::textAnchor},
    {u"transform", &QSvgAttributes::transform},
    {u"visibility", &QSvgAttributes::visibility},
    {u"opacity", &QSvgAttributes::opacity},
    {u"comp-op", &QSvgAttributes::compOp},
    {u"display", &QSvgAttributes::display},
    {u"offset", &QSvgAttributes::offset},
    {u"stop-color", &QSvgAttributes::stopColor},
    {u"stop-opacity", &QSvgAttributes::stopOpacity},
};

} // namespace

QString elementId(const QXmlStreamAttributes& attributes)
{
    const QStringRef id = attributes.value(QLatin1String("id"));
    // The string is a copy, so unlike the views in the other fields it outlives the attributes.
    return (id.isEmpty() ? attributes.value(QLatin1String("xml:id")) : id).toString();
}

QSvgAttributes::QSvgAttributes(const QXmlStreamAttributes& attributes, QSvgHandler*)
    : id(elementId(attributes))
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        // The qualified name keeps its prefix, so "x:fill" is looked up as such and not as "fill".
        if (const auto field = lookUp(kFields, attribute.qualifiedName()))
            this->** field = attribute.value();
    }
}

} // namespace tyxsvg
