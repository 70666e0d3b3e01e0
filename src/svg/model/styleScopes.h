#pragma once

#include "svg/model/QSvgNode.h"

namespace tyxsvg {

/// Keeps a node's own style applied for as long as it lives.
class OwnStyleScope
{
public:
    OwnStyleScope(const QSvgNode* node, QPainter* painter, QSvgExtraStates& states)
        : m_node(node), m_painter(painter), m_states(states)
    {
        m_node->applyStyle(m_painter, m_states);
    }
    ~OwnStyleScope() { m_node->revertStyle(m_painter, m_states); }

private:
    Q_DISABLE_COPY(OwnStyleScope)

    const QSvgNode* m_node;
    QPainter* m_painter;
    QSvgExtraStates& m_states;
};

/// Keeps what a node inherits applied for as long as it lives, except for its ancestors' transforms.
class InheritedStyleScope
{
public:
    InheritedStyleScope(const QSvgNode* node, QPainter* painter, QSvgExtraStates& states);
    ~InheritedStyleScope();

private:
    Q_DISABLE_COPY(InheritedStyleScope)

    std::vector<const QSvgNode*> m_ancestors;
    QPainter* m_painter;
    QSvgExtraStates& m_states;
};

} // namespace tyxsvg
