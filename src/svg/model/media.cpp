/*
 * Draws a bitmap into a whole-number rectangle under the node's own style, beside two node kinds
 * that paint nothing. The image settles its rectangle once, when built, and both drawing and
 * measuring check it against numeric limits before using it.
 */
#include "svg/model/media.h"

#include "svg/model/styleScopes.h"
#include "svg/painting.h"
#include "svg/ranges.h"

#include <QPainter>

namespace tyxsvg {

QSvgImage::QSvgImage(QSvgNode* parent, const QImage& image, const QRect& bounds)
    : QSvgNode(parent), m_image(image), m_target(bounds)
{
    // Each side is filled in by itself, so the proportions are not kept: a 200 by 100 image with a
    // target of 0 by 50 gets 200 by 50.
    if (m_target.width() == 0)
        m_target.setWidth(m_image.width());
    if (m_target.height() == 0)
        m_target.setHeight(m_image.height());
}

void QSvgImage::draw(QPainter* painter, QSvgExtraStates& states)
{
    const OwnStyleScope style(this, painter, states);
    if (isPaintable(painter, m_target))
        painter->drawImage(m_target, m_image);
}

QRectF QSvgImage::bounds(QPainter* painter, QSvgExtraStates&) const
{
    const QTransform& transform = painter->transform();
    // Tried in floating point first, because mapping a QRect rounds to int and would overflow
    // beyond its range.
    const bool fitsInts = isWithin(transform.mapRect(QRectF(m_target)), kLargestInt);
    return fitsInts ? transform.mapRect(m_target) : QRectF();
}

void QSvgVideo::draw(QPainter* painter, QSvgExtraStates& states)
{
    const OwnStyleScope style(this, painter, states);
}

void QSvgAnimation::draw(QPainter*, QSvgExtraStates&)
{
    qWarning("<animation> no implemented");
}

} // namespace tyxsvg
