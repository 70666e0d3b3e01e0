/*
 * Owns the children of a node and passes bounds and drawing on to them in list order. Names are
 * not kept here but in the enclosing document, so addChild() registers an id there and scopeNode()
 * asks there.
 */
#include "svg/model/QSvgStructureNode.h"

#include "svg/model/QSvgTinyDocument.h"
#include "svg/model/styleScopes.h"

namespace tyxsvg {

QSvgStructureNode::~QSvgStructureNode()
{
    qDeleteAll(m_children);
}

void QSvgStructureNode::addChild(QSvgNode* child, const QString& id)
{
    m_children.append(child);
    if (id.isEmpty())
        return;
    if (QSvgTinyDocument* owner = document())
        owner->addNamedNode(id, child);
}

QSvgNode* QSvgStructureNode::scopeNode(const QString& id) const
{
    const QSvgTinyDocument* owner = document();
    return owner ? owner->namedNode(id) : nullptr;
}

QSvgNode* QSvgStructureNode::previousSiblingNode(QSvgNode* node) const
{
    const int index = m_children.indexOf(node);
    // value() gives null for an index out of range. With three children, the first yields index -1
    // and so null, and a stranger yields 3 - 1 = 2, the last child.
    return m_children.value((index < 0 ? m_children.size() : index) - 1);
}

QRectF QSvgStructureNode::bounds(QPainter* painter, QSvgExtraStates& states) const
{
    QRectF united;
    for (const QSvgNode* child : m_children)
        united |= child->transformedBounds(painter, states);
    return united;
}

void QSvgStructureNode::drawAsGroup(QPainter* painter, QSvgExtraStates& states)
{
    const OwnStyleScope style(this, painter, states);
    for (QSvgNode* child : children()) {
        if (child->isShown())
            child->draw(painter, states);
    }
}

} // namespace tyxsvg
