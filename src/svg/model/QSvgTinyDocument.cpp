/*
 * Draws a whole drawing or one element of it by id, and keeps the animation clock. Either way the
 * clock is started if need be, the painter is saved, mapped from source to target and given the
 * default style, and the nodes then draw with the shared m_states. That member also carries the
 * allowance of dashes and letters, which has to be set before each draw. When a document is drawn
 * as a node inside another, its spending is charged to the outer one.
 */
#include "svg/model/QSvgTinyDocument.h"

#include "svg/model/styleScopes.h"
#include "svg/painting.h"
#include "svg/ranges.h"
#include "svg/style/painterStyles.h"

#include <QPainter>

namespace tyxsvg {
namespace {

// The clock counts in milliseconds.
constexpr qreal kSecond = 1000;

void setDefaultStyle(QPainter* painter)
{
    painter->setPen(defaultPen());
    painter->setBrush(Qt::black);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

/// A source that has no extent in one direction, such as a level line, is not stretched in it.
qreal stretch(qreal source, qreal target)
{
    // Dividing by a source of 0 gives infinity, or NaN if the target is 0 too; both turn into a
    // factor of 1.
    return std::isfinite(target / source) ? target / source : 1;
}

} // namespace

void QSvgTinyDocument::setWidth(int width, bool percent)
{
    m_size.setWidth(width);
    m_widthInPercent = percent;
}

void QSvgTinyDocument::setHeight(int height, bool percent)
{
    m_size.setHeight(height);
    m_heightInPercent = percent;
}

QRectF QSvgTinyDocument::viewBox() const
{
    // Measured at the first request and then kept, so the contents should be in place by then.
    if (m_viewBox.isNull())
        m_viewBox = transformedBounds();
    return m_viewBox;
}

QSvgNode* QSvgTinyDocument::findElement(const QString& id) const
{
    QSvgNode* node = scopeNode(id);
    if (!node)
        qDebug("Couldn't find node %s. Skipping rendering.", qPrintable(id));
    return node;
}

QRectF QSvgTinyDocument::boundsOnElement(const QString& id) const
{
    const QSvgNode* node = scopeNode(id);
    return (node ? node : this)->transformedBounds();
}

QMatrix QSvgTinyDocument::matrixForElement(const QString& id) const
{
    const QSvgNode* node = findElement(id);
    if (!node)
        return {};

    QTransform total;
    // Goes from the parent outwards, because in Qt the left factor of a product acts first. With a
    // parent that scales by 2 and a grandparent that moves by 10, x = 1 maps to 2 and then to 12.
    for (const QSvgNode* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        if (const QSvgStyleProperty* own = ancestor->styleProperty(QSvgStyleProperty::TRANSFORM))
            total *= static_cast<const QSvgTransformStyle*>(own)->transform();
    }
    return {total.m11(), total.m12(), total.m21(), total.m22(), total.dx(), total.dy()};
}

void QSvgTinyDocument::draw(QPainter* painter, const QRectF& bounds)
{
    DrawAllowance unlimited;
    drawContents(painter, bounds, unlimited);
}

void QSvgTinyDocument::draw(QPainter* painter, QSvgExtraStates& states)
{
    // `states` may be m_states, if this document is the element that was asked for by its id.
    DrawAllowance left = states.left;
    // drawContents() overwrites m_states.left, so the count that it charges has to live in a
    // separate object.
    drawContents(painter, QRectF(), left);
    states.left = left;
}

void QSvgTinyDocument::drawContents(QPainter* painter, const QRectF& bounds, DrawAllowance& left)
{
    startClock();
    if (displayMode() == DisplayNone)
        return;

    const DrawAllowance given = left.forOneDraw();
    m_states.left = given;
    painter->save();
    mapSourceToTarget(painter, bounds);
    setDefaultStyle(painter);
    drawAsGroup(painter, m_states);
    painter->restore();
    // What was spent is the grant minus the rest: of 100 letters granted with 60 remaining, 40 are
    // taken off the caller's count.
    left.dashes -= given.dashes - m_states.left.dashes;
    left.letters -= given.letters - m_states.left.letters;
    left.textLeftOut = m_states.left.textLeftOut;
}

void QSvgTinyDocument::draw(QPainter* painter, const QString& id, const QRectF& bounds)
{
    QSvgNode* node = findElement(id);
    if (!node)
        return;
    startClock();
    // Only the display mode is tested, so an element hidden by setVisible(false) is still drawn
    // when asked for by id.
    if (node->displayMode() == DisplayNone)
        return;

    m_states.left = DrawAllowance().forOneDraw();
    painter->save();
    mapSourceToTarget(painter, bounds, node->transformedBounds());
    setDefaultStyle(painter);
    {
        // The block ends this scope before restore(), while the painter still has the state that
        // the scope changed.
        const InheritedStyleScope inherited(node, painter, m_states);
        node->draw(painter, m_states);
    }
    painter->restore();
}

QRectF QSvgTinyDocument::defaultTarget(const QPainter* painter, const QRectF& sourceRect) const
{
    const QRectF device(0, 0, painter->device()->width(), painter->device()->height());
    if (!device.isNull())
        return device;
    if (!sourceRect.isNull())
        return {QPointF(), sourceRect.size()};
    // A size that was never given is -1 by -1, which counts as empty and falls through to the view
    // box.
    if (!m_size.isEmpty())
        return {QPointF(), m_size};
    return {0, 0, std::round(viewBox().width()), std::round(viewBox().height())};
}

void QSvgTinyDocument::mapSourceToTarget(QPainter* painter, const QRectF& targetRect,
                                         const QRectF& sourceRect)
{
    const QRectF target = targetRect.isNull() ? defaultTarget(painter, sourceRect) : targetRect;
    const QRectF source = sourceRect.isNull() ? viewBox() : sourceRect;
    if (source == target || source.isNull())
        return;

    const qreal sx = stretch(source.width(), target.width());
    const qreal sy = stretch(source.height(), target.height());
    // The translation comes first and is thus in target units. For a source at (10, 10) of 100 x
    // 50 and a target at (0, 0) of 200 x 200, the factors are 2 and 4 and the shift is (-20, -40),
    // so (10, 10) lands on (0, 0) and (110, 60) on (200, 200).
    painter->translate(target.topLeft() - QTransform::fromScale(sx, sy).mapRect(source).topLeft());
    painter->scale(sx, sy);
}

void QSvgTinyDocument::startClock()
{
    if (!m_clock.isValid())
        restartAnimation();
}

void QSvgTinyDocument::restartAnimation()
{
    m_clock.start();
    m_clockOffset = 0;
}

int QSvgTinyDocument::currentFrame() const
{
    if (m_animationDuration == 0)
        return 0;
    // Past the duration the frame stays at the last value: 2000 ms at 30 frames per second stop at
    // 60.
    const qint64 played = std::min<qint64>(elapsed(), m_animationDuration);
    return truncated(qreal(played) * m_framesPerSecond / kSecond);
}

void QSvgTinyDocument::setCurrentFrame(int frame)
{
    if (m_animationDuration == 0 || m_framesPerSecond == 0)
        return;
    // Counting restarts from zero and the offset holds the rest. Frame 10 at 30 per second is
    // 333.3 ms, rounded up to 334, which reads back as 10.02 and so as 10; 333 would give 9.99 and
    // so 9.
    m_clock.start();
    // Rounding down would land at the end of the frame before.
    m_clockOffset = qint64(std::ceil(frame * kSecond / m_framesPerSecond));
}

} // namespace tyxsvg
