#pragma once

#include "svg/model/QSvgShape.h"

#include <QLineF>
#include <QPolygonF>

namespace tyxsvg {

/// Any outline. Drawing it leaves the fill rule of its style on the outline.
class QSvgPath : public QSvgShape
{
public:
    QSvgPath(QSvgNode* parent, const QPainterPath& path) : QSvgShape(parent), m_path(path) {}

    Type type() const override { return PATH; }
    QPainterPath* path() override { return &m_path; }

private:
    QPainterPath geometry() const override { return m_path; }
    void paint(QPainter* painter) const override;
    void paintFill(QPainter* painter, Qt::FillRule rule) override;

    QPainterPath m_path;
};

/// A rectangle whose corner radii are in percent of half its width and half its height.
class QSvgRect : public QSvgShape
{
public:
    QSvgRect(QSvgNode* parent, const QRectF& rect, int rx = 0, int ry = 0)
        : QSvgShape(parent), m_rect(rect), m_rx(rx), m_ry(ry)
    {}

    Type type() const override { return RECT; }
    QPainterPath* path() override;

private:
    QPainterPath geometry() const override;
    void paint(QPainter* painter) const override;

    QRectF m_rect;
    int m_rx;
    int m_ry;
    QPainterPath m_outline;
};

/// The ellipse that fills a rectangle.
class QSvgEllipse : public QSvgShape
{
public:
    QSvgEllipse(QSvgNode* parent, const QRectF& rect);

    Type type() const override { return ELLIPSE; }
    QPainterPath* path() override { return &m_outline; }

private:
    QPainterPath geometry() const override { return m_outline; }
    void paint(QPainter* painter) const override;

    QRectF m_rect;
    QPainterPath m_outline;
};

/// The ellipse that fills a square.
class QSvgCircle : public QSvgEllipse
{
public:
    using QSvgEllipse::QSvgEllipse;

    Type type() const override { return CIRCLE; }
};

/// A straight line. It has only a stroke.
class QSvgLine : public QSvgShape
{
public:
    QSvgLine(QSvgNode* parent, const QLineF& line) : QSvgShape(parent), m_line(line) {}

    Type type() const override { return LINE; }

private:
    QPainterPath geometry() const override;
    void paint(QPainter* painter) const override;
    void paintFill(QPainter*, Qt::FillRule) override {}

    QLineF m_line;
};

/// Points joined by lines, the last one back to the first.
class QSvgPolygon : public QSvgShape
{
public:
    QSvgPolygon(QSvgNode* parent, const QPolygonF& points);

    Type type() const override { return POLYGON; }
    QPainterPath* path() override { return &m_outline; }

private:
    QPainterPath geometry() const override;
    void paint(QPainter* painter) const override;
    void paintFill(QPainter* painter, Qt::FillRule rule) override;

    QPolygonF m_points;
    QPainterPath m_outline;
};

/// Points joined by lines. It is filled like a polygon, but its stroke stays open.
class QSvgPolyline : public QSvgShape
{
public:
    QSvgPolyline(QSvgNode* parent, const QPolygonF& points) : QSvgShape(parent), m_points(points) {}

    Type type() const override { return POLYLINE; }

private:
    QPainterPath geometry() const override;
    void paint(QPainter* painter) const override;
    void paintFill(QPainter* painter, Qt::FillRule rule) override;

    QPolygonF m_points;
};

/// An outline that has only a stroke. No element makes one.
class QSvgArc : public QSvgShape
{
public:
    QSvgArc(QSvgNode* parent, const QPainterPath& path) : QSvgShape(parent), m_path(path) {}

    Type type() const override { return ARC; }

private:
    QPainterPath geometry() const override { return m_path; }
    void paint(QPainter* painter) const override;
    void paintFill(QPainter*, Qt::FillRule) override {}

    QPainterPath m_path;
};

} // namespace tyxsvg
