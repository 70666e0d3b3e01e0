#pragma once

#include "svgscene/nodes/tyxSvgPathNode.h"

#include <QPen>

#include <memory>

/// The dashes that the stroke nodes which share it may still cut between them, as one draw of their drawing
/// may. A node gives its own back when it cuts its outline again, and when it goes.
using DashesLeft = std::shared_ptr<qreal>;

/// The pen with its dash pattern and dash offset multiplied by the factor.
QPen withDashesScaled(QPen pen, qreal factor);

/// Strokes a path, by filling the outline of its stroke.
/// Unlike QPainter, it takes the pen's dash pattern and dash offset in the units of the path.
class tyxSvgPathStrokeNode : public tyxSvgPathNode
{
public:
    /// Without `dashesLeft`, only the dashes of each outline are bounded.
    explicit tyxSvgPathStrokeNode(tyxSvgCache* cache, DashesLeft dashesLeft = nullptr);
    ~tyxSvgPathStrokeNode() override;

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
    const DashesLeft m_dashesLeft;
    qreal m_dashesHeld = 0; ///< Taken out of m_dashesLeft by the outline in use.
};
