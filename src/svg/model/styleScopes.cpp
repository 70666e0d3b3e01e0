/*
 * Applies the styles of a node's ancestors in the order in which they are listed and takes them
 * back in reverse, so that each revert undoes the latest style still applied.
 */
#include "svg/model/styleScopes.h"

#include <QPainter>

namespace tyxsvg {

InheritedStyleScope::InheritedStyleScope(const QSvgNode* node, QPainter* painter, QSvgExtraStates& states)
    : m_ancestors(node->ancestors()), m_painter(painter), m_states(states)
{
    const QTransform base = m_painter->worldTransform();
    for (const QSvgNode* ancestor : m_ancestors)
        ancestor->applyStyle(m_painter, m_states);
    // Only the transform is put back; the rest of the ancestors' style stays until the destructor.
    m_painter->setWorldTransform(base);
}

InheritedStyleScope::~InheritedStyleScope()
{
    for (auto ancestor = m_ancestors.rbegin(); ancestor != m_ancestors.rend(); ++ancestor)
        (*ancestor)->revertStyle(m_painter, m_states);
}

} // namespace tyxsvg
