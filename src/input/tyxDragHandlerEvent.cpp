#include "input/tyxDragHandlerEvent.h"

#include <QQmlEngine>

tyxDragHandlerEvent::tyxDragHandlerEvent(Qt::DropAction action, const QMimeData* mimeData, QObject* parent)
    : QObject(parent), m_dropAction(action), m_mimeData(createMimeData(mimeData, nullptr))
{
    // It has no parent that would keep QML's garbage collector away from it.
    QQmlEngine::setObjectOwnership(m_mimeData.get(), QQmlEngine::CppOwnership);
}
