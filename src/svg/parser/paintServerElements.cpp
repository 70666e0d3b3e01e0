/*
 * Turns solid colours and gradients into style properties that other elements can paint with. The
 * linear and radial readers work out the geometry and share readGradient for spread, units, link
 * and transform; readStop then adds stops to the finished gradient one at a time. A link to
 * another gradient is either resolved at once by copying, or kept by name with the document.
 */
#include "svg/parser/Keyword.h"
#include "svg/parser/QSvgAttributes.h"
#include "svg/parser/colors.h"
#include "svg/parser/elements.h"
#include "svg/parser/nodeAttributes.h"
#include "svg/parser/transformList.h"
#include "svg/style/paintServers.h"

namespace tyxsvg {
namespace {

constexpr Keyword<QGradient::Spread> kSpreads[] = {{u"pad", QGradient::PadSpread},
                                                   {u"reflect", QGradient::ReflectSpread},
                                                   {u"repeat", QGradient::RepeatSpread}};

QSvgGradientStyle* asGradient(QSvgStyleProperty* style)
{
    // Null is accepted because the lookup of a linked style may find nothing.
    return style && style->type() == QSvgStyleProperty::GRADIENT ? static_cast<QSvgGradientStyle*>(style)
                                                                 : nullptr;
}

void inheritFromLink(QSvgGradientStyle* style, const Element& element)
{
    const QString link = element.text("xlink:href").toString();
    const QSvgGradientStyle* linked = asGradient(element.parent->styleProperty(link));
    if (!linked) {
        // No gradient is known under this name yet, so the name is kept in place of the stops.
        style->setStopLink(link, element.handler->document());
        return;
    }

    style->setMatrix(linked->matrix());
    // A linked gradient that is itself waiting for its stops has none to copy, so its own link is
    // passed on and both end up naming the same source.
    if (linked->stopLink().isEmpty()) {
        style->setStops(linked->stops());
        // Copied stops are charged to the budget, or a chain of links could multiply them at no
        // cost.
        element.handler->budget().addNodes(linked->stops().size());
    } else {
        style->setStopLink(linked->stopLink(), element.handler->document());
    }
}

PropertyPointer readGradient(QGradient gradient, const Element& element)
{
    // The stops are read after this, so "currentColor" in them can refer to the colour of the
    // gradient.
    setCurrentColor(element.text("color"), element.text("color-opacity"), element.handler);

    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    gradient.setSpread(lookUp(kSpreads, element.text("spreadMethod")).value_or(QGradient::PadSpread));
    // Bounding box units are the default. Other values leave the logical mode of QGradient, in
    // which coordinates are those of the painter.
    if (!element.has("gradientUnits") || element.is("gradientUnits", "objectBoundingBox"))
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);

    auto* style = new QSvgGradientStyle(gradient);
    if (element.has("xlink:href"))
        inheritFromLink(style, element);
    // This has to come after the link, because the gradient's own transform replaces the inherited
    // matrix and is not combined with it.
    if (element.has("gradientTransform"))
        style->setMatrix(parseTransformList(element.text("gradientTransform")));
    return style;
}

} // namespace

PropertyPointer readSolidColor(const Element& element)
{
    const std::optional<QColor> color = parseColorWithOpacity(
        element.text("solid-color"), element.textOr("solid-opacity", "opacity"), element.handler);
    // A colour that cannot be read gives no style at all.
    return color ? new QSvgSolidColorStyle(*color) : nullptr;
}

PropertyPointer readLinearGradient(const Element& element)
{
    const QPointF start(element.length("x1").fraction(), element.length("y1").fraction());
    // A missing x2 means the far edge, while a written "0" stays 0. "50%" and "0.5" both give 0.5.
    const QPointF end(element.has("x2") ? element.length("x2").fraction() : 1,
                      element.length("y2").fraction());
    return readGradient(QLinearGradient(start, end), element);
}

PropertyPointer readRadialGradient(const Element& element)
{
    const QPointF centre(element.number("cx", 0.5), element.number("cy", 0.5));
    // A focus coordinate that is not given follows the centre: with cx 0.3 and no fx, it is 0.3
    // too.
    const QPointF focus(element.number("fx", centre.x()), element.number("fy", centre.y()));
    return readGradient(QRadialGradient(centre, element.number("r", 0.5), focus), element);
}

bool readStop(QSvgStyleProperty* style, const Element& element)
{
    QSvgGradientStyle* gradient = asGradient(style);
    if (!gradient)
        return false;

    const QSvgAttributes given(element.attributes, element.handler);
    const Length offset = parseLengthValue(given.offset, element.handler);
    const QStringView color = given.stopColor.isEmpty() ? QStringView(u"#000000") : given.stopColor;
    // An offset of "25%" becomes 0.25, but "25 %" is not well formed and counts as 0. A missing
    // colour was replaced by black above; one that is given but unreadable still adds a stop, with
    // an invalid QColor.
    gradient->addStop(offset.wellFormed ? offset.fraction() : 0,
                      parseColorWithOpacity(color, given.stopOpacity, element.handler).value_or(QColor()));
    // The count is taken after the stop was added, so the budget sees the gradient's new size each
    // time.
    element.handler->budget().noteSharedValue(gradient->stops().size());
    return true;
}

} // namespace tyxsvg
