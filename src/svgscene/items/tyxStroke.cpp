/*
 * Keeps one pen that mixes the document's values with those set from QML, and a flag for each
 * property that tells which is which. Setters write to the pen and raise the flag; setPenFromSvg()
 * swaps the document's pen in and copies the flagged values back.
 */
#include "svgscene/items/tyxStroke.h"

#include <utility>

tyxStroke::tyxStroke(QObject* parent) : QObject(parent) {}

bool tyxStroke::setPenFromSvg(const QPen& svgPen)
{
    // The old pen is the one place where the settings are stored, so it must be kept until they
    // are copied.
    const QPen settings = std::exchange(m_pen, svgPen);
    if (m_widthSet)
        m_pen.setWidthF(settings.widthF());
    if (m_capStyleSet)
        m_pen.setCapStyle(settings.capStyle());
    if (m_joinStyleSet)
        m_pen.setJoinStyle(settings.joinStyle());
    if (m_miterLimitSet)
        m_pen.setMiterLimit(settings.miterLimit());
    if (m_dashOffsetSet)
        m_pen.setDashOffset(settings.dashOffset());
    // A pattern that is not empty also turns the pen's style into Qt::CustomDashLine.
    if (m_dashPatternSet)
        m_pen.setDashPattern(settings.dashPattern());
    return m_widthSet || m_capStyleSet || m_joinStyleSet || m_miterLimitSet || m_dashOffsetSet ||
           m_dashPatternSet;
}

void tyxStroke::setWidth(double width)
{
    m_pen.setWidthF(width);
    noteWrite(m_widthSet);
}

void tyxStroke::setCapStyle(Qt::PenCapStyle style)
{
    m_pen.setCapStyle(style);
    noteWrite(m_capStyleSet);
}

void tyxStroke::setJoinStyle(Qt::PenJoinStyle style)
{
    m_pen.setJoinStyle(style);
    noteWrite(m_joinStyleSet);
}

void tyxStroke::setMiterLimit(double limit)
{
    m_pen.setMiterLimit(limit);
    noteWrite(m_miterLimitSet);
}

void tyxStroke::setDashOffset(double offset)
{
    m_pen.setDashOffset(offset);
    noteWrite(m_dashOffsetSet);
}

void tyxStroke::setDashPattern(const QVector<qreal>& pattern)
{
    m_pen.setDashPattern(pattern);
    noteWrite(m_dashPatternSet);
}

// Called after the pen has changed, so that listeners find the value and its flag in place.
void tyxStroke::noteWrite(bool& flag)
{
    flag = true;
    emit strokeChanged();
}
