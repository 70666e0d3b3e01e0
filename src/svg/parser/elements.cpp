/*
 * Maps an element's name to the function that reads it. The kind of function, which the variant
 * remembers, tells what the element yields: a node of its own, a property for its children to add
 * to, an addition to such a property, or work on the node around it.
 */
#include "svg/parser/elements.h"

#include "svg/parser/Keyword.h"

namespace tyxsvg {
namespace {

// Known, but without effect. Unlike an unknown element, these let their characters through to a text.
constexpr NodeFactory kNoNode = [](const Element&) { return NodePointer(); };
constexpr UtilityParser kIgnored = [](const Element&) { return true; };
// A constant of its own, as its type puts the element among those that are read with a style
// property in hand.
constexpr StyleChildParser kIgnoredInStyle = [](QSvgStyleProperty*, const Element&) { return true; };

// The signature of each function picks its alternative in ElementReader, so readLineBreak and the
// two animation readers are UtilityParser, as kIgnored is.
constexpr Keyword<ElementReader> kElements[] = {
    {u"svg", createSvgNode},
    {u"g", createGNode},
    {u"defs", createDefsNode},
    {u"switch", createSwitchNode},

    {u"path", createPathNode},
    {u"rect", createRectNode},
    {u"circle", createCircleNode},
    {u"ellipse", createEllipseNode},
    {u"line", createLineNode},
    {u"polygon", createPolygonNode},
    {u"polyline", createPolylineNode},
    {u"image", createImageNode},
    {u"use", createUseNode},
    {u"text", createTextNode},
    {u"textArea", createTextAreaNode},
    {u"tspan", createTspanNode},
    {u"tbreak", readLineBreak},
    {u"animation", kNoNode},
    {u"video", kNoNode},

    {u"solidColor", readSolidColor},
    {u"linearGradient", readLinearGradient},
    {u"radialGradient", readRadialGradient},
    {u"stop", readStop},

    {u"font", readFont},
    {u"font-face", readFontFace},
    {u"font-face-name", readFontFaceName},
    {u"font-face-src", kIgnoredInStyle},
    {u"font-face-uri", kIgnoredInStyle},
    {u"glyph", readGlyph},
    {u"missing-glyph", readGlyph},

    {u"animateColor", readColorAnimation},
    {u"animateTransform", readTransformAnimation},

    {u"a", kIgnored},
    {u"animate", kIgnored},
    {u"animateMotion", kIgnored},
    {u"audio", kIgnored},
    {u"desc", kIgnored},
    {u"discard", kIgnored},
    {u"foreignObject", kIgnored},
    {u"handler", kIgnored},
    {u"hkern", kIgnored},
    {u"metadata", kIgnored},
    {u"mpath", kIgnored},
    {u"prefetch", kIgnored},
    {u"script", kIgnored},
    {u"set", kIgnored},
    {u"style", kIgnored},
    {u"title", kIgnored},
};

} // namespace

ElementReader readerForElement(QStringView name)
{
    // A name that is not in the table gives the monostate, which a caller can tell from the
    // readers that do nothing.
    return lookUp(kElements, name).value_or(UnknownElement());
}

} // namespace tyxsvg
