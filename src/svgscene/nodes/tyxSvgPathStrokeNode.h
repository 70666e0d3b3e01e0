#pragma once

#include "svgscene/nodes/tyxSvgPathNode.h"

#include <QPen>

/// The pen with its dash pattern and dash offset multiplied by the factor.
QPen withDashesScaled(QPen pen, qreal factor);

/// Strokes a path, by filling the outline of its stroke.
/// Unlike QPainter, it takes the pen's dash pattern and dash offset in the units of the path.
class tyxSvgPathStrokeNode : public tyxSvgPathNode
{
public:
    explicit tyxSvgPathStrokeNode(tyxSvgCache* cache);

    bool isSubtreeBlocked() const override;
    void setPainterPath(const QPainterPath& path) override;
    void update() override;

    /// The pen for the next update(). The pen in use is ignored, even if another one is pending.
    void setPen(const QPen& pen);
    QPen pendingPen() const { return m_pendingPen; }

private:
    QPen m_pen;
    QPen m_pendingPen;
    QPainterPath m_sourcePath;
};
