#pragma once

#include "svg/style/QSvgPaintStyle.h"

#include <QPen>
#include <QVector>

namespace tyxsvg {

/// The painter's pen and the stroke's opacity. What is not set is inherited.
class QSvgStrokeStyle : public QSvgPaintStyle
{
public:
    /// A negative width counts as the default of 1.
    void setWidth(qreal width);
    /// In user units. An empty array makes the stroke solid.
    void setDashArray(const QVector<qreal>& dashes) { m_dashes = dashes; }
    void setDashArrayNone() { setDashArray({}); }
    void setDashOffset(qreal offset) { m_dashOffset = offset; }
    void setLineCap(Qt::PenCapStyle cap) { m_cap = cap; }
    void setLineJoin(Qt::PenJoinStyle join) { m_join = join; }
    void setMiterLimit(qreal limit) { m_miterLimit = limit; }
    void setOpacity(qreal opacity) { m_opacity = opacity; }
    void setVectorEffect(bool nonScaling) { m_vectorEffect = nonScaling; }

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    void revert(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return STROKE; }

private:
    void applyWidthAndDashes(QPen& pen, qreal dashOffset) const;

    std::optional<qreal> m_width;
    std::optional<QVector<qreal>> m_dashes;
    std::optional<qreal> m_dashOffset;
    std::optional<Qt::PenCapStyle> m_cap;
    std::optional<Qt::PenJoinStyle> m_join;
    std::optional<qreal> m_miterLimit;
    std::optional<qreal> m_opacity;
    std::optional<bool> m_vectorEffect;

    QPen m_savedPen;
    qreal m_savedOpacity = 0;
    qreal m_savedDashOffset = 0;
    bool m_savedVectorEffect = false;
};

} // namespace tyxsvg
