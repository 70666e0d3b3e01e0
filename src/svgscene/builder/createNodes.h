#pragma once

#include "svgscene/nodes/tyxSvgPathStrokeNode.h"

#include <QHash>
#include <QString>

class QPainter;
class QSGNode;
class tyxSvgCache;

namespace tyxsvg {
class QSvgNode;
struct QSvgExtraStates;
} // namespace tyxsvg

/// Builds the nodes of an element and its children below `parent`, and enters those that have an id in
/// `namedNodes`. The painter paints nothing: it only carries the brush and the pen that elements inherit.
/// The strokes share `dashesLeft` for as long as they live.
void createNodes(tyxsvg::QSvgExtraStates& states, QPainter* painter, tyxSvgCache* cache,
                 const DashesLeft& dashesLeft, QSGNode* parent, tyxsvg::QSvgNode* element,
                 QHash<QString, QSGNode*>& namedNodes);
