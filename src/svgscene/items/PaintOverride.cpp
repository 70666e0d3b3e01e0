/*
 * Settles which brush a node gets from QML's writes, bindings and the node's own paint.
 */
#include "svgscene/items/PaintOverride.h"

void PaintOverride::setColor(const QColor& color)
{
    m_color = color;
    m_colorSet = true;
}

void PaintOverride::meetNode(const QColor& nodeColor, bool colorIsBound)
{
    m_nodeIsNew = true;
    // A colour that was written, bound or already applied must outlive the node, so the new node's
    // colour may not replace it.
    if (!colorIsBound && !m_colorSet && !m_applied)
        m_color = nodeColor;
}

std::optional<QBrush> PaintOverride::takeBrush(const QBrush& nodeGradient, bool colorIsBound)
{
    if (m_gradientChanged)
        m_applied = m_gradient.createBrush(nodeGradient);
    else if (m_colorSet || colorIsBound)
        m_applied = QBrush(m_color);
    else if (!m_nodeIsNew)
        return std::nullopt;

    m_gradientChanged = m_colorSet = m_nodeIsNew = false;
    return m_applied;
}
