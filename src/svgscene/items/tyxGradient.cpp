/*
 * Lays the points and radius set from QML over a copy of the document's gradient. Each setter
 * stores its value and signals, even if the value is the same, and createBrush() later merges what
 * applies.
 */
#include "svgscene/items/tyxGradient.h"

tyxGradient::tyxGradient(QObject* parent) : QObject(parent) {}

QBrush tyxGradient::createBrush(const QBrush& svgBrush) const
{
    // Settings for the other kind of gradient do not count here, so a linear brush with just a
    // radius set is returned as it is.
    if (svgBrush.style() == Qt::LinearGradientPattern && (m_start || m_end)) {
        QLinearGradient gradient = *static_cast<const QLinearGradient*>(svgBrush.gradient());
        gradient.setStart(m_start.value_or(gradient.start()));
        gradient.setFinalStop(m_end.value_or(gradient.finalStop()));
        return gradient;
    }
    if (svgBrush.style() == Qt::RadialGradientPattern && (m_center || m_radius)) {
        QRadialGradient gradient = *static_cast<const QRadialGradient*>(svgBrush.gradient());
        // The focal point moves with the centre, or the highlight would stay at the document's
        // place.
        if (m_center) {
            gradient.setCenter(*m_center);
            gradient.setFocalPoint(*m_center);
        }
        if (m_radius)
            gradient.setRadius(*m_radius);
        return gradient;
    }
    return svgBrush;
}

void tyxGradient::setType(GradientType type)
{
    m_type = type;
    emit gradientChanged();
}

void tyxGradient::setStart(QPointF start)
{
    m_start = start;
    emit gradientChanged();
}

void tyxGradient::setEnd(QPointF end)
{
    m_end = end;
    emit gradientChanged();
}

void tyxGradient::setCenter(QPointF center)
{
    m_center = center;
    emit gradientChanged();
}

void tyxGradient::setRadius(float radius)
{
    m_radius = radius;
    emit gradientChanged();
}
