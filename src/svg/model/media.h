#pragma once

#include "svg/model/QSvgNode.h"

#include <QImage>

namespace tyxsvg {

/// A bitmap stretched over a rectangle.
class QSvgImage : public QSvgNode
{
public:
    /// A width or height of 0 stands for the image's own.
    QSvgImage(QSvgNode* parent, const QImage& image, const QRect& bounds);

    void draw(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return IMAGE; }
    QRectF bounds(QPainter* painter, QSvgExtraStates& states) const override;

private:
    QImage m_image;
    QRect m_target;
};

/// Shows nothing. No element makes one.
class QSvgVideo : public QSvgNode
{
public:
    using QSvgNode::QSvgNode;

    void draw(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return VIDEO; }
};

/// Shows nothing, and warns that it cannot. No element makes one.
class QSvgAnimation : public QSvgNode
{
public:
    using QSvgNode::QSvgNode;

    void draw(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return ANIMATION; }
};

} // namespace tyxsvg
