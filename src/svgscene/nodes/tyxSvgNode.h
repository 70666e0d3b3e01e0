#pragma once

#include "svgscene/nodes/tyxSvgPathStrokeNode.h"

/// A shape: its stroke, and over that its fill. A hidden one is taken out of the tree, but stays the shape's.
class tyxSvgNode : public QSGNode
{
public:
    /// Takes both nodes over.
    tyxSvgNode(tyxSvgPathNode* fill, tyxSvgPathStrokeNode* stroke);
    ~tyxSvgNode() override;

    tyxSvgPathNode* fill() const { return m_fill; }
    tyxSvgPathStrokeNode* stroke() const { return m_stroke; }

    bool isFillVisible() const { return m_fill->parent() == this; }
    void setFillVisible(bool visible);
    bool isStrokeVisible() const { return m_stroke->parent() == this; }
    void setStrokeVisible(bool visible);

    void setOpacity(float opacity);

private:
    tyxSvgPathNode* const m_fill;
    tyxSvgPathStrokeNode* const m_stroke;
};
