#pragma once

#include <QSGTransformNode>
#include <QTransform>

/// The node of a group or a shape. It remembers the element's own transform, to which a TYXSvgNode adds its.
class tyxTransformNode : public QSGTransformNode
{
public:
    QTransform transform() const { return m_transform; }

    void setTransform(const QTransform& transform)
    {
        m_transform = transform;
        setMatrix(transform);
    }

private:
    QTransform m_transform;
};
