#pragma once

#include "svg/style/QSvgStyleProperty.h"

#include <array>
#include <vector>

namespace tyxsvg {

class QSvgAnimateTransform;

/// The properties of one node: at most one of each type, but any number of transform animations.
class QSvgStyle
{
public:
    QSvgStyle();
    ~QSvgStyle();

    /// Replaces the property of the same type; a transform animation is appended. False for an unknown type.
    bool store(QSvgStyleProperty* property);
    /// Null if there is none. Of the transform animations, the first.
    QSvgStyleProperty* property(QSvgStyleProperty::Type type) const;

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) const;
    void revert(QPainter* painter, QSvgExtraStates& states) const;

private:
    void applyTransformAnimations(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) const;
    void revertTransformAnimations(QPainter* painter, QSvgExtraStates& states) const;

    std::array<QSvgRefCounter<QSvgStyleProperty>, QSvgStyleProperty::COMP_OP + 1> m_slots;
    std::vector<QSvgRefCounter<QSvgAnimateTransform>> m_transformAnimations;
};

} // namespace tyxsvg
