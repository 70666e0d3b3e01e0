#pragma once

#include <QObject>
#include <QSGTransformNode>

/// The transform node of a TYXSvgNode. An item is not told of every change to its matrix, but its node is.
class RedirectingTransformNode : public QObject, public QSGTransformNode
{
    Q_OBJECT

public:
    RedirectingTransformNode();

    void preprocess() override;

signals:
    /// Emitted in the render thread, before the first frame with a new matrix.
    void transformChanged();

private:
    QMatrix4x4 m_lastMatrix;
};
