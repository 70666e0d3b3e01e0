/*
 * Gives every node its bounds, its links up the tree and its style look-ups. A node keeps only the
 * properties written on it, so styleProperty() climbs the parent links until one answers, and
 * document() climbs them to the nearest document, where named paint servers are registered. Bounds
 * are measured with a live painter, whose pen and transform the style scopes have to set first.
 */
#include "svg/model/QSvgNode.h"

#include "svg/model/QSvgTinyDocument.h"
#include "svg/model/styleScopes.h"
#include "svg/painting.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace tyxsvg {

QRectF QSvgNode::bounds(QPainter*, QSvgExtraStates&) const
{
    // A null rectangle adds nothing when a parent unites the bounds of its children.
    return {};
}

QRectF QSvgNode::transformedBounds(QPainter* painter, QSvgExtraStates& states) const
{
    const OwnStyleScope style(this, painter, states);
    return bounds(painter, states);
}

QRectF QSvgNode::transformedBounds() const
{
    // Bounds that have an area are kept from the first call on and do not follow later changes to
    // the tree. Those without width or height count as empty and are measured again at each call.
    if (m_cachedBounds.isEmpty()) {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        painter.setPen(defaultPen());
        QSvgExtraStates states;
        // Declared last, so that it ends before the states and the painter it works on.
        const InheritedStyleScope inherited(this, &painter, states);
        m_cachedBounds = transformedBounds(&painter, states);
    }
    return m_cachedBounds;
}

qreal QSvgNode::strokeWidth(QPainter* painter)
{
    const QPen& pen = painter->pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush || pen.isCosmetic())
        return 0;
    return pen.widthF();
}

std::vector<const QSvgNode*> QSvgNode::ancestors() const
{
    std::vector<const QSvgNode*> nodes;
    for (const QSvgNode* node = m_parent; node; node = node->m_parent)
        nodes.push_back(node);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

QSvgTinyDocument* QSvgNode::document() const
{
    auto* node = const_cast<QSvgNode*>(this);
    while (node && node->type() != DOC)
        node = node->m_parent;
    return static_cast<QSvgTinyDocument*>(node);
}

void QSvgNode::setVisible(bool visible)
{
    m_visible = visible;
    for (QSvgNode* node = m_parent; visible && node && !node->m_visible; node = node->m_parent)
        node->m_visible = true;
}

void QSvgNode::appendStyleProperty(QSvgStyleProperty* property, const QString& id)
{
    const QSvgRefCounter<QSvgStyleProperty> reference(property); // frees one that is refused
    if (!m_style.store(property)) {
        qDebug("QSvgNode: Trying to append unknown property!");
        return;
    }

    if (id.isEmpty() || !property->isPaintServer())
        return;
    // The document is found through the parents, so a node that is not yet linked below one keeps
    // the property but registers no name.
    if (QSvgTinyDocument* owner = document())
        owner->addNamedStyle(id, static_cast<QSvgFillStyleProperty*>(property));
}

QSvgStyleProperty* QSvgNode::styleProperty(QSvgStyleProperty::Type type) const
{
    if (type == QSvgStyleProperty::TRANSFORM)
        return m_style.property(type);
    for (const QSvgNode* node = this; node; node = node->m_parent) {
        if (QSvgStyleProperty* property = node->m_style.property(type))
            return property;
    }
    return nullptr;
}

QSvgFillStyleProperty* QSvgNode::styleProperty(const QString& id) const
{
    const QSvgTinyDocument* owner = document();
    // "#a" is cut to "a", so both spellings find the same entry.
    return owner ? owner->namedStyle(id.startsWith(QLatin1Char('#')) ? id.mid(1) : id) : nullptr;
}

} // namespace tyxsvg
