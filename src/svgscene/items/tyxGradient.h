#pragma once

#include <QBrush>
#include <QObject>

#include <optional>

/// TYXGradient: the `fillGradient` or `strokeGradient` of a TYXSvgNode. What QML sets is laid over the
/// document's gradient, in that gradient's coordinates: `start` and `end` over a linear one, `center` and
/// `radius` over a radial one. The kind stays the document's, whatever `type` says.
class tyxGradient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF start READ start WRITE setStart NOTIFY gradientChanged)
    Q_PROPERTY(QPointF end READ end WRITE setEnd NOTIFY gradientChanged)
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY gradientChanged)
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY gradientChanged)
    Q_PROPERTY(GradientType type READ type WRITE setType NOTIFY gradientChanged)

public:
    enum GradientType { Linear, Radial };
    Q_ENUM(GradientType)

    explicit tyxGradient(QObject* parent = nullptr);

    /// The brush with the settings applied, which costs it its transform. If none applies, the brush itself.
    QBrush createBrush(const QBrush& svgBrush) const;

signals:
    void gradientChanged();

public slots:
    GradientType type() const { return m_type; }
    void setType(GradientType type);
    QPointF start() const { return m_start.value_or(QPointF()); }
    void setStart(QPointF start);
    QPointF end() const { return m_end.value_or(QPointF()); }
    void setEnd(QPointF end);
    QPointF center() const { return m_center.value_or(QPointF()); }
    void setCenter(QPointF center);
    float radius() const { return m_radius.value_or(0); }
    void setRadius(float radius);

private:
    std::optional<QPointF> m_start;
    std::optional<QPointF> m_end;
    std::optional<QPointF> m_center;
    std::optional<float> m_radius;
    GradientType m_type = Linear;
};
