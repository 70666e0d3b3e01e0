/*
 * Builds the pen for an element from the inherited one and restores that afterwards. Dashes and
 * their offset are set in user units, while QPen counts them in pen widths, so
 * applyWidthAndDashes() converts them whenever the width or the dashes change.
 */
#include "svg/style/QSvgStrokeStyle.h"

#include "svg/painting.h"

#include <QPainter>

#include <algorithm>

namespace tyxsvg {
namespace {

/// What a QPen measures its dashes in.
qreal dashUnit(const QPen& pen)
{
    // A width of 0 counts as 1, which also keeps the divisions by this unit valid.
    return pen.widthF() == 0 ? 1 : pen.widthF();
}

QVector<qreal> divided(QVector<qreal> dashes, qreal divisor)
{
    for (qreal& dash : dashes)
        dash /= divisor;
    return dashes;
}

} // namespace

void QSvgStrokeStyle::setWidth(qreal width)
{
    // NaN fails the comparison and gives 1 as well.
    m_width = width >= 0 ? std::min(width, kWidestPen) : 1;
}

void QSvgStrokeStyle::apply(QPainter* painter, const QSvgNode*, QSvgExtraStates& states)
{
    m_savedPen = painter->pen();
    m_savedOpacity = states.strokeOpacity;
    m_savedDashOffset = states.strokeDashOffset;
    m_savedVectorEffect = states.vectorEffect;

    states.strokeOpacity = m_opacity.value_or(states.strokeOpacity);
    states.strokeDashOffset = m_dashOffset.value_or(states.strokeDashOffset);
    states.vectorEffect = m_vectorEffect.value_or(states.vectorEffect);

    QPen pen = m_savedPen;
    if (hasPaint())
        pen.setBrush(paint(painter, states));
    applyWidthAndDashes(pen, states.strokeDashOffset);
    if (m_cap)
        pen.setCapStyle(*m_cap);
    if (m_join)
        pen.setJoinStyle(*m_join);
    if (m_miterLimit)
        pen.setMiterLimit(*m_miterLimit);
    pen.setCosmetic(states.vectorEffect);
    painter->setPen(pen);
}

void QSvgStrokeStyle::applyWidthAndDashes(QPen& pen, qreal dashOffset) const
{
    // Must be read before the width changes, as the inherited pattern is measured in it.
    const qreal inheritedUnit = dashUnit(pen);
    if (m_width)
        pen.setWidthF(*m_width);
    const qreal unit = dashUnit(pen);

    if (m_dashes && m_dashes->isEmpty())
        pen.setStyle(Qt::SolidLine);
    else if (m_dashes)
        pen.setDashPattern(divided(*m_dashes, unit));
    else if (unit != inheritedUnit && pen.style() != Qt::SolidLine) // inherited dashes keep their length
        pen.setDashPattern(divided(pen.dashPattern(), unit / inheritedUnit));

    // Giving an offset to a solid pen would make it a dashed one.
    if (pen.style() != Qt::SolidLine && (m_dashes || m_dashOffset || unit != inheritedUnit))
        pen.setDashOffset(dashOffset / unit);
}

void QSvgStrokeStyle::revert(QPainter* painter, QSvgExtraStates& states)
{
    painter->setPen(m_savedPen);
    states.strokeOpacity = m_savedOpacity;
    states.strokeDashOffset = m_savedDashOffset;
    states.vectorEffect = m_savedVectorEffect;
}

} // namespace tyxsvg
