#pragma once

#include "svg/model/QSvgNode.h"
#include "svg/parser/Element.h"

#include <memory>
#include <variant>

/// What each element of a file stands for.
namespace tyxsvg {

using NodePointer = std::unique_ptr<QSvgNode>;
using PropertyPointer = QSvgRefCounter<QSvgStyleProperty>;

/// Makes the element's node, or null if there is to be none.
using NodeFactory = NodePointer (*)(const Element&);
/// Makes the property that the element's children add to; null if it cannot.
using StyleFactory = PropertyPointer (*)(const Element&);
/// Adds to such a property; false if it cannot.
using StyleChildParser = bool (*)(QSvgStyleProperty*, const Element&);
/// Works on the node that the element stands in; false if it cannot.
using UtilityParser = bool (*)(const Element&);

using UnknownElement = std::monostate;
using ElementReader =
    std::variant<UnknownElement, NodeFactory, StyleFactory, StyleChildParser, UtilityParser>;

ElementReader readerForElement(QStringView name);

// nodeElements.cpp
NodePointer createSvgNode(const Element& element);
NodePointer createGNode(const Element& element);
NodePointer createDefsNode(const Element& element);
NodePointer createSwitchNode(const Element& element);
NodePointer createCircleNode(const Element& element);
NodePointer createEllipseNode(const Element& element);
NodePointer createLineNode(const Element& element);
NodePointer createPathNode(const Element& element);
NodePointer createPolygonNode(const Element& element);
NodePointer createPolylineNode(const Element& element);
NodePointer createRectNode(const Element& element);
NodePointer createTextNode(const Element& element);
NodePointer createTextAreaNode(const Element& element);
NodePointer createTspanNode(const Element& element);
NodePointer createUseNode(const Element& element);
bool readLineBreak(const Element& element);

// imageElement.cpp
NodePointer createImageNode(const Element& element);

// paintServerElements.cpp
PropertyPointer readSolidColor(const Element& element);
PropertyPointer readLinearGradient(const Element& element);
PropertyPointer readRadialGradient(const Element& element);
bool readStop(QSvgStyleProperty* style, const Element& element);

// fontElements.cpp
PropertyPointer readFont(const Element& element);
bool readFontFace(QSvgStyleProperty* style, const Element& element);
bool readFontFaceName(QSvgStyleProperty* style, const Element& element);
bool readGlyph(QSvgStyleProperty* style, const Element& element);

// animationElements.cpp
bool readColorAnimation(const Element& element);
bool readTransformAnimation(const Element& element);

} // namespace tyxsvg
