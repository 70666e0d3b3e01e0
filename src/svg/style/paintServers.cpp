/*
 * Turns gradients into brushes and gathers their stops, either added one by one or taken from
 * another gradient by link. A link is followed only when brush() or resolveStops() is called, so
 * the gradient it names may be defined later.
 */
#include "svg/style/paintServers.h"

#include "svg/model/QSvgTinyDocument.h"
#include "svg/ranges.h"

#include <vector>

namespace tyxsvg {

void QSvgGradientStyle::addStop(qreal offset, const QColor& color)
{
    constexpr qreal kGap = std::numeric_limits<float>::epsilon();

    offset = clampedToUnit(offset);
    if (!m_stops.isEmpty() && offset <= m_stops.last().first)
        offset = m_stops.last().first + kGap;
    // Only the shift above can pass 1, so a last stop exists. Adding 1 to stops 0 and 1 gives 0, 1
    // - kGap, 1; adding 1 once more replaces the last.
    if (offset > 1) {
        offset = 1;
        if (m_stops.size() == 1 || m_stops[m_stops.size() - 2].first < 1 - kGap)
            m_stops.last().first = 1 - kGap;
        else if (m_stops.last().first == 1)
            m_stops.removeLast();
    }
    m_stops.append({offset, color});
}

void QSvgGradientStyle::setStopLink(const QString& link, QSvgTinyDocument* document)
{
    m_stopLink = link;
    m_document = document;
}

QSvgGradientStyle* QSvgGradientStyle::takeLinkedGradient()
{
    if (m_stopLink.isEmpty() || !m_document)
        return nullptr;
    const QString link = std::exchange(m_stopLink, QString());
    QSvgFillStyleProperty* server = m_document->styleProperty(link);
    if (!server)
        qWarning("Could not resolve property : %s", qPrintable(link));
    return server && server->type() == GRADIENT ? static_cast<QSvgGradientStyle*>(server) : nullptr;
}

void QSvgGradientStyle::resolveStops()
{
    // Each link is used up as it is followed, so a cycle ends where it closes.
    std::vector<QSvgGradientStyle*> chain;
    for (QSvgGradientStyle* next = this; next; next = next->takeLinkedGradient())
        chain.push_back(next);
    // For A to B to C, all three end up with C's stops.
    for (QSvgGradientStyle* gradient : chain)
        gradient->m_stops = chain.back()->m_stops;
}

QBrush QSvgGradientStyle::brush(QPainter*, QSvgExtraStates&)
{
    if (!m_stopLink.isEmpty())
        resolveStops();
    // QGradient falls back to black to white when it has no stops, so a transparent one is set.
    m_gradient.setStops(m_stops.isEmpty() ? QGradientStops{{0, QColor(0, 0, 0, 0)}} : m_stops);

    QBrush brush(m_gradient);
    if (!m_matrix.isIdentity())
        brush.setTransform(QTransform(m_matrix));
    return brush;
}

} // namespace tyxsvg
