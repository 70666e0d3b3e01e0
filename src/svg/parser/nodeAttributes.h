#pragma once

#include <QString>

/// The attributes that any element which makes a node may have.
namespace tyxsvg {

class QSvgHandler;
class QSvgNode;
struct Element;
struct QSvgAttributes;

/// The id, the class, and the requirements that a switch tests.
void readCoreAttributes(QSvgNode* node, const Element& element);

/// Gives the node its style, visibility and display mode. What cannot be read sets nothing.
void applyPresentationAttributes(QSvgNode* node, const QSvgAttributes& attributes, QSvgHandler* handler);

/// Makes "currentColor" mean this colour inside the element being read, if it is one.
void setCurrentColor(QStringView color, QStringView opacity, QSvgHandler* handler);

} // namespace tyxsvg
