#pragma once

#include "svg/model/QSvgNode.h"

#include <QList>

namespace tyxsvg {

/// A node that owns children.
class QSvgStructureNode : public QSvgNode
{
public:
    explicit QSvgStructureNode(QSvgNode* parent) : QSvgNode(parent) {}
    ~QSvgStructureNode() override;

    /// Takes ownership. An id that is not empty is made known to the document.
    void addChild(QSvgNode* child, const QString& id);
    const QList<QSvgNode*>& children() const { return m_children; }
    /// The document's node of that id, or null.
    QSvgNode* scopeNode(const QString& id) const;
    /// Null for the first child; the last child for a node that is not a child.
    QSvgNode* previousSiblingNode(QSvgNode* node) const;

    /// Every child counts, also one that is not drawn.
    QRectF bounds(QPainter* painter, QSvgExtraStates& states) const override;

protected:
    void drawAsGroup(QPainter* painter, QSvgExtraStates& states);

private:
    QList<QSvgNode*> m_children;
};

/// A group: draws its children in order.
class QSvgG : public QSvgStructureNode
{
public:
    using QSvgStructureNode::QSvgStructureNode;

    void draw(QPainter* painter, QSvgExtraStates& states) override { drawAsGroup(painter, states); }
    Type type() const override { return G; }
};

/// Holds what is drawn only through a link.
class QSvgDefs : public QSvgStructureNode
{
public:
    using QSvgStructureNode::QSvgStructureNode;

    void draw(QPainter*, QSvgExtraStates&) override {}
    Type type() const override { return DEFS; }
};

} // namespace tyxsvg
