#pragma once

#include <QObject>
#include <QPen>

/// TYXStroke: the `stroke` of a TYXSvgNode. What QML sets is laid over the document's pen, for good;
/// the other properties follow the document. Lengths are in the element's units.
class tyxStroke : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY strokeChanged)
    Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY strokeChanged)
    Q_PROPERTY(Qt::PenJoinStyle joinStyle READ joinStyle WRITE setJoinStyle NOTIFY strokeChanged)
    Q_PROPERTY(double miterLimit READ miterLimit WRITE setMiterLimit NOTIFY strokeChanged)
    Q_PROPERTY(double dashOffset READ dashOffset WRITE setDashOffset NOTIFY strokeChanged)
    Q_PROPERTY(QVector<qreal> dashPattern READ dashPattern WRITE setDashPattern NOTIFY strokeChanged)

public:
    explicit tyxStroke(QObject* parent = nullptr);

    /// Makes pen() the given one with the settings laid over it. False if there are no settings.
    bool setPenFromSvg(const QPen& svgPen);
    QPen pen() const { return m_pen; }
    bool isWidthSet() const { return m_widthSet; }

signals:
    void strokeChanged();

public slots:
    double width() const { return m_pen.widthF(); }
    void setWidth(double width);
    Qt::PenCapStyle capStyle() const { return m_pen.capStyle(); }
    void setCapStyle(Qt::PenCapStyle style);
    Qt::PenJoinStyle joinStyle() const { return m_pen.joinStyle(); }
    void setJoinStyle(Qt::PenJoinStyle style);
    double miterLimit() const { return m_pen.miterLimit(); }
    void setMiterLimit(double limit);
    double dashOffset() const { return m_pen.dashOffset(); }
    void setDashOffset(double offset);
    QVector<qreal> dashPattern() const { return m_pen.dashPattern(); }
    void setDashPattern(const QVector<qreal>& pattern);

private:
    void noteWrite(bool& flag);

    QPen m_pen;
    bool m_widthSet = false;
    bool m_capStyleSet = false;
    bool m_joinStyleSet = false;
    bool m_miterLimitSet = false;
    bool m_dashOffsetSet = false;
    bool m_dashPatternSet = false;
};
