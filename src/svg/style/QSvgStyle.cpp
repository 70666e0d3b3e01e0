/*
 * Keeps the style properties of one node in a slot per type, puts them on a painter and takes them
 * off again. apply() and revert() walk the filled slots in two fixed orders. The replaced painter
 * state is remembered in the properties themselves, so an apply() needs its revert() before the
 * next one. Transform animations also have a list, since several can act on one matrix, and the
 * document's clock decides which of them take part.
 */
#include "svg/style/QSvgStyle.h"

#include "svg/style/animations.h"

#include <algorithm>

namespace tyxsvg {
namespace {

using Property = QSvgStyleProperty;

// Solid colours and gradients are in neither list: they can be stored and looked up, but their own
// apply() and revert() do nothing.
constexpr Property::Type kApplyOrder[] = {
    Property::QUALITY, Property::FILL,      Property::VIEWPORT_FILL, Property::FONT,
    Property::STROKE,  Property::TRANSFORM, Property::ANIMATE_COLOR, Property::ANIMATE_TRANSFORM,
    Property::OPACITY, Property::COMP_OP};

// Of two properties that change the same state, the one applied later is reverted first.
constexpr Property::Type kRevertOrder[] = {
    Property::QUALITY, Property::ANIMATE_COLOR, Property::VIEWPORT_FILL,     Property::FILL,
    Property::FONT,    Property::STROKE,        Property::ANIMATE_TRANSFORM, Property::TRANSFORM,
    Property::OPACITY, Property::COMP_OP};

bool isKnown(Property::Type type)
{
    return type >= Property::QUALITY && type <= Property::COMP_OP;
}

} // namespace

QSvgStyle::QSvgStyle() = default;
QSvgStyle::~QSvgStyle() = default;

bool QSvgStyle::store(QSvgStyleProperty* property)
{
    const Property::Type type = property->type();
    if (!isKnown(type))
        return false;
    if (type == Property::ANIMATE_TRANSFORM) {
        m_transformAnimations.emplace_back(static_cast<QSvgAnimateTransform*>(property));
        // The slot mirrors the first animation, so that property() and the checks for a filled
        // slot find it.
        m_slots[type] = m_transformAnimations.front().get();
    } else {
        m_slots[type] = property;
    }
    return true;
}

QSvgStyleProperty* QSvgStyle::property(QSvgStyleProperty::Type type) const
{
    return isKnown(type) ? m_slots[type].get() : nullptr;
}

void QSvgStyle::apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) const
{
    for (const Property::Type type : kApplyOrder) {
        if (!m_slots[type])
            continue;
        if (type == Property::ANIMATE_TRANSFORM)
            applyTransformAnimations(painter, node, states);
        else
            m_slots[type]->apply(painter, node, states);
    }
}

void QSvgStyle::revert(QPainter* painter, QSvgExtraStates& states) const
{
    for (const Property::Type type : kRevertOrder) {
        if (!m_slots[type])
            continue;
        if (type == Property::ANIMATE_TRANSFORM)
            revertTransformAnimations(painter, states);
        else
            m_slots[type]->revert(painter, states);
    }
}

void QSvgStyle::applyTransformAnimations(QPainter* painter, const QSvgNode* node,
                                         QSvgExtraStates& states) const
{
    const qreal time = animationTime(node);
    const auto replacing = std::find_if(
        m_transformAnimations.rbegin(), m_transformAnimations.rend(), [time](const auto& animation) {
            return animation->additive() == QSvgAnimateTransform::Replace && animation->isActiveAt(time);
        });

    // The last animation that replaces cancels the node's own transform and every animation before it.
    auto next = m_transformAnimations.begin();
    if (replacing != m_transformAnimations.rend()) {
        // base() lies one past the element found, hence the step back. With A (Sum), B (Replace)
        // and C (Sum), all active, the search finds B, base() is C, and B and C are applied.
        next = std::prev(replacing.base());
        // TRANSFORM comes earlier in kApplyOrder, so it is on the painter by now. The later
        // revert() restores the same saved matrix again, which does no harm.
        if (const auto& ownTransform = m_slots[Property::TRANSFORM])
            ownTransform->revert(painter, states);
    }
    for (; next != m_transformAnimations.end(); ++next) {
        if ((*next)->isActiveAt(time))
            (*next)->apply(painter, node, states);
    }
}

void QSvgStyle::revertTransformAnimations(QPainter* painter, QSvgExtraStates& states) const
{
    // Each animation saved the matrix it found, so going backwards ends at the one the first of
    // them found. Those that were skipped saved nothing.
    for (auto next = m_transformAnimations.rbegin(); next != m_transformAnimations.rend(); ++next)
        (*next)->revert(painter, states);
}

} // namespace tyxsvg
