/*
 * Computes where an animation stands on its document's clock and puts the resulting colour or
 * transform on the painter. advance() turns the time into two neighbouring keys and a mix, from
 * which the colour and the transform classes blend their values. It also records that the end was
 * reached, so it changes state and is not a plain query like isActiveAt(). What apply() replaces
 * is held in optionals, which revert() empties.
 */
#include "svg/style/animations.h"

#include "svg/model/QSvgTinyDocument.h"
#include "svg/ranges.h"

#include <QPainter>
#include <QtMath>

namespace tyxsvg {

qreal animationTime(const QSvgNode* node)
{
    const QSvgTinyDocument* document = node ? node->document() : nullptr;
    return document ? qreal(document->elapsed()) : 0;
}

bool QSvgAnimatedProperty::isActiveAt(qreal time) const
{
    if (time < m_begin)
        return false;
    // With begin 1000, end 3000 and a count of 1, the animation is active at 3000 (one run) but
    // not at 3001, unless it is frozen.
    return m_freeze || m_repeatCount < 0 ||
           (m_runningTime != 0 && (time - m_begin) / m_runningTime <= m_repeatCount);
}

std::optional<QSvgAnimatedProperty::Blend> QSvgAnimatedProperty::advance(const QSvgNode* node, int keyCount)
{
    const qreal time = animationTime(node);
    if (time < m_begin || m_finished || keyCount == 0)
        return std::nullopt;

    qreal runs = m_runningTime == 0 ? 0 : (time - m_begin) / m_runningTime;
    // The call that first finds the count exceeded still returns a place, taken at the count
    // itself; later calls return nothing.
    if (m_repeatCount >= 0 && runs > m_repeatCount) {
        runs = m_repeatCount;
        m_finished = true;
    }
    const qreal progress = clampedToUnit(runs > 1 ? runs - std::floor(runs) : runs);
    // Three keys at progress 0.75 give position 1.5: keys 1 and 2, mixed by 0.5. At progress 1
    // both indices are 2, so no key past the last is read.
    const qreal position = (keyCount - 1) * progress;
    return Blend{qFloor(position), qCeil(position), position - std::floor(position)};
}

void QSvgAnimateColor::setArgs(bool fill, const QList<QColor>& colors)
{
    m_fill = fill;
    m_colors = colors;
}

void QSvgAnimateColor::apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates&)
{
    const std::optional<Blend> blend = advance(node, m_colors.size());
    if (!blend)
        return;

    const QRgb from = m_colors.at(blend->first).rgba();
    const QRgb to = m_colors.at(blend->second).rgba();
    const auto mixed = [&](int (*channel)(QRgb)) { return int(blend->between(channel(from), channel(to))); };
    const QColor color(mixed(qRed), mixed(qGreen), mixed(qBlue), mixed(qAlpha));

    if (m_fill) {
        // emplace() keeps the original for revert(), while the copy keeps everything but the
        // colour.
        QBrush brush = m_savedBrush.emplace(painter->brush());
        brush.setColor(color);
        painter->setBrush(brush);
    } else {
        QPen pen = m_savedPen.emplace(painter->pen());
        pen.setColor(color);
        painter->setPen(pen);
    }
}

void QSvgAnimateColor::revert(QPainter* painter, QSvgExtraStates&)
{
    if (m_savedBrush)
        painter->setBrush(*m_savedBrush);
    if (m_savedPen)
        painter->setPen(*m_savedPen);
    m_savedBrush.reset();
    m_savedPen.reset();
}

void QSvgAnimateTransform::setArgs(TransformType type, Additive additive, const QVector<qreal>& values)
{
    m_transformType = type;
    m_additive = additive;
    m_values = values;
}

void QSvgAnimateTransform::resolveMatrix(const QSvgNode* node)
{
    // The integer division drops an incomplete last key: 8 values make 2 keys.
    const std::optional<Blend> blend = advance(node, m_values.size() / kValuesPerKey);
    // The matrix of the last call stays, which is how a frozen transform holds its end.
    if (!blend)
        return;

    const auto value = [&](int index) {
        return blend->between(m_values.at(blend->first * kValuesPerKey + index),
                              m_values.at(blend->second * kValuesPerKey + index));
    };
    m_current.reset();
    switch (m_transformType) {
    case NoTransform:
        break;
    case Translate:
        m_current.translate(value(0), value(1));
        break;
    case Scale:
        // A second factor of 0 stands for a uniform scale: (2, 0) scales both axes by 2.
        m_current.scale(value(0), value(1) == 0 ? value(0) : value(1));
        break;
    case Rotate:
        // QTransform applies the last call to a point first: the centre moves to the origin, the
        // rotation follows, and the centre moves back.
        m_current.translate(value(1), value(2)).rotate(value(0)).translate(-value(1), -value(2));
        break;
    case SkewX:
        m_current.shear(std::tan(qDegreesToRadians(value(0))), 0);
        break;
    case SkewY:
        m_current.shear(0, std::tan(qDegreesToRadians(value(0))));
        break;
    }
}

void QSvgAnimateTransform::apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates&)
{
    m_saved = painter->worldTransform();
    resolveMatrix(node);
    painter->setWorldTransform(m_current, true);
}

void QSvgAnimateTransform::revert(QPainter* painter, QSvgExtraStates&)
{
    if (m_saved)
        painter->setWorldTransform(*m_saved);
    m_saved.reset();
}

} // namespace tyxsvg
