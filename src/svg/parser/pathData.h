#pragma once

#include <QPainterPath>
#include <QStringView>

namespace tyxsvg {

/// Appends the outline that a "d" attribute describes. False if it stopped at an unknown command; the path
/// then holds what came before. Values that do not make up a whole step are dropped.
bool parsePathData(QStringView data, QPainterPath& path);

/// The outline of an element: as much as can be read, with the winding fill rule.
QPainterPath outlineFromPathData(QStringView data);

} // namespace tyxsvg
