/*
 * Compares the matrix with the last one seen, before a frame is rendered.
 */
#include "svgscene/items/RedirectingTransformNode.h"

#include "utils/properties.h"

RedirectingTransformNode::RedirectingTransformNode()
{
    // Without this flag the renderer would not call preprocess().
    setFlag(UsePreprocess);
}

void RedirectingTransformNode::preprocess()
{
    tyxUtils::setAndNotify(this, m_lastMatrix, matrix(), &RedirectingTransformNode::transformChanged);
}
