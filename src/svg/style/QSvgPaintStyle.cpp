/*
 * Keeps a brush and a server, of which paint() prefers the server; setBrush() therefore has to
 * clear it.
 */
#include "svg/style/QSvgPaintStyle.h"

namespace tyxsvg {

void QSvgPaintStyle::setBrush(const QBrush& brush)
{
    m_brush = brush;
    m_server = nullptr;
}

QBrush QSvgPaintStyle::paint(QPainter* painter, QSvgExtraStates& states) const
{
    return m_server ? m_server->brush(painter, states) : *m_brush;
}

} // namespace tyxsvg
