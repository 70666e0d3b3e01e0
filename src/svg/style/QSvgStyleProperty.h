#pragma once

#include "svg/style/QSvgExtraStates.h"
#include "svg/style/QSvgRefCounted.h"

#include <QBrush>

class QPainter;

namespace tyxsvg {

class QSvgNode;

/// One aspect of a node's style. apply() remembers what it replaces and revert() puts that back, so the two
/// come in pairs, and a property must not be applied again in between.
class QSvgStyleProperty : public QSvgRefCounted
{
public:
    enum Type : int {
        QUALITY,
        FILL,
        VIEWPORT_FILL,
        FONT,
        STROKE,
        SOLID_COLOR,
        GRADIENT,
        TRANSFORM,
        ANIMATE_TRANSFORM,
        ANIMATE_COLOR,
        OPACITY,
        COMP_OP
    };

    virtual void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) = 0;
    virtual void revert(QPainter* painter, QSvgExtraStates& states) = 0;
    virtual Type type() const = 0;
    /// A solid colour or gradient, which fills and strokes refer to by its id.
    bool isPaintServer() const { return type() == SOLID_COLOR || type() == GRADIENT; }
};

/// A paint server. It acts only through the fills and strokes that refer to it.
class QSvgFillStyleProperty : public QSvgStyleProperty
{
public:
    void apply(QPainter*, const QSvgNode*, QSvgExtraStates&) override {}
    void revert(QPainter*, QSvgExtraStates&) override {}

    virtual QBrush brush(QPainter* painter, QSvgExtraStates& states) = 0;
};

} // namespace tyxsvg
