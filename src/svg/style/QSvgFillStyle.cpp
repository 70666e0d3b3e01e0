/*
 * Replaces the inherited brush, fill rule and fill opacity while an element is painted. The old
 * values are kept in members, so each apply() needs its revert() before the same style is applied
 * again.
 */
#include "svg/style/QSvgFillStyle.h"

#include <QPainter>

namespace tyxsvg {

void QSvgFillStyle::apply(QPainter* painter, const QSvgNode*, QSvgExtraStates& states)
{
    m_savedBrush = painter->brush();
    m_savedRule = states.fillRule;
    m_savedOpacity = states.fillOpacity;

    states.fillRule = m_rule.value_or(states.fillRule);
    if (hasPaint())
        painter->setBrush(paint(painter, states));
    states.fillOpacity = m_opacity.value_or(states.fillOpacity);
}

void QSvgFillStyle::revert(QPainter* painter, QSvgExtraStates& states)
{
    if (m_opacity)
        states.fillOpacity = m_savedOpacity;
    if (hasPaint())
        painter->setBrush(m_savedBrush);
    if (m_rule)
        states.fillRule = m_savedRule;
}

} // namespace tyxsvg
