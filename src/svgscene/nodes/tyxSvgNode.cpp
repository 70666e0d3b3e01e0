/*
 * Keeps a fill and a stroke in drawing order and hides either by detaching it, so the parent
 * pointer alone records what is visible.
 */
#include "svgscene/nodes/tyxSvgNode.h"

tyxSvgNode::tyxSvgNode(tyxSvgPathNode* fill, tyxSvgPathStrokeNode* stroke) : m_fill(fill), m_stroke(stroke)
{
    appendChildNode(stroke);
    appendChildNode(fill);
}

tyxSvgNode::~tyxSvgNode()
{
    // QSGNode deletes only the children that are attached.
    if (!isFillVisible())
        delete m_fill;
    if (!isStrokeVisible())
        delete m_stroke;
}

void tyxSvgNode::setFillVisible(bool visible)
{
    if (visible == isFillVisible())
        return;
    if (visible)
        appendChildNode(m_fill);
    else
        removeChildNode(m_fill);
}

void tyxSvgNode::setStrokeVisible(bool visible)
{
    if (visible == isStrokeVisible())
        return;
    // Children are drawn in order, so the stroke goes first to stay beneath the fill.
    if (visible)
        prependChildNode(m_stroke);
    else
        removeChildNode(m_stroke);
}

void tyxSvgNode::setOpacity(float opacity)
{
    // A hidden node is told as well, so it has the right opacity when it returns.
    m_fill->setOpacity(opacity);
    m_stroke->setOpacity(opacity);
}
