#pragma once

#include "svg/style/QSvgStyleProperty.h"

#include <QList>
#include <QPen>
#include <QTransform>
#include <QVector>

#include <optional>

namespace tyxsvg {

/// Milliseconds on the clock of the node's document; 0 until that has been drawn.
qreal animationTime(const QSvgNode* node);

/// The timing that both kinds of animation share. Times are in milliseconds.
class QSvgAnimatedProperty : public QSvgStyleProperty
{
public:
    void setFreeze(bool freeze) { m_freeze = freeze; }
    /// A negative count repeats without end.
    void setRepeatCount(qreal count) { m_repeatCount = count; }

    /// Whether it has begun, and is either still running or frozen at its end.
    bool isActiveAt(qreal time) const;

protected:
    /// A place between two neighbouring keys.
    struct Blend
    {
        int first;
        int second;
        qreal mix;

        qreal between(qreal a, qreal b) const { return a + (b - a) * mix; }
    };

    QSvgAnimatedProperty(int begin, int end) : m_begin(begin), m_runningTime(qreal(end) - begin) {}

    /// Where the animation stands now. Nothing before it begins, once it has reported its end, or without
    /// keys.
    std::optional<Blend> advance(const QSvgNode* node, int keyCount);

private:
    qreal m_begin;
    qreal m_runningTime;
    qreal m_repeatCount = 1;
    bool m_freeze = false;
    bool m_finished = false;
};

/// Runs the colour of the fill or of the stroke through a list of colours.
class QSvgAnimateColor : public QSvgAnimatedProperty
{
public:
    QSvgAnimateColor(int begin, int end, int /*by*/ = 0) : QSvgAnimatedProperty(begin, end) {}

    void setArgs(bool fill, const QList<QColor>& colors);

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    void revert(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return ANIMATE_COLOR; }

private:
    QList<QColor> m_colors;
    bool m_fill = false;

    std::optional<QBrush> m_savedBrush;
    std::optional<QPen> m_savedPen;
};

/// Runs a transform through a list of keys of three values each.
class QSvgAnimateTransform : public QSvgAnimatedProperty
{
public:
    enum TransformType { NoTransform, Translate, Scale, Rotate, SkewX, SkewY };
    /// Whether it comes on top of the node's own transform and the animations before it, or in their place.
    enum Additive { Sum, Replace };

    static constexpr int kValuesPerKey = 3;

    QSvgAnimateTransform(int begin, int end, int /*by*/ = 0) : QSvgAnimatedProperty(begin, end) {}

    void setArgs(TransformType type, Additive additive, const QVector<qreal>& values);
    Additive additive() const { return m_additive; }

    /// Brings the transform up to the document's clock.
    void resolveMatrix(const QSvgNode* node);

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    /// Does nothing unless it is applied.
    void revert(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return ANIMATE_TRANSFORM; }

private:
    TransformType m_transformType = NoTransform;
    Additive m_additive = Replace;
    QVector<qreal> m_values;
    QTransform m_current;

    std::optional<QTransform> m_saved;
};

} // namespace tyxsvg
