/*
 * Wraps single pieces of QPainter state, such as the brush or the opacity, as style properties.
 * apply() stores the painter's value in m_saved and sets its own; revert() writes m_saved back.
 * There is room for one saved value, so a second apply() before the revert() would lose the first.
 */
#pragma once

#include "svg/style/QSvgStyleProperty.h"

#include <QPainter>
#include <QTransform>

/// The properties that each set one piece of the painter's state.
namespace tyxsvg {

/// A rendering hint. It has no effect.
class QSvgQualityStyle : public QSvgStyleProperty
{
public:
    explicit QSvgQualityStyle(int /*quality*/) {}

    void apply(QPainter*, const QSvgNode*, QSvgExtraStates&) override {}
    void revert(QPainter*, QSvgExtraStates&) override {}
    Type type() const override { return QUALITY; }
};

/// A brush that is laid over the fill's.
class QSvgViewportFillStyle : public QSvgStyleProperty
{
public:
    explicit QSvgViewportFillStyle(const QBrush& brush) : m_brush(brush) {}

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    // Runs before the fill's revert(), because the brush saved here is the one that the fill had
    // set.
    void revert(QPainter* painter, QSvgExtraStates&) override { painter->setBrush(m_saved); }
    Type type() const override { return VIEWPORT_FILL; }

private:
    QBrush m_brush;
    QBrush m_saved;
};

/// A node's own transform.
class QSvgTransformStyle : public QSvgStyleProperty
{
public:
    explicit QSvgTransformStyle(const QTransform& transform) : m_transform(transform) {}

    const QTransform& transform() const { return m_transform; }

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    // Sets the whole matrix instead of multiplying by an inverse, so it also works for a transform
    // that has none, such as a scale by 0. Calling it twice gives the same result.
    void revert(QPainter* painter, QSvgExtraStates&) override { painter->setWorldTransform(m_saved); }
    Type type() const override { return TRANSFORM; }

private:
    QTransform m_transform;
    QTransform m_saved;
};

/// Multiplies the painter's opacity.
class QSvgOpacityStyle : public QSvgStyleProperty
{
public:
    explicit QSvgOpacityStyle(qreal opacity) : m_opacity(opacity) {}

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    void revert(QPainter* painter, QSvgExtraStates&) override { painter->setOpacity(m_saved); }
    Type type() const override { return OPACITY; }

private:
    qreal m_opacity;
    // Nothing marks this as unset: a revert() without an apply() would make the painter fully
    // transparent.
    qreal m_saved = 0;
};

/// The painter's composition mode.
class QSvgCompOpStyle : public QSvgStyleProperty
{
public:
    explicit QSvgCompOpStyle(QPainter::CompositionMode mode) : m_mode(mode) {}

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    void revert(QPainter* painter, QSvgExtraStates&) override { painter->setCompositionMode(m_saved); }
    Type type() const override { return COMP_OP; }

private:
    QPainter::CompositionMode m_mode;
    QPainter::CompositionMode m_saved = QPainter::CompositionMode_SourceOver;
};

} // namespace tyxsvg
