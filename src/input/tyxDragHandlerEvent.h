#pragma once

#include "input/tyxMimeData.h"

#include <memory>

/// TYXDragHandlerEvent: how a mouse drag ended. It exists only while dragFinished() is delivered.
class tyxDragHandlerEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Qt::DropAction dropAction READ dropAction WRITE setDropAction)
    Q_PROPERTY(tyxMimeData* mimeData READ mimeData CONSTANT)

public:
    /// Keeps a converted copy of the data.
    tyxDragHandlerEvent(Qt::DropAction action, const QMimeData* mimeData, QObject* parent);

    Qt::DropAction dropAction() const { return m_dropAction; }
    void setDropAction(Qt::DropAction action) { m_dropAction = action; }
    tyxMimeData* mimeData() const { return m_mimeData.get(); }

private:
    Qt::DropAction m_dropAction;
    const std::unique_ptr<tyxMimeData> m_mimeData;
};
