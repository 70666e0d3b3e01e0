#include "svg/model/QSvgUse.h"

#include "svg/model/styleScopes.h"

#include <QPainter>

namespace tyxsvg {

// Both put the transform back as it was: moving back by a huge offset would not arrive there.

void QSvgUse::draw(QPainter* painter, QSvgExtraStates& states)
{
    if (!m_link)
        return;
    const OwnStyleScope style(this, painter, states);
    const QTransform unmoved = painter->worldTransform();
    painter->translate(m_start);
    m_link->draw(painter, states);
    painter->setWorldTransform(unmoved);
}

QRectF QSvgUse::bounds(QPainter* painter, QSvgExtraStates& states) const
{
    if (!m_link)
        return {};
    const QTransform unmoved = painter->worldTransform();
    painter->translate(m_start);
    const QRectF result = m_link->transformedBounds(painter, states);
    painter->setWorldTransform(unmoved);
    return result;
}

} // namespace tyxsvg
