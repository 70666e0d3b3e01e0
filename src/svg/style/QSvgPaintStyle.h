#pragma once

#include "svg/style/QSvgStyleProperty.h"

#include <optional>

namespace tyxsvg {

/// What a fill and a stroke have in common: they paint with a brush, with a paint server, or with whatever
/// they inherit.
class QSvgPaintStyle : public QSvgStyleProperty
{
public:
    void setBrush(const QBrush& brush);
    /// Paints with the server, and keeps it alive.
    void setFillStyle(QSvgFillStyleProperty* server) { m_server = server; }

    /// Names a paint server that the file has not defined yet; the parser looks for it at the end.
    void setUnresolvedGradientId(const QString& id) { m_gradientId = id; }
    bool isGradientResolved() const { return !m_gradientId; }
    QString gradientId() const { return m_gradientId.value_or(QString()); }

protected:
    bool hasPaint() const { return m_server || m_brush; }
    /// Only if hasPaint().
    QBrush paint(QPainter* painter, QSvgExtraStates& states) const;

private:
    std::optional<QBrush> m_brush;
    QSvgRefCounter<QSvgFillStyleProperty> m_server;
    std::optional<QString> m_gradientId;
};

} // namespace tyxsvg
