/*
 * Creates the nodes for the document, its groups, shapes, texts and uses from the attributes of
 * one element. Each factory reads its geometry through Element and hands the new node to the
 * caller, with element.parent as the parent; the document itself has none. A null result means
 * that no node is made, as for a use whose target cannot be drawn. createSvgNode also changes
 * shared state: it sets the handler's default unit for the lengths that are read afterwards.
 */
#include "svg/model/QSvgSwitch.h"
#include "svg/model/QSvgText.h"
#include "svg/model/QSvgTinyDocument.h"
#include "svg/model/QSvgUse.h"
#include "svg/model/shapes.h"
#include "svg/parser/elements.h"
#include "svg/parser/numbers.h"
#include "svg/parser/pathData.h"
#include "svg/ranges.h"

#include <optional>

namespace tyxsvg {
namespace {

/// Nothing unless there are exactly four values.
std::optional<QRectF> parseViewBox(QStringView text, const QSvgHandler* handler)
{
    const auto isSeparator = [](QChar c) {
        return c == u',' || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };

    NumberArray values;
    for (const QChar* next = text.begin(); next != text.end();) {
        // A run of separators counts as one, so "0, 0  20,10" gives four values. Of each value
        // just the number is used, and a unit after it has no effect: "20px" is 20.
        const QChar* end = std::find_if(next, text.end(), isSeparator);
        if (end != next)
            values.append(parseLengthValue(QStringView(next, end), handler).value);
        next = std::find_if_not(end, text.end(), isSeparator);
    }
    if (values.size() != 4)
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}

/// In pixels, except that a size in points stays in points.
qreal documentExtent(const Length& length)
{
    // createSvgNode makes up for the points when it derives a view box from the size.
    return length.type == QSvgHandler::Points ? length.value : length.pixels();
}

QRectF rectAroundCentre(const Element& element, qreal rx, qreal ry)
{
    // For a centre of 50 and a radius of 10, the side starts at 40 and is 20 long.
    return {element.number("cx") - rx, element.number("cy") - ry, 2 * rx, 2 * ry};
}

QPolygonF readPoints(const Element& element)
{
    TextCursor text(element.text("points"));
    const QVector<qreal> values = scanNumberList(text);
    // The integer division drops a last value that has no partner: five values make two points.
    QPolygonF points(values.size() / 2);
    for (int i = 0; i < points.size(); ++i)
        points[i] = {values[2 * i], values[2 * i + 1]};
    return points;
}

int radiusInPercent(qreal radius, qreal halfSide)
{
    // A radius of 5 on a half side of 20 is 5 * (100 / 20) = 25 percent. A side of no length is
    // handled first, since it cannot be divided by, and the clamp turns a negative radius into 0.
    return halfSide == 0 ? 0 : std::clamp(truncated(radius * (100 / halfSide)), 0, 100);
}

std::unique_ptr<QSvgText> createText(const Element& element)
{
    return std::make_unique<QSvgText>(element.parent,
                                      QPointF(element.length("x").value, element.length("y").value));
}

QString linkedId(const Element& element)
{
    // The first character, the "#" of a local reference, is cut off: "#a" becomes "a". The plain
    // "href" is consulted only if this leaves nothing.
    const QString id = element.text("xlink:href").toString().mid(1);
    return id.isEmpty() ? element.text("href").toString().mid(1) : id;
}

} // namespace

NodePointer createSvgNode(const Element& element)
{
    auto document = std::make_unique<QSvgTinyDocument>();
    const Length width = element.length("width");
    const Length height = element.length("height");
    const QSizeF size(documentExtent(width), documentExtent(height));
    // Without the attribute the setter is not called, so the document keeps the width it started
    // with; the same goes for the height.
    if (element.has("width"))
        document->setWidth(truncated(size.width()), width.type == QSvgHandler::Percent);
    if (element.has("height"))
        document->setHeight(truncated(size.height()), height.type == QSvgHandler::Percent);

    // An explicit view box wins. Otherwise the size takes its place, provided that neither side is
    // zero, as a view box without area could not be scaled to a target.
    if (const auto viewBox = parseViewBox(element.text("viewBox"), element.handler)) {
        document->setViewBox(*viewBox);
    } else if (size.width() != 0 && size.height() != 0) {
        // A size in points was kept in points, but the contents are in pixels. For 80pt by 40pt
        // the document is 80 by 40 and the view box 100 by 50.
        const qreal scale = height.type == QSvgHandler::Points ? kPixelsPerPoint : 1;
        document->setViewBox(QRectF(QPointF(), size * scale));
    }
    // This must follow the reading of the width and height, whose numbers without a unit are still
    // in the previous default system.
    element.handler->setDefaultCoordinateSystem(QSvgHandler::Pixels);
    return document;
}

NodePointer createGNode(const Element& element)
{
    return std::make_unique<QSvgG>(element.parent);
}

NodePointer createDefsNode(const Element& element)
{
    return std::make_unique<QSvgDefs>(element.parent);
}

NodePointer createSwitchNode(const Element& element)
{
    return std::make_unique<QSvgSwitch>(element.parent);
}

NodePointer createCircleNode(const Element& element)
{
    const qreal radius = element.number("r");
    return std::make_unique<QSvgCircle>(element.parent, rectAroundCentre(element, radius, radius));
}

NodePointer createEllipseNode(const Element& element)
{
    const QRectF rect = rectAroundCentre(element, element.number("rx"), element.number("ry"));
    return std::make_unique<QSvgEllipse>(element.parent, rect);
}

NodePointer createLineNode(const Element& element)
{
    const QLineF line(element.number("x1"), element.number("y1"), element.number("x2"), element.number("y2"));
    return std::make_unique<QSvgLine>(element.parent, line);
}

NodePointer createPathNode(const Element& element)
{
    return std::make_unique<QSvgPath>(element.parent, outlineFromPathData(element.text("d")));
}

NodePointer createPolygonNode(const Element& element)
{
    return std::make_unique<QSvgPolygon>(element.parent, readPoints(element));
}

NodePointer createPolylineNode(const Element& element)
{
    return std::make_unique<QSvgPolyline>(element.parent, readPoints(element));
}

NodePointer createRectNode(const Element& element)
{
    const QRectF rect(element.number("x"), element.number("y"), element.length("width").pixels(),
                      element.length("height").pixels());
    const QSizeF half = rect.size() / 2;
    qreal rx = std::min(half.width(), element.number("rx"));
    qreal ry = std::min(half.height(), element.number("ry"));
    // A single given radius serves for both directions, after it was limited by its own side only.
    // For a rectangle of 100 by 10 with rx 10, ry becomes 10 as well, although half the height is
    // 5; radiusInPercent then gives 20 for rx, and brings the 200 for ry down to 100.
    if (element.has("rx") && !element.has("ry"))
        ry = rx;
    else if (element.has("ry") && !element.has("rx"))
        rx = ry;
    return std::make_unique<QSvgRect>(element.parent, rect, radiusInPercent(rx, half.width()),
                                      radiusInPercent(ry, half.height()));
}

NodePointer createTextNode(const Element& element)
{
    return createText(element);
}

NodePointer createTextAreaNode(const Element& element)
{
    auto text = createText(element);
    text->setTextArea({element.length("width").value, element.length("height").value});
    return text;
}

NodePointer createTspanNode(const Element& element)
{
    return std::make_unique<QSvgTspan>(element.parent);
}

NodePointer createUseNode(const Element& element)
{
    const QString id = linkedId(element);
    QSvgNode* link = nullptr;
    // The check is what makes the cast valid. Under a parent that is no structure node the link
    // stays null, and the use is dropped below.
    if (element.parent->isStructure())
        link = static_cast<QSvgStructureNode*>(element.parent)->scopeNode(id);

    // A node that is still being read contains this one, and would be drawn inside itself without end.
    if (!link || !element.handler->budget().isComplete(link)) {
        qWarning("link %s hasn't been detected!", qPrintable(id));
        return nullptr;
    }
    const QPointF offset(element.length("x").pixels(), element.length("y").pixels());
    return std::make_unique<QSvgUse>(offset, element.parent, link);
}

bool readLineBreak(const Element& element)
{
    // Only a text area takes line breaks, and its type also vouches for the cast below.
    if (element.parent->type() != QSvgNode::TEXTAREA)
        return false;
    static_cast<QSvgText*>(element.parent)->addLineBreak();
    return true;
}

} // namespace tyxsvg
