#pragma once

#include "svg/model/QSvgNode.h"

namespace tyxsvg {

/// Shows another node of the document once more, moved by an offset and in this node's style.
class QSvgUse : public QSvgNode
{
public:
    /// `link` is not owned, and must not lead back to this node.
    QSvgUse(const QPointF& start, QSvgNode* parent, QSvgNode* link)
        : QSvgNode(parent), m_link(link), m_start(start)
    {}

    QSvgNode* link() const { return m_link; }

    void draw(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return USE; }
    QRectF bounds(QPainter* painter, QSvgExtraStates& states) const override;

private:
    QSvgNode* m_link;
    QPointF m_start;
};

} // namespace tyxsvg
