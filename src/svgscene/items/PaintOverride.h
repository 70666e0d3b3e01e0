#pragma once

#include "svgscene/items/tyxGradient.h"

#include <QColor>

#include <optional>

/// What a TYXSvgNode has to say about the paint of a shape's fill, or of its stroke.
class PaintOverride
{
public:
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    tyxGradient* gradient() { return &m_gradient; }
    void noteGradientChange() { m_gradientChanged = true; }

    /// Begins with a new node. If QML has no say in the colour, color() becomes the node's.
    void meetNode(const QColor& nodeColor, bool colorIsBound);

    /// The brush that the node is to get now, if any. A write is handed out once, a bound colour every time,
    /// and a gradient wins over a colour.
    std::optional<QBrush> takeBrush(const QBrush& nodeGradient, bool colorIsBound);

    /// The next node stands for another element, so it is not to be painted like the last one.
    void forgetElement() { m_applied.reset(); }

private:
    QColor m_color = Qt::transparent;
    tyxGradient m_gradient;
    bool m_colorSet = false;
    bool m_gradientChanged = false;

    /// Kept for the element's next node, should the scene graph drop this one.
    std::optional<QBrush> m_applied;
    bool m_nodeIsNew = false;
};
