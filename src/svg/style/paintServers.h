#pragma once

#include "svg/style/QSvgStyleProperty.h"

#include <QGradient>
#include <QMatrix>

namespace tyxsvg {

class QSvgTinyDocument;

/// A named colour.
class QSvgSolidColorStyle : public QSvgFillStyleProperty
{
public:
    explicit QSvgSolidColorStyle(const QColor& color) : m_color(color) {}

    QBrush brush(QPainter*, QSvgExtraStates&) override { return QBrush(m_color); }
    Type type() const override { return SOLID_COLOR; }

private:
    QColor m_color;
};

/// A linear or radial gradient. Without stops it is transparent.
class QSvgGradientStyle : public QSvgFillStyleProperty
{
public:
    /// Takes the geometry, the spread and the modes from `gradient`, but not the stops.
    explicit QSvgGradientStyle(const QGradient& gradient) : m_gradient(gradient) {}

    const QMatrix& matrix() const { return m_matrix; }
    void setMatrix(const QMatrix& matrix) { m_matrix = matrix; }

    const QGradientStops& stops() const { return m_stops; }
    void setStops(const QGradientStops& stops) { m_stops = stops; }
    /// A stop that does not lie behind the last one is moved just behind it, which makes a hard edge.
    void addStop(qreal offset, const QColor& color);

    /// Names a gradient of the document, not defined yet, whose stops this one is to take.
    void setStopLink(const QString& link, QSvgTinyDocument* document);
    const QString& stopLink() const { return m_stopLink; }
    /// Follows the stop link, once. brush() does so when it has to.
    void resolveStops();

    QBrush brush(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return GRADIENT; }

private:
    QSvgGradientStyle* takeLinkedGradient();

    QGradient m_gradient;
    QGradientStops m_stops;
    QMatrix m_matrix;
    QSvgTinyDocument* m_document = nullptr;
    QString m_stopLink;
};

} // namespace tyxsvg
