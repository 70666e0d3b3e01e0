/*
 * Transfers the attributes that elements have in common from the parsed text to a node.
 * readCoreAttributes handles identity and the conditions for a switch, while
 * applyPresentationAttributes turns the rest into style properties, visibility and display mode.
 * Keyword tables map text to setters or enum values. The current colour is shared state on a stack
 * in the handler, and has to be settled before the fill and stroke are read.
 */
#include "svg/parser/nodeAttributes.h"

#include "svg/model/QSvgNode.h"
#include "svg/parser/Element.h"
#include "svg/parser/Keyword.h"
#include "svg/parser/QSvgAttributes.h"
#include "svg/parser/colors.h"
#include "svg/parser/styleAttributes.h"
#include "svg/parser/transformList.h"
#include "svg/ranges.h"
#include "svg/style/painterStyles.h"

#include <QDebug>

namespace tyxsvg {
namespace {

// The value of each row is the setter to call, so another attribute that holds a comma-separated
// list needs just a row here.
constexpr Keyword<void (QSvgNode::*)(const QStringList&)> kRequirements[] = {
    {u"requiredFeatures", &QSvgNode::setRequiredFeatures},
    {u"requiredExtensions", &QSvgNode::setRequiredExtensions},
    {u"systemLanguage", &QSvgNode::setRequiredLanguages},
    {u"requiredFormats", &QSvgNode::setRequiredFormats},
    {u"requiredFonts", &QSvgNode::setRequiredFonts},
};

constexpr Keyword<QPainter::CompositionMode> kCompositionModes[] = {
    {u"clear", QPainter::CompositionMode_Clear},
    {u"src", QPainter::CompositionMode_Source},
    {u"dst", QPainter::CompositionMode_Destination},
    {u"src-over", QPainter::CompositionMode_SourceOver},
    {u"dst-over", QPainter::CompositionMode_DestinationOver},
    {u"src-in", QPainter::CompositionMode_SourceIn},
    {u"dst-in", QPainter::CompositionMode_DestinationIn},
    {u"src-out", QPainter::CompositionMode_SourceOut},
    {u"dst-out", QPainter::CompositionMode_DestinationOut},
    {u"src-atop", QPainter::CompositionMode_SourceAtop},
    {u"dst-atop", QPainter::CompositionMode_DestinationAtop},
    {u"xor", QPainter::CompositionMode_Xor},
    {u"plus", QPainter::CompositionMode_Plus},
    {u"multiply", QPainter::CompositionMode_Multiply},
    {u"screen", QPainter::CompositionMode_Screen},
    {u"overlay", QPainter::CompositionMode_Overlay},
    {u"darken", QPainter::CompositionMode_Darken},
    {u"lighten", QPainter::CompositionMode_Lighten},
    {u"color-dodge", QPainter::CompositionMode_ColorDodge},
    {u"color-burn", QPainter::CompositionMode_ColorBurn},
    {u"hard-light", QPainter::CompositionMode_HardLight},
    {u"soft-light", QPainter::CompositionMode_SoftLight},
    {u"difference", QPainter::CompositionMode_Difference},
    {u"exclusion", QPainter::CompositionMode_Exclusion},
};

constexpr Keyword<QSvgNode::DisplayMode> kDisplayModes[] = {
    {u"inline", QSvgNode::DisplayInline},
    {u"block", QSvgNode::DisplayBlock},
    {u"list-item", QSvgNode::DisplayListItem},
    {u"run-in", QSvgNode::DisplayRunIn},
    {u"compact", QSvgNode::DisplayCompact},
    {u"marker", QSvgNode::DisplayMarker},
    {u"table", QSvgNode::DisplayTable},
    {u"inline-table", QSvgNode::DisplayInlineTable},
    {u"table-header-group", QSvgNode::DisplayTableHeaderGroup},
    {u"table-footer-group", QSvgNode::DisplayTableFooterGroup},
    {u"table-row", QSvgNode::DisplayTableRow},
    {u"table-column-group", QSvgNode::DisplayTableColumnGroup},
    {u"table-column", QSvgNode::DisplayTableColumn},
    {u"table-cell", QSvgNode::DisplayTableCell},
    {u"table-caption", QSvgNode::DisplayTableCaption},
    {u"none", QSvgNode::DisplayNone},
    {u"inherit", QSvgNode::DisplayInherit},
};

void applyTransform(QSvgNode* node, QStringView text)
{
    if (text.isEmpty())
        return;
    const QMatrix matrix = parseTransformList(text);
    // An identity matrix would change nothing when drawn, so the node gets no transform style for
    // it.
    if (!matrix.isIdentity())
        node->appendStyleProperty(new QSvgTransformStyle(QTransform(matrix)));
}

void applyVisibility(QSvgNode* node, QStringView text)
{
    // The parent's visibility is copied now and not looked up when drawing, so the parent must
    // have its own before its children are read.
    if (node->parent() && !isGiven(text))
        node->setVisible(node->parent()->isVisible());
    else
        node->setVisible(text != QLatin1String("hidden") && text != QLatin1String("collapse"));
}

void applyOpacity(QSvgNode* node, QStringView text)
{
    if (text.isEmpty())
        return;
    bool readable = false;
    // The whole text has to be a number: "0.5" is taken, while "50%" fails to convert and adds no
    // style.
    const qreal opacity = text.trimmed().toString().toDouble(&readable);
    if (readable)
        node->appendStyleProperty(new QSvgOpacityStyle(clampedToUnit(opacity)));
}

void applyComposition(QSvgNode* node, QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return;
    const auto mode = lookUp(kCompositionModes, text);
    if (!mode)
        qDebug() << "Operation: " << text.toString() << " is not implemented";
    // An unknown name still adds a style, with SourceOver as its mode; only empty text adds none.
    node->appendStyleProperty(new QSvgCompOpStyle(mode.value_or(QPainter::CompositionMode_SourceOver)));
}

} // namespace

void readCoreAttributes(QSvgNode* node, const Element& element)
{
    // Going through the attributes that are present means that a setter runs only for a
    // requirement the element states. An empty value then still sets an empty list, which is
    // different from not calling the setter.
    for (const QXmlStreamAttribute& attribute : element.attributes) {
        if (const auto setRequirement = lookUp(kRequirements, attribute.qualifiedName())) {
            QStringList items = attribute.value().toString().split(u',');
            // Splitting "a,,b" gives an empty item in the middle, and splitting empty text gives a
            // single empty one. Both are dropped here, so the first leaves "a" and "b" and the
            // second leaves nothing.
            items.removeAll(QString());
            (node->**setRequirement)(items);
        }
    }
    node->setNodeId(element.id());
    node->setXmlClass(element.text("class").toString());
}

void applyPresentationAttributes(QSvgNode* node, const QSvgAttributes& attributes, QSvgHandler* handler)
{
    // This comes first so that "currentColor" in the fill or stroke of the same element means the
    // colour given on that element, not the one around it.
    setCurrentColor(attributes.color, attributes.colorOpacity, handler);
    applyFillAttributes(node, attributes, handler);
    applyStrokeAttributes(node, attributes, handler);
    applyFontAttributes(node, attributes, handler);
    applyTransform(node, attributes.transform);
    applyVisibility(node, attributes.visibility);
    applyOpacity(node, attributes.opacity);
    applyComposition(node, attributes.compOp);
    // A missing or unknown display value counts as "block".
    node->setDisplayMode(
        lookUp(kDisplayModes, attributes.display.trimmed()).value_or(QSvgNode::DisplayBlock));
}

void setCurrentColor(QStringView color, QStringView opacity, QSvgHandler* handler)
{
    // The colour is parsed before the stack is touched, so text that is no colour leaves the
    // surrounding one in force.
    if (const std::optional<QColor> current = parseColorWithOpacity(color, opacity, handler)) {
        // The top entry is replaced, not covered by another. The depth stays as it was, which
        // keeps pushes and pops elsewhere in balance, but an entry must already be there.
        handler->popColor();
        handler->pushColor(*current);
    }
}

} // namespace tyxsvg
