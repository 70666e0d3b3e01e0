#pragma once

#include "svg/style/QSvgPaintStyle.h"

namespace tyxsvg {

/// The painter's brush, the fill rule and the fill opacity. What is not set is inherited.
class QSvgFillStyle : public QSvgPaintStyle
{
public:
    void setFillRule(Qt::FillRule rule) { m_rule = rule; }
    void setFillOpacity(qreal opacity) { m_opacity = opacity; }

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    void revert(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return FILL; }

private:
    std::optional<Qt::FillRule> m_rule;
    std::optional<qreal> m_opacity;

    QBrush m_savedBrush;
    Qt::FillRule m_savedRule = Qt::WindingFill;
    qreal m_savedOpacity = 0;
};

} // namespace tyxsvg
